#include "shell/settings.h"

#include <QSettings>
#include <QStandardPaths>

namespace {

constexpr int kDefaultTimeout = 30;

QSettings OpenSettings() { return QSettings(SettingsFilePath(), QSettings::IniFormat); }

// A value as written. The INI reader splits an unquoted value at its commas
// into a list (which would read as empty text): put the pieces back together.
QString Raw(const QVariant& v)
{
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

QString Text(const QSettings& s, const char* key, const QString& fallback = {})
{
    const QVariant v = s.value(QLatin1String(key));
    if (!v.isValid()) return fallback;
    return Raw(v).trimmed();
}

// A number setting; anything that is not a whole number in range is the default.
int Number(const QSettings& s, const char* key, int fallback, int lo, int hi)
{
    bool ok = false;
    const int n = Text(s, key).toInt(&ok);
    return ok && n >= lo && n <= hi ? n : fallback;
}

} // namespace

QString SettingsFilePath()
{
    const QString fromEnv = qEnvironmentVariable("LUMIDEX_SETTINGS");
    if (!fromEnv.isEmpty()) return fromEnv;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/lumidex/lumidex.ini");
}

QString DataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/lumidex");
}

DbSettings LoadDbSettings()
{
    const QSettings s = OpenSettings();
    DbSettings d;
    d.driver = Text(s, "Database/Driver", QStringLiteral("QSQLITE")).toUpper();
    if (d.driver.isEmpty()) d.driver = QStringLiteral("QSQLITE");
    d.server = Text(s, "Database/Server");
    d.port = Number(s, "Database/Port", 0, 1, 65535);
    d.catalog = Text(s, "Database/Catalog", QStringLiteral("exam_Quellmark"));
    if (d.catalog.isEmpty()) d.catalog = QStringLiteral("exam_Quellmark");
    d.login = Text(s, "Database/Login", QStringLiteral("sa"));
    // A password may begin or end with blanks: take it as written.
    d.password = Raw(s.value(QStringLiteral("Database/Password")));
    if (qEnvironmentVariableIsSet("LUMIDEX_DB_PASSWORD")) d.password = qEnvironmentVariable("LUMIDEX_DB_PASSWORD");
    d.timeoutSeconds = Number(s, "Database/Timeout", kDefaultTimeout, 1, 3600);
    d.odbcDriver = Text(s, "Database/OdbcDriver", QStringLiteral("FreeTDS"));
    if (d.odbcDriver.isEmpty()) d.odbcDriver = QStringLiteral("FreeTDS");
    return d;
}

QString SuperAdminID() { return Text(OpenSettings(), "Admin/SuperAdminID"); }

QString SuperAdminName() { return Text(OpenSettings(), "Admin/SuperAdminName"); }
