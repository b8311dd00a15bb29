#pragma once
// The deployment's settings: where the score database is and how to sign in
// to it, and who the super-administrator is. They come from one INI file
// (LUMIDEX_SETTINGS names it, otherwise the standard config location); the
// database password may come from the environment instead, so it need not be
// written into a file.
#include <QString>

struct DbSettings {
    QString driver;      // QSQLITE, QPSQL or QODBC (case does not matter)
    QString server;      // host name; empty: the local default
    int port = 0;        // 0: the driver's default port
    QString catalog;     // database name (SQLite: the file's base name)
    QString login;
    QString password;    // never logged, never shown
    int timeoutSeconds = 30;
    QString odbcDriver;  // the unixODBC driver name QODBC connects through
    // Why the settings file cannot be used (it exists but cannot be read, or
    // is no INI file); empty when it can, or when there is none. The other
    // fields then hold their defaults, which must not be used to connect.
    QString problem;
};

// The settings file in use: $LUMIDEX_SETTINGS, else <config>/lumidex/lumidex.ini.
QString SettingsFilePath();
// The database settings, defaults filled in; $LUMIDEX_DB_PASSWORD wins over
// the file's password.
DbSettings LoadDbSettings();
// The user ID and user name of the super-administrator (empty when unset, or
// when the settings file cannot be used).
QString SuperAdminID();
QString SuperAdminName();
// The folder that holds the embedded SQLite databases: <app data>/lumidex.
QString DataFolder();
