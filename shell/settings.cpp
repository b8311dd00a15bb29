#include "shell/settings.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>
#include <memory>

namespace {

constexpr int kDefaultTimeout = 30;

// The settings file opened for reading, or why it cannot be used. A missing
// file is no problem: every setting then has its default.
struct SettingsFile {
    std::unique_ptr<QSettings> values;  // null when there is a problem
    QString problem;
};

SettingsFile ReadSettingsFile()
{
    const QString path = SettingsFilePath();
    const QFileInfo info(path);
    SettingsFile f;
    // A folder gives no settings; a pipe or device could block the reading.
    if (info.exists() && !info.isFile()) {
        f.problem = info.isDir() ? QStringLiteral("it is a folder, not a file") : QStringLiteral("it is not a regular file");
        return f;
    }
    QByteArray digest;
    if (info.exists()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            f.problem = QStringLiteral("it cannot be read: ") + file.errorString();
            return f;
        }
        digest = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    }
    f.values = std::make_unique<QSettings>(path, QSettings::IniFormat);
    // Qt reports a file its INI reader refuses only while it reads it; later
    // readings of the unchanged file come from its cache without a word. So
    // the verdict on a content is kept here.
    static QHash<QString, QByteArray> refused;
    bool format = false;
    switch (f.values->status()) {
    case QSettings::NoError:
        format = !digest.isEmpty() && refused.value(path) == digest;
        break;
    case QSettings::FormatError:
        refused.insert(path, digest);
        format = true;
        break;
    case QSettings::AccessError:
        f.problem = QStringLiteral("it cannot be read");
        break;
    }
    if (format) f.problem = QStringLiteral("it is not a valid INI file");
    if (!f.problem.isEmpty()) f.values.reset();
    return f;
}

// A value as written. The INI reader splits an unquoted value at its commas
// into a list (which would read as empty text): put the pieces back together.
QString Raw(const QVariant& v)
{
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

// A setting as text; the fallback when it is not there or the file cannot be used.
QString Text(const SettingsFile& f, const char* key, const QString& fallback = {})
{
    if (!f.values) return fallback;
    const QVariant v = f.values->value(QLatin1String(key));
    if (!v.isValid()) return fallback;
    return Raw(v).trimmed();
}

// A number setting; anything that is not a whole number in range is the default.
int Number(const SettingsFile& f, const char* key, int fallback, int lo, int hi)
{
    bool ok = false;
    const int n = Text(f, key).toInt(&ok);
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
    const SettingsFile f = ReadSettingsFile();
    DbSettings d;
    d.problem = f.problem;
    d.driver = Text(f, "Database/Driver", QStringLiteral("QSQLITE")).toUpper();
    if (d.driver.isEmpty()) d.driver = QStringLiteral("QSQLITE");
    d.server = Text(f, "Database/Server");
    d.port = Number(f, "Database/Port", 0, 1, 65535);
    d.catalog = Text(f, "Database/Catalog", QStringLiteral("exam_Quellmark"));
    if (d.catalog.isEmpty()) d.catalog = QStringLiteral("exam_Quellmark");
    d.login = Text(f, "Database/Login", QStringLiteral("sa"));
    // A password may begin or end with blanks: take it as written.
    if (f.values) d.password = Raw(f.values->value(QStringLiteral("Database/Password")));
    if (qEnvironmentVariableIsSet("LUMIDEX_DB_PASSWORD")) d.password = qEnvironmentVariable("LUMIDEX_DB_PASSWORD");
    d.timeoutSeconds = Number(f, "Database/Timeout", kDefaultTimeout, 1, 3600);
    d.odbcDriver = Text(f, "Database/OdbcDriver", QStringLiteral("FreeTDS"));
    if (d.odbcDriver.isEmpty()) d.odbcDriver = QStringLiteral("FreeTDS");
    return d;
}

QString SuperAdminID() { return Text(ReadSettingsFile(), "Admin/SuperAdminID"); }

QString SuperAdminName() { return Text(ReadSettingsFile(), "Admin/SuperAdminName"); }
