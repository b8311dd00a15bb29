#pragma once
// The deployment's settings: where the score database is and how to sign in
// to it, and who the super-administrator is. They come from one INI file
// (LUMIDEX_SETTINGS names it, otherwise the standard config location); the
// database password may come from the environment instead, so it need not be
// written into a file.
//
// The file is read whole first, every line judged as text and as a header or
// a key, then each known key's value is judged and taken; the earliest wrong
// line is the one reported. A file is used whole, with every value as it is
// written, or not at all. The defaults are those of the reader's table of
// known keys (settings.cpp).
#include <QString>

struct DbSettings {
    QString driver;      // QSQLITE, QPSQL or QODBC
    QString server;      // host name; empty: the local default
    int port = 0;        // 0: the driver's default port
    QString catalog;     // database name (SQLite: the file's base name)
    QString login;
    QString password;    // never logged, never shown
    int timeoutSeconds = 0;  // as LoadSettings fills it: 1 to 3600
    QString odbcDriver;  // the unixODBC driver name QODBC connects through
    // The settings file these came from (or whose defaults they are).
    QString file;
    // Why the settings file cannot be used (it cannot be read, or a line of
    // it is wrong); empty when it can, or when there is none. The other
    // fields then hold their defaults, which must not be used to connect.
    QString problem;
    // The first line of the file that is wrong; 0 when the problem concerns
    // the whole file.
    int problemLine = 0;
};

// Every setting from one reading of the file.
struct Settings {
    DbSettings db;        // db.problem also says why the admin settings are empty
    QString superAdminID;    // empty when unset, or when the file cannot be used
    QString superAdminName;
};

// The settings file in use: $LUMIDEX_SETTINGS, else <config>/lumidex/lumidex.ini.
QString SettingsFilePath();
// Reads the settings file once, defaults filled in; $LUMIDEX_DB_PASSWORD wins
// over the file's password.
Settings LoadSettings();
// The database settings of LoadSettings().
DbSettings LoadDbSettings();
// The folder that holds the embedded SQLite databases: <app data>/lumidex.
QString DataFolder();
// Whether a catalog name can name an SQLite file in the data folder: a plain
// word (letters, digits, "_", ".", "-") that does not start with ".".
bool IsSqliteCatalogName(const QString& catalog);
// A text as a warning or a message box writes it: every character a person
// cannot see (control and format characters, line and paragraph separators,
// spaces other than U+0020, halves of surrogate pairs without their other
// half) written out as \0, \x01 or \u200b, so that none is hidden and no
// line ends at a NUL.
QString WrittenVisibly(const QString& text);
// A cause as the end of a warning's sentence: with a full stop after it,
// unless it ends with one (or with "!" or "?") already.
QString AsSentenceEnd(const QString& cause);
