#pragma once
// The current-user and query variables. Nothing in the program signs a user
// in: the teacher side's caller fills them; only StartTime is written here.
#include <QString>
#include <array>
#include <cstdint>

extern QString LoginID;
extern QString LoginName;
extern QString LoginClass;
extern int16_t LoginLevel;
extern QString IDPrefix;
extern QString StartTime;
extern QString ServerName;
extern QString QryType;
extern QString QryID;
extern QString QryName;
extern QString QryDepartment;
extern QString QryClass;

// StartTime <- the present date and time, "yyyy-MM-dd HH:mm:ss".
void StampStartTime();

// Points of the last chapter test, filled by whoever opens a score-analysis
// letter: TopicScore[1..8] per knowledge point, QuestionScore[1..18] per
// question. Element 0 is unused so the numbers read as the tests count them.
extern std::array<int16_t, 9> TopicScore;
extern std::array<int16_t, 19> QuestionScore;
