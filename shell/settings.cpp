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

// Why the file's text is no INI file as this program reads it, or empty text
// when every line is blank, a comment (";"), a [section] or key=value, and
// no character but the tab is a control character. Qt's reader would take
// such damage in its stride (a line without "=" is skipped, a section or key
// with a control character in its name is one nobody asks for), and the
// settings it drops would silently become their defaults. The reason names
// the line, never its text: it may hold the password.
QString IniDamage(const QByteArray& data)
{
    const qsizetype n = data.size();
    qsizetype i = 0;
    for (qsizetype line = 1; i < n; ++line) {
        qsizetype end = i;
        while (end < n && data[end] != '\n') ++end;
        // A line may end in CR LF; any other control character but the tab
        // is damage (binary bytes, a NUL that would cut a value).
        const qsizetype last = end > i && data[end - 1] == '\r' ? end - 1 : end;
        for (qsizetype k = i; k < last; ++k) {
            const uchar c = uchar(data[k]);
            if (c < 0x20 && c != '\t')
                return QStringLiteral("line %1 holds a control character").arg(line);
        }
        // As Qt reads a line: a backslash escapes the next character, double
        // quotes enclose ";" and "=", and an unquoted ";" starts a comment.
        // A line whose quote stays open or whose last character is escaped
        // would run on into the next one.
        qsizetype k = i;
        while (k < last && (data[k] == ' ' || data[k] == '\t')) ++k;
        const qsizetype first = k;
        qsizetype equals = -1, stop = last;
        bool quoted = false, runsOn = false;
        for (; k < last; ++k) {
            const char c = data[k];
            if (c == '\\') {
                if (++k == last) runsOn = true;
            } else if (c == '"') {
                quoted = !quoted;
            } else if (c == '=' && !quoted && equals < 0) {
                equals = k;
            } else if (c == ';' && !quoted) {
                stop = k;
                break;
            }
        }
        const auto blank = [&](qsizetype from, qsizetype to) {
            for (qsizetype j = from; j < to; ++j)
                if (data[j] != ' ' && data[j] != '\t') return false;
            return true;
        };
        bool good = true;
        if (first == last || data[first] == ';') {
            // blank, or a comment
        } else if (quoted || runsOn) {
            good = false;
        } else if (data[first] == '[') {
            qsizetype close = first + 1;
            while (close < stop && data[close] != ']') ++close;
            good = close < stop && blank(close + 1, stop);
        } else {
            good = equals >= 0 && equals < stop && !blank(first, equals);
        }
        if (!good) return QStringLiteral("line %1 is neither blank, a comment, a [section] nor key=value").arg(line);
        i = end + 1;
    }
    return {};
}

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
        const QByteArray data = file.readAll();
        if (const QString damage = IniDamage(data); !damage.isEmpty()) {
            f.problem = QStringLiteral("it is not a valid INI file: ") + damage;
            return f;
        }
        digest = QCryptographicHash::hash(data, QCryptographicHash::Sha256);
    }
    f.values = std::make_unique<QSettings>(path, QSettings::IniFormat);
    // Qt parses a section only when it is first asked for, and only then
    // reports what it refuses in it: every section is read here, before the
    // verdict. Later readings of the unchanged file come from Qt's cache
    // without a word, so the verdict on a content is kept here.
    f.values->allKeys();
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
