#pragma once
// The current-user and query variables. Nothing in the program signs a user
// in: the teacher side's caller fills them; only StartTime is written here.
#include <QString>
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
