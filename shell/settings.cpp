#include "shell/settings.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>
#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/stat.h>

namespace {

constexpr int kDefaultTimeout = 30;

// The keys the program reads, by section. Names are matched without regard
// to letter case; anything else in the file is a mistake of its writer
// (a misspelt key would otherwise silently mean its default).
struct KnownKey {
    const char* section;
    const char* key;
};
constexpr KnownKey kKnownKeys[] = {
    {"Database", "Driver"},   {"Database", "Server"},     {"Database", "Port"},
    {"Database", "Catalog"},  {"Database", "Login"},      {"Database", "Password"},
    {"Database", "Timeout"},  {"Database", "OdbcDriver"}, {"Admin", "SuperAdminID"},
    {"Admin", "SuperAdminName"},
};

// A section's name as the program spells it, or empty text when it knows none such.
QString KnownSection(const QString& name)
{
    for (const KnownKey& k : kKnownKeys)
        if (name.compare(QLatin1String(k.section), Qt::CaseInsensitive) == 0) return QLatin1String(k.section);
    return {};
}

QString KnownKeyIn(const QString& section, const QString& name)
{
    for (const KnownKey& k : kKnownKeys)
        if (section == QLatin1String(k.section) && name.compare(QLatin1String(k.key), Qt::CaseInsensitive) == 0)
            return QLatin1String(k.key);
    return {};
}

bool IsBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

QStringView TrimBlanks(QStringView s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && IsBlank(s[a])) ++a;
    while (b > a && IsBlank(s[b - 1])) --b;
    return s.sliced(a, b - a);
}

// What is wrong with the file, and on which line (0: the whole file). The
// reason names the line and at most a section's or key's name, never a
// value: a value may be the password.
struct Damage {
    int line = 0;
    QString reason;
};

struct Value {
    QString text;
    int line = 0;
};

// The value after "=", as written: up to the line's end or an unquoted ";",
// blanks at both ends trimmed; or the text inside double quotes that enclose
// the whole value, where \" is a quote and \\ a backslash. Outside quotes
// \\ is one backslash. Any other backslash or quote is damage: the writer
// meant something this reading cannot know.
std::optional<QString> ReadValue(QStringView rest, int line, Damage* damage)
{
    rest = TrimBlanks(rest);
    QString v;
    if (rest.startsWith(QLatin1Char('"'))) {
        qsizetype i = 1;
        for (;; ++i) {
            if (i == rest.size()) {
                *damage = {line, QStringLiteral("has a double quote that is not closed")};
                return std::nullopt;
            }
            const QChar c = rest[i];
            if (c == QLatin1Char('"')) break;
            if (c == QLatin1Char('\\')) {
                if (i + 1 < rest.size() && (rest[i + 1] == QLatin1Char('"') || rest[i + 1] == QLatin1Char('\\'))) {
                    v += rest[++i];
                    continue;
                }
                *damage = {line, QStringLiteral("has a backslash in double quotes that stands for nothing "
                                                "(write \\\\ for one backslash, \\\" for a quote)")};
                return std::nullopt;
            }
            v += c;
        }
        const QStringView after = TrimBlanks(rest.sliced(i + 1));
        if (!after.isEmpty() && !after.startsWith(QLatin1Char(';'))) {
            *damage = {line, QStringLiteral("has double quotes that do not enclose the whole value")};
            return std::nullopt;
        }
        return v;
    }
    const qsizetype semicolon = rest.indexOf(QLatin1Char(';'));
    const QStringView text = TrimBlanks(semicolon < 0 ? rest : rest.first(semicolon));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('"')) {
            *damage = {line, QStringLiteral("has double quotes that do not enclose the whole value")};
            return std::nullopt;
        }
        if (c == QLatin1Char('\\')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\\')) {
                v += c;
                ++i;
                continue;
            }
            *damage = {line, QStringLiteral("has a single backslash (write \\\\ for one backslash)")};
            return std::nullopt;
        }
        v += c;
    }
    return v;
}

// The file's text read line by line into "Section/Key" values, or the first
// damaged line.
std::optional<QHash<QString, Value>> Parse(QByteArray data, Damage* damage)
{
    if (data.startsWith("\xEF\xBB\xBF")) data.remove(0, 3);  // saved "UTF-8 with BOM"
    QHash<QString, Value> values;
    QString section;
    const qsizetype n = data.size();
    qsizetype start = 0;
    for (int line = 1; start < n; ++line) {
        qsizetype end = data.indexOf('\n', start);
        if (end < 0) end = n;
        qsizetype last = end;
        if (last > start && data[last - 1] == '\r') --last;  // CR LF line ends
        const QByteArrayView bytes(data.constData() + start, last - start);
        start = end + 1;

        // A byte-order mark inside the file is a character like any other.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        const QString text = utf8.decode(bytes);
        if (utf8.hasError()) {
            *damage = {line, QStringLiteral("is not UTF-8 text")};
            return std::nullopt;
        }
        for (const QChar c : text) {
            if (c.unicode() < 0x20 && c != QLatin1Char('\t')) {
                *damage = {line, QStringLiteral("holds a control character")};
                return std::nullopt;
            }
        }

        const QStringView t = TrimBlanks(text);
        if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#'))) continue;
        if (t.startsWith(QLatin1Char('['))) {
            const qsizetype close = t.indexOf(QLatin1Char(']'));
            const QStringView after = close < 0 ? QStringView() : TrimBlanks(t.sliced(close + 1));
            if (close < 0 || (!after.isEmpty() && !after.startsWith(QLatin1Char(';')))) {
                *damage = {line, QStringLiteral("has a section header that is not [name] alone on its line")};
                return std::nullopt;
            }
            const QString name = TrimBlanks(t.sliced(1, close - 1)).toString();
            section = KnownSection(name);
            if (section.isEmpty()) {
                *damage = {line, QStringLiteral("names an unknown section [%1]").arg(name)};
                return std::nullopt;
            }
            continue;
        }
        const qsizetype equals = t.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? QString() : TrimBlanks(t.first(equals)).toString();
        if (name.isEmpty()) {
            *damage = {line, QStringLiteral("is neither blank, a comment, a [section] nor key=value")};
            return std::nullopt;
        }
        if (section.isEmpty()) {
            *damage = {line, QStringLiteral("has the key %1 before any [section]").arg(name)};
            return std::nullopt;
        }
        const QString key = KnownKeyIn(section, name);
        if (key.isEmpty()) {
            *damage = {line, QStringLiteral("names an unknown key %1 in [%2]").arg(name, section)};
            return std::nullopt;
        }
        const QString path = section + QLatin1Char('/') + key;
        if (const auto it = values.constFind(path); it != values.cend()) {
            *damage = {line, QStringLiteral("gives the key %1 of [%2] a second time (first on line %3)")
                                 .arg(key, section)
                                 .arg(it->line)};
            return std::nullopt;
        }
        const std::optional<QString> value = ReadValue(t.sliced(equals + 1), line, damage);
        if (!value) return std::nullopt;
        values.insert(path, {*value, line});
    }
    return values;
}

// Why nothing usable is at the path, or nullopt when it holds a file to
// read. `none` is set when nothing at all is there (no file, no link).
std::optional<QString> PathProblem(const QString& path, bool* none)
{
    *none = false;
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return QStringLiteral("it is a folder, not a file");
        // A pipe or a device could block the reading.
        if (!S_ISREG(st.st_mode)) return QStringLiteral("it is not a regular file");
        return std::nullopt;
    }
    const int err = errno;
    if (err != ENOENT && err != ENOTDIR)
        return QStringLiteral("it cannot be read: ") + QString::fromLocal8Bit(std::strerror(err));
    // A link to a share that is not mounted: the file is meant to be there.
    for (QString p = path; !p.isEmpty() && p != QLatin1String("/");) {
        struct stat lst {};
        if (::lstat(QFile::encodeName(p).constData(), &lst) == 0) {
            struct stat target {};
            if (S_ISLNK(lst.st_mode) && ::stat(QFile::encodeName(p).constData(), &target) != 0)
                return QStringLiteral("it lies behind a link that leads nowhere (") + p + QLatin1Char(')');
            break;  // the nearest thing there is
        }
        const qsizetype slash = p.lastIndexOf(QLatin1Char('/'));
        p = slash <= 0 ? QString() : p.first(slash);
    }
    *none = true;
    return QStringLiteral("there is no such file");
}

// The text of the file, or why it cannot be used. Only the default path with
// nothing at it means "no settings" (empty data, no problem): a path the
// deployer named must lead to a file.
std::optional<QByteArray> ReadFileAt(const QString& path, bool named, Damage* damage)
{
    bool none = false;
    if (const std::optional<QString> problem = PathProblem(path, &none)) {
        if (none && !named) return QByteArray();
        *damage = {0, *problem};
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *damage = {0, QStringLiteral("it cannot be read: ") + file.errorString()};
        return std::nullopt;
    }
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *damage = {0, QStringLiteral("it cannot be read: ") + file.errorString()};
        return std::nullopt;
    }
    return data;
}

// A number setting: digits only, within [lo, hi]; empty text is the fallback.
std::optional<int> Number(const Value* v, int fallback, int lo, int hi)
{
    if (!v || v->text.isEmpty()) return fallback;
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (!digits.match(v->text).hasMatch()) return std::nullopt;
    bool ok = false;
    const qulonglong n = v->text.toULongLong(&ok);
    if (!ok || n < qulonglong(lo) || n > qulonglong(hi)) return std::nullopt;
    return int(n);
}

// The settings the values give, or the first (by line) that cannot be used.
std::optional<Settings> Interpret(const QHash<QString, Value>& values, Damage* damage)
{
    const auto find = [&](const char* key) -> const Value* {
        const auto it = values.constFind(QLatin1String(key));
        return it == values.cend() ? nullptr : &*it;
    };
    const auto text = [&](const char* key, const QString& fallback) {
        const Value* v = find(key);
        return v ? v->text : fallback;
    };
    const auto nonEmpty = [&](const char* key, const QString& fallback) {
        const QString t = text(key, fallback);
        return t.isEmpty() ? fallback : t;
    };
    QList<Damage> wrong;
    Settings s;
    DbSettings& d = s.db;
    d.driver = nonEmpty("Database/Driver", QStringLiteral("QSQLITE")).toUpper();
    if (d.driver != QLatin1String("QSQLITE") && d.driver != QLatin1String("QPSQL") && d.driver != QLatin1String("QODBC"))
        wrong << Damage{find("Database/Driver")->line, QStringLiteral("gives Driver a value other than QSQLITE, QPSQL or QODBC")};
    d.server = text("Database/Server", {});
    const std::optional<int> port = Number(find("Database/Port"), 0, 1, 65535);
    if (!port)
        wrong << Damage{find("Database/Port")->line,
                        QStringLiteral("gives Port a value that is not a whole number from 1 to 65535 (digits only) nor empty")};
    d.port = port.value_or(0);
    d.catalog = nonEmpty("Database/Catalog", QStringLiteral("exam_Quellmark"));
    if (d.driver == QLatin1String("QSQLITE") && !IsSqliteCatalogName(d.catalog))
        wrong << Damage{find("Database/Catalog")->line,
                        QStringLiteral("gives Catalog a value that cannot name the SQLite file (letters, digits, "
                                       "\"_\", \".\" and \"-\" only, not starting with \".\")")};
    d.login = text("Database/Login", QStringLiteral("sa"));
    d.password = text("Database/Password", {});
    const std::optional<int> timeout = Number(find("Database/Timeout"), kDefaultTimeout, 1, 3600);
    if (!timeout)
        wrong << Damage{find("Database/Timeout")->line,
                        QStringLiteral("gives Timeout a value that is not a whole number of seconds from 1 to "
                                       "3600 (digits only) nor empty")};
    d.timeoutSeconds = timeout.value_or(kDefaultTimeout);
    d.odbcDriver = nonEmpty("Database/OdbcDriver", QStringLiteral("FreeTDS"));
    s.superAdminID = text("Admin/SuperAdminID", {});
    s.superAdminName = text("Admin/SuperAdminName", {});
    if (wrong.isEmpty()) return s;
    *damage = *std::min_element(wrong.cbegin(), wrong.cend(),
                                [](const Damage& a, const Damage& b) { return a.line < b.line; });
    return std::nullopt;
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

bool IsSqliteCatalogName(const QString& catalog)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_.\\-]+$"));
    return plain.match(catalog).hasMatch() && !catalog.startsWith(QLatin1Char('.'));
}

Settings LoadSettings()
{
    const QString path = SettingsFilePath();
    Damage damage;
    std::optional<Settings> read;
    if (const std::optional<QByteArray> data = ReadFileAt(path, !qEnvironmentVariable("LUMIDEX_SETTINGS").isEmpty(), &damage))
        if (const auto values = Parse(*data, &damage)) read = Interpret(*values, &damage);
    Settings s;
    if (read) {
        s = *read;
    } else {
        // The defaults, marked unusable: nothing of the file is taken.
        Damage none;
        s = *Interpret({}, &none);
        s.db.problem = damage.line > 0 ? QStringLiteral("line %1 %2").arg(damage.line).arg(damage.reason) : damage.reason;
        s.db.problemLine = damage.line;
    }
    s.db.file = path;
    if (qEnvironmentVariableIsSet("LUMIDEX_DB_PASSWORD")) s.db.password = qEnvironmentVariable("LUMIDEX_DB_PASSWORD");
    return s;
}

DbSettings LoadDbSettings() { return LoadSettings().db; }

QString SuperAdminID() { return LoadSettings().superAdminID; }

QString SuperAdminName() { return LoadSettings().superAdminName; }
