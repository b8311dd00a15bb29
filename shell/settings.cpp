#include "shell/settings.h"

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <optional>
#include <sys/stat.h>

namespace {

// How a key's value is judged.
enum class Check {
    AsWritten,  // any text, empty included
    NotEmpty,   // any text; empty means the default
    Driver,     // QSQLITE, QPSQL or QODBC in any ASCII letter case; empty means the default
    Catalog,    // as NotEmpty; with SQLite in force also a file name in the data folder
    Number,     // digits only, within [lo, hi]; empty means the default
};

// A key the program reads: where it stands, its default, how its value is
// judged and where the value goes. Anything else in the file is a mistake
// of its writer (a misspelt key would otherwise silently mean its default).
struct Key {
    const char* section;
    const char* name;
    const char* fallback;  // the value of a key not given
    Check check;
    int lo, hi;            // the range of a Number
    void (*store)(Settings&, const QString&);
};

// The Driver comes before the Catalog: the Catalog is judged by it.
const Key kKeys[] = {
    {"Database", "Driver", "QSQLITE", Check::Driver, 0, 0, [](Settings& s, const QString& v) { s.db.driver = v; }},
    {"Database", "Server", "", Check::AsWritten, 0, 0, [](Settings& s, const QString& v) { s.db.server = v; }},
    {"Database", "Port", "", Check::Number, 1, 65535, [](Settings& s, const QString& v) { s.db.port = v.toInt(); }},
    {"Database", "Catalog", "exam_Quellmark", Check::Catalog, 0, 0,
     [](Settings& s, const QString& v) { s.db.catalog = v; }},
    {"Database", "Login", "sa", Check::AsWritten, 0, 0, [](Settings& s, const QString& v) { s.db.login = v; }},
    {"Database", "Password", "", Check::AsWritten, 0, 0, [](Settings& s, const QString& v) { s.db.password = v; }},
    {"Database", "Timeout", "30", Check::Number, 1, 3600,
     [](Settings& s, const QString& v) { s.db.timeoutSeconds = v.toInt(); }},
    {"Database", "OdbcDriver", "FreeTDS", Check::NotEmpty, 0, 0,
     [](Settings& s, const QString& v) { s.db.odbcDriver = v; }},
    {"Admin", "SuperAdminID", "", Check::AsWritten, 0, 0, [](Settings& s, const QString& v) { s.superAdminID = v; }},
    {"Admin", "SuperAdminName", "", Check::AsWritten, 0, 0,
     [](Settings& s, const QString& v) { s.superAdminName = v; }},
};
constexpr qsizetype kKeyCount = std::size(kKeys);

const char* const kDrivers[] = {"QSQLITE", "QPSQL", "QODBC"};

char16_t AsciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c; }

// Names match in ASCII letter case only: "ſerver" is not "Server".
bool SameName(QStringView written, const char* name)
{
    const qsizetype n = qsizetype(std::strlen(name));
    if (written.size() != n) return false;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = written[i].unicode();
        if (c >= 0x80 || AsciiLower(c) != AsciiLower(char16_t(name[i]))) return false;
    }
    return true;
}

// A section as the program spells it, or none when it knows no such section.
const char* KnownSection(QStringView name)
{
    for (const Key& k : kKeys)
        if (SameName(name, k.section)) return k.section;
    return nullptr;
}

// The index of a key of a section in kKeys, or -1.
qsizetype KnownKey(const char* section, QStringView name)
{
    for (qsizetype i = 0; i < kKeyCount; ++i)
        if (std::strcmp(kKeys[i].section, section) == 0 && SameName(name, kKeys[i].name)) return i;
    return -1;
}

// A name a message may write: ASCII letters, digits and "_". Anything else
// may be a part of a value written on the wrong line, or be invisible.
bool Writable(QStringView name)
{
    return !name.isEmpty() && std::all_of(name.begin(), name.end(), [](QChar c) {
        return c.unicode() < 0x80 && (c.isLetterOrNumber() || c == QLatin1Char('_'));
    });
}

// " " + the name where a message may write it, otherwise nothing.
QString NameIfWritable(QStringView name) { return Writable(name) ? QLatin1Char(' ') + name.toString() : QString(); }

// The space, the tab, every other space separator (no-break, ideographic,
// ...) and U+FEFF; not the zero-width space U+200B, which is no separator.
bool IsBlank(QChar c)
{
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space || c.unicode() == 0xfeff;
}

// Every control character but the tab, and the line and paragraph separators.
bool IsForbidden(QChar c)
{
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t') || (u >= 0x7f && u <= 0x9f) || u == 0x2028 || u == 0x2029;
}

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

// Keeps the damage on the earliest line.
void Note(std::optional<Damage>* first, int line, const QString& reason)
{
    if (!*first || line < (*first)->line) *first = Damage{line, reason};
}

// A key's line: its value, or none where the line is wrong in itself (its
// value cannot be read, or the line is not text), so that a key written with
// a mistake is not taken for a key not given.
struct Given {
    QString text;
    int line = 0;
    bool broken = false;
};

// The value after "=", as written: up to the line's end or an unquoted ";",
// blanks at both ends trimmed; or the text inside double quotes that enclose
// the whole value, every character kept, where \" is a quote and \\ a
// backslash. Outside quotes \\ is one backslash. Any other backslash or
// quote is damage: the writer meant something this reading cannot know.
// Sets `reason` (and gives nothing) when the value is damaged.
std::optional<QString> ReadValue(QStringView rest, QString* reason)
{
    rest = TrimBlanks(rest);
    QString v;
    if (rest.startsWith(QLatin1Char('"'))) {
        qsizetype i = 1;
        for (;; ++i) {
            if (i == rest.size()) {
                *reason = QStringLiteral("has a double quote that is not closed");
                return std::nullopt;
            }
            const QChar c = rest[i];
            if (c == QLatin1Char('"')) break;
            if (c == QLatin1Char('\\')) {
                if (i + 1 < rest.size() && (rest[i + 1] == QLatin1Char('"') || rest[i + 1] == QLatin1Char('\\'))) {
                    v += rest[++i];
                    continue;
                }
                *reason = QStringLiteral("has a backslash in double quotes that stands for nothing "
                                         "(write \\\\ for one backslash, \\\" for a quote)");
                return std::nullopt;
            }
            v += c;
        }
        const QStringView after = TrimBlanks(rest.sliced(i + 1));
        if (!after.isEmpty() && !after.startsWith(QLatin1Char(';'))) {
            *reason = QStringLiteral("has double quotes that do not enclose the whole value");
            return std::nullopt;
        }
        return v;
    }
    const qsizetype semicolon = rest.indexOf(QLatin1Char(';'));
    const QStringView text = TrimBlanks(semicolon < 0 ? rest : rest.first(semicolon));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('"')) {
            *reason = QStringLiteral("has double quotes that do not enclose the whole value");
            return std::nullopt;
        }
        if (c == QLatin1Char('\\')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\\')) {
                v += c;
                ++i;
                continue;
            }
            *reason = QStringLiteral("has a single backslash (write \\\\ for one backslash)");
            return std::nullopt;
        }
        v += c;
    }
    return v;
}

// One line's text, or why it is not text: every byte is judged, so a
// character cut at the line's end (a file in another encoding, a line end
// that splits a character) makes the line wrong.
std::optional<QString> LineText(QByteArrayView bytes)
{
    // A byte-order mark inside the file is a character like any other.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) return std::nullopt;
    return text;
}

// Reads one line's text, already judged as text: a header sets `section`
// (none below a header that is wrong), a key's value goes into `given`.
// What is wrong with the line, or empty text.
QString ReadLine(QStringView text, int line, const char** section, QList<std::optional<Given>>* given)
{
    const QStringView t = TrimBlanks(text);
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#'))) return {};
    if (t.startsWith(QLatin1Char('['))) {
        *section = nullptr;
        const qsizetype close = t.indexOf(QLatin1Char(']'));
        const QStringView after = close < 0 ? QStringView() : TrimBlanks(t.sliced(close + 1));
        if (close < 0 || (!after.isEmpty() && !after.startsWith(QLatin1Char(';'))))
            return QStringLiteral("has a section header that is not [name] alone on its line");
        const QStringView name = TrimBlanks(t.sliced(1, close - 1));
        *section = KnownSection(name);
        if (*section) return {};
        return QStringLiteral("names an unknown section") + (Writable(name) ? QStringLiteral(" [%1]").arg(name) : QString());
    }
    const qsizetype equals = t.indexOf(QLatin1Char('='));
    const QStringView name = equals < 0 ? QStringView() : TrimBlanks(t.first(equals));
    if (name.isEmpty()) return QStringLiteral("is neither blank, a comment, a [section] nor key=value");
    if (!*section) return QStringLiteral("has the key%1 before any [section]").arg(NameIfWritable(name));
    const qsizetype key = KnownKey(*section, name);
    if (key < 0) return QStringLiteral("names an unknown key%1 in [%2]").arg(NameIfWritable(name), QLatin1String(*section));
    if (const std::optional<Given>& before = given->at(key))
        return QStringLiteral("gives the key %1 of [%2] a second time (first on line %3)")
            .arg(QLatin1String(kKeys[key].name), QLatin1String(*section))
            .arg(before->line);
    QString reason;
    const std::optional<QString> value = ReadValue(t.sliced(equals + 1), &reason);
    (*given)[key] = value ? Given{*value, line} : Given{QString(), line, true};
    return reason;
}

// A line that is not text, or that holds a control character, is still a
// key's line where its name can be read: that key counts as given with a
// mistake. The section stays as it was, whatever the line looks like.
void NoteBrokenKey(QByteArrayView bytes, int line, const char* section, QList<std::optional<Given>>* given)
{
    if (!section) return;
    const QString text = QString::fromUtf8(bytes);  // what cannot be read becomes U+FFFD
    const QStringView t = TrimBlanks(text);
    if (t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#')) || t.startsWith(QLatin1Char('['))) return;
    const qsizetype equals = t.indexOf(QLatin1Char('='));
    if (equals < 0) return;
    const qsizetype key = KnownKey(section, TrimBlanks(t.first(equals)));
    if (key >= 0 && !given->at(key)) (*given)[key] = Given{QString(), line, true};
}

// Reads every line of the file: the keys given (by their index in kKeys),
// each at its first line, and the first line that is wrong in itself. The
// lines after a wrong one are still read, so that a Driver given below it
// is known when the Catalog is judged.
std::optional<Damage> ReadLines(QByteArray data, QList<std::optional<Given>>* given)
{
    given->fill(std::nullopt, kKeyCount);
    std::optional<Damage> first;
    if (data.startsWith("\xEF\xBB\xBF")) data.remove(0, 3);  // saved "UTF-8 with BOM"
    const char* section = nullptr;  // none before the first header
    const qsizetype n = data.size();
    qsizetype start = 0;
    for (int line = 1; start < n; ++line) {
        qsizetype end = data.indexOf('\n', start);
        if (end < 0) end = n;
        qsizetype last = end;
        if (last > start && data[last - 1] == '\r') --last;  // CR LF line ends
        const QByteArrayView bytes(data.constData() + start, last - start);
        const std::optional<QString> text = LineText(bytes);
        start = end + 1;
        QString reason;
        if (!text) reason = QStringLiteral("is not UTF-8 text");
        else if (std::any_of(text->cbegin(), text->cend(), IsForbidden))
            reason = QStringLiteral("holds a control character or a line or paragraph separator");
        if (reason.isEmpty()) reason = ReadLine(*text, line, &section, given);
        else NoteBrokenKey(bytes, line, section, given);
        if (!reason.isEmpty()) Note(&first, line, reason);
    }
    return first;
}

// Why a key's value cannot be used (empty text: it can). `value` becomes the
// value to take: the default for an empty one where empty means the default,
// a driver as the program spells it. `driver` is the Driver in force, or
// empty text when the Driver line is wrong (its value, or the line itself).
QString Judge(const Key& key, QString* value, const QString& driver)
{
    if (value->isEmpty() && key.check != Check::AsWritten) *value = QLatin1String(key.fallback);
    switch (key.check) {
    case Check::AsWritten:
    case Check::NotEmpty:
        return {};
    case Check::Driver:
        for (const char* d : kDrivers) {
            if (SameName(*value, d)) {
                *value = QLatin1String(d);
                return {};
            }
        }
        return QStringLiteral("gives Driver a value other than QSQLITE, QPSQL or QODBC");
    case Check::Catalog:
        if (driver == QLatin1String("QSQLITE") && !IsSqliteCatalogName(*value))
            return QStringLiteral("gives Catalog a value that cannot name the SQLite file (letters, digits, "
                                  "\"_\", \".\" and \"-\" only, not starting with \".\")");
        return {};
    case Check::Number: {
        static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        if (value->isEmpty()) return {};
        bool ok = false;
        const qulonglong n = value->toULongLong(&ok);
        if (digits.match(*value).hasMatch() && ok && n >= qulonglong(key.lo) && n <= qulonglong(key.hi)) return {};
        return QStringLiteral("gives %1 a value that is not a whole number from %2 to %3 (digits only) nor empty")
            .arg(QLatin1String(key.name))
            .arg(key.lo)
            .arg(key.hi);
    }
    }
    return {};
}

// The settings the keys give (their defaults where they are not given), and
// in `first` the earliest line whose value cannot be used, where that is
// earlier than the one it holds.
Settings Take(const QList<std::optional<Given>>& given, std::optional<Damage>* first)
{
    Settings s;
    QString driver;
    for (qsizetype i = 0; i < kKeyCount; ++i) {
        const Key& key = kKeys[i];
        const std::optional<Given> g = i < given.size() ? given.at(i) : std::nullopt;
        // Its line is already the damage noted; a Driver written with a
        // mistake leaves no Driver to judge the Catalog by.
        if (g && g->broken) continue;
        QString value = g ? g->text : QString::fromLatin1(key.fallback);
        const QString reason = Judge(key, &value, driver);
        if (!reason.isEmpty()) {
            if (g) Note(first, g->line, reason);
            continue;
        }
        if (key.check == Check::Driver) driver = value;
        key.store(s, value);
    }
    return s;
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
                return QStringLiteral("it lies behind a link that leads nowhere (") + WrittenVisibly(p) + QLatin1Char(')');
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
std::optional<QByteArray> ReadFileAt(const QString& path, bool named, std::optional<Damage>* damage)
{
    bool none = false;
    if (const std::optional<QString> problem = PathProblem(path, &none)) {
        if (none && !named) return QByteArray();
        *damage = Damage{0, *problem};
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *damage = Damage{0, QStringLiteral("it cannot be read: ") + file.errorString()};
        return std::nullopt;
    }
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *damage = Damage{0, QStringLiteral("it cannot be read: ") + file.errorString()};
        return std::nullopt;
    }
    return data;
}

// A character a person cannot see, or cannot tell from a blank.
bool Invisible(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    case QChar::Separator_Space:
        return c != U' ';
    default:
        return false;
    }
}

void AppendEscaped(QString* out, char16_t unit)
{
    if (unit == 0) *out += QStringLiteral("\\0");
    else if (unit < 0x100) *out += QStringLiteral("\\x%1").arg(unsigned(unit), 2, 16, QLatin1Char('0'));
    else *out += QStringLiteral("\\u%1").arg(unsigned(unit), 4, 16, QLatin1Char('0'));
}

} // namespace

QString WrittenVisibly(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A pair stands for one character beyond U+FFFF; a lone half for none.
        const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const char32_t code = pair ? QChar::surrogateToUcs4(c, text.at(i + 1)) : c.unicode();
        const qsizetype units = pair ? 2 : 1;
        for (qsizetype k = 0; k < units; ++k) {
            if (Invisible(code)) AppendEscaped(&out, text.at(i + k).unicode());
            else out += text.at(i + k);
        }
        i += units - 1;
    }
    return out;
}

QString AsSentenceEnd(const QString& cause)
{
    const QString t = cause.trimmed();
    if (t.endsWith(QLatin1Char('.')) || t.endsWith(QLatin1Char('!')) || t.endsWith(QLatin1Char('?'))) return t;
    return t + QLatin1Char('.');
}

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
    std::optional<Damage> damage;
    QList<std::optional<Given>> given;
    if (const std::optional<QByteArray> data = ReadFileAt(path, !qEnvironmentVariable("LUMIDEX_SETTINGS").isEmpty(), &damage))
        damage = ReadLines(*data, &given);
    Settings s = Take(given, &damage);
    if (damage) {
        // The defaults, marked unusable: nothing of the file is taken.
        std::optional<Damage> none;
        s = Take({}, &none);
        s.db.problem = damage->line > 0 ? QStringLiteral("line %1 %2").arg(damage->line).arg(damage->reason) : damage->reason;
        s.db.problemLine = damage->line;
    }
    s.db.file = path;
    if (qEnvironmentVariableIsSet("LUMIDEX_DB_PASSWORD")) s.db.password = qEnvironmentVariable("LUMIDEX_DB_PASSWORD");
    return s;
}

DbSettings LoadDbSettings() { return LoadSettings().db; }
