/*
 * Holds the program-wide user, query and score variables, all empty or zero until other code fills
 * them.
 */
#include "shell/session.h"

#include <QDateTime>

QString LoginID;
QString LoginName;
QString LoginClass;
int16_t LoginLevel = 0;
QString IDPrefix;
QString StartTime;
QString ServerName;
QString QryType;
QString QryID;
QString QryName;
QString QryDepartment;
QString QryClass;

// Takes local time, not UTC; each call overwrites the previous stamp.
void StampStartTime() { StartTime = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

std::array<int16_t, 9> TopicScore{};
std::array<int16_t, 19> QuestionScore{};
