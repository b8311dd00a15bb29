#pragma once
// The user list as the GUI tests that reach the whole program open it: a
// home and settings of the test program's own on SQLite, and a catalog with
// one student account, as the super-administrator sees it.
#include "dbkit.h"
#include "testkit.h"

#include "shell/session.h"
#include "teacher/users/frminfolist.h"

// The student account of the catalog.
inline const QString kUserListAccount = QStringLiteral("060101");

// Gives the test program a home of its own inside `home` whose settings name
// an SQLite catalog and the super-administrator "超级管理员" (900001).
inline void UseUserListHome(const QTemporaryDir& home, const QString& catalog)
{
    const QString ini = UseTestHome(home);
    QMap<QString, QString> v = TestDbSettings(QStringLiteral("sqlite"), catalog);
    v.insert(QStringLiteral("Admin/SuperAdminID"), QStringLiteral("900001"));
    v.insert(QStringLiteral("Admin/SuperAdminName"), QStringLiteral("超级管理员"));
    WriteSettingsFile(ini, v);
}

// The user list over a catalog with the one student account and a score row
// of it in every table, the super-administrator signed in; null when the
// catalog cannot be filled.
inline FrmInfoList* OpenUserList()
{
    if (!OpenCatalog() || !ClearCatalog()) return nullptr;
    if (!ExecSql(QStringLiteral("INSERT INTO user_info (UserID, UserName, Pwd, Department, Class, Ifadmin) "
                                "VALUES (?, ?, ?, ?, ?, ?)"),
                 {kUserListAccount, QStringLiteral("张三"), QStringLiteral("p1"), QStringLiteral("数学系"),
                  QStringLiteral("06级1班"), 0}))
        return nullptr;
    for (const QString& t : CatalogTables().mid(1))
        if (!ExecSql(QStringLiteral("INSERT INTO ") + t + QStringLiteral(" (Userid, Testid, score) VALUES (?, ?, ?)"),
                     {kUserListAccount, QStringLiteral("t"), 80}))
            return nullptr;
    LoginID = QStringLiteral("900001");
    LoginName = QStringLiteral("超级管理员");
    LoginLevel = 2;
    QryType = QStringLiteral("Department");
    QryDepartment = QStringLiteral("数学系");
    return OpenForm<FrmInfoList>();
}

// After a case: closes every window, lets their deletes run, closes the
// connection and gives the real screen back.
inline void CloseWindowsAndConnection()
{
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    Settle();
    CloseConn();
    SetScreenOverride(QSize());
}
