#pragma once
// Helpers shared by the tests that reach the score catalog: a home and a
// settings file of the test program's own, and the PostgreSQL server that
// scripts/services.sh starts (its LUMIDEX_TEST_PG_* variables).
#include <QFile>
#include <QMap>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "shell/db.h"
#include "shell/db_catalog.h"

// A variable of the test environment, empty when it is not set.
inline QString TestEnv(const char* name) { return qEnvironmentVariable(name); }

// The PostgreSQL server that scripts/services.sh starts for the tests: set
// when its LUMIDEX_TEST_PG_* variables are.
inline bool HaveTestPg() { return !TestEnv("LUMIDEX_TEST_PG_HOST").isEmpty() && !TestEnv("LUMIDEX_TEST_PG_PORT").isEmpty(); }

// Creates a test program's own database on that server unless it exists, so
// parallel test programs never share tables; false when the server cannot be
// reached or refuses.
inline bool EnsureTestPgDatabase(const QString& name)
{
    const QString conn = QStringLiteral("testkit_pg_admin");
    bool ok = false;
    {
        QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), conn);
        admin.setHostName(TestEnv("LUMIDEX_TEST_PG_HOST"));
        admin.setPort(TestEnv("LUMIDEX_TEST_PG_PORT").toInt());
        admin.setDatabaseName(TestEnv("LUMIDEX_TEST_PG_DB"));
        admin.setUserName(TestEnv("LUMIDEX_TEST_PG_USER"));
        admin.setPassword(TestEnv("LUMIDEX_TEST_PG_PASSWORD"));
        if (admin.open()) {
            QSqlQuery q(admin);
            ok = q.prepare(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"));
            q.addBindValue(name);
            ok = ok && q.exec();
            if (ok && !q.next()) ok = q.exec(QStringLiteral("CREATE DATABASE ") + name);
        }
        admin.close();
    }
    QSqlDatabase::removeDatabase(conn);
    return ok;
}

// Gives the test program a home of its own inside dir (data and configuration
// folders and the settings file the program reads); the settings file's path.
inline QString UseTestHome(const QTemporaryDir& dir)
{
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
    const QString ini = dir.filePath(QStringLiteral("lumidex.ini"));
    qputenv("LUMIDEX_SETTINGS", ini.toUtf8());
    return ini;
}

// The settings that point the program at one back end ("sqlite", "qpsql" or
// "qodbc") and catalog: for the PostgreSQL ones the test server's host, port
// and login (its password never goes into the file). Empty when that back end
// is not available here.
inline QMap<QString, QString> TestDbSettings(const QString& backend, const QString& catalog)
{
    if (backend == QLatin1String("sqlite"))
        return {{QStringLiteral("Database/Driver"), QStringLiteral("QSQLITE")}, {QStringLiteral("Database/Catalog"), catalog}};
    if (!HaveTestPg()) return {};
    QMap<QString, QString> v{{QStringLiteral("Database/Server"), TestEnv("LUMIDEX_TEST_PG_HOST")},
                             {QStringLiteral("Database/Port"), TestEnv("LUMIDEX_TEST_PG_PORT")},
                             {QStringLiteral("Database/Catalog"), catalog},
                             {QStringLiteral("Database/Login"), TestEnv("LUMIDEX_TEST_PG_USER")}};
    if (backend == QLatin1String("qpsql")) {
        v.insert(QStringLiteral("Database/Driver"), QStringLiteral("QPSQL"));
    } else if (backend == QLatin1String("qodbc") && !TestEnv("LUMIDEX_TEST_ODBC_DRIVER").isEmpty()) {
        v.insert(QStringLiteral("Database/Driver"), QStringLiteral("QODBC"));
        v.insert(QStringLiteral("Database/OdbcDriver"), TestEnv("LUMIDEX_TEST_ODBC_DRIVER"));
    } else {
        return {};
    }
    return v;
}

// Replaces the settings file by one that holds exactly these values.
inline void WriteSettingsFile(const QString& ini, const QMap<QString, QString>& values)
{
    QFile::remove(ini);
    QSettings s(ini, QSettings::IniFormat);
    for (auto it = values.begin(); it != values.end(); ++it) s.setValue(it.key(), it.value());
    s.sync();
}

// Hands the test server's password to the program as a deployment does:
// through the environment, never through the settings file.
inline void UseTestPgPassword() { qputenv("LUMIDEX_DB_PASSWORD", TestEnv("LUMIDEX_TEST_PG_PASSWORD").toUtf8()); }

// Opens the connection and creates the catalog's tables unless they are there.
inline bool OpenCatalog()
{
    if (!OpenConn()) return false;
    QSqlDatabase db = Conn();
    return db.tables().contains(QStringLiteral("user_info"), Qt::CaseInsensitive) || CreateCatalog(db);
}

// Deletes every row of every catalog table on the open connection.
inline bool ClearCatalog()
{
    for (const QString& t : CatalogTables())
        if (!ExecSql(QStringLiteral("DELETE FROM ") + t)) return false;
    return true;
}
