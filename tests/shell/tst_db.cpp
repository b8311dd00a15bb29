// The database layer on every back end it supports: the embedded SQLite file,
// PostgreSQL through QPSQL and PostgreSQL through QODBC (the same ODBC code
// that reaches SQL Server through FreeTDS). The PostgreSQL rows need the
// server that scripts/services.sh starts; without its variables they skip.
#include "shell/db.h"
#include "shell/db_catalog.h"
#include "shell/session.h"
#include "shell/settings.h"
#include "dbkit.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QScopeGuard>
#include <QDir>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <thread>
#include <unistd.h>

namespace {

QStringList g_messages;
QtMessageHandler g_previous = nullptr;

void Capture(QtMsgType type, const QMessageLogContext& ctx, const QString& msg)
{
    g_messages << msg;
    if (g_previous) g_previous(type, ctx, msg);
}

// The database each back end of this test uses, so parallel test programs on
// the same server never share tables.
QString PgDatabase(const QString& backend) { return QStringLiteral("lumidex_tst_db_") + backend; }

// A parser that follows the ODBC connection-string grammar, to read back what
// a driver would see.
QMap<QString, QString> ParseOdbc(const QString& s, bool* ok)
{
    QMap<QString, QString> attrs;
    *ok = true;
    int i = 0;
    while (i < s.size()) {
        const int eq = s.indexOf(QLatin1Char('='), i);
        if (eq < 0) { *ok = false; break; }
        const QString key = s.mid(i, eq - i).toUpper();
        i = eq + 1;
        QString value;
        if (i < s.size() && s.at(i) == QLatin1Char('{')) {
            ++i;
            for (;;) {
                if (i >= s.size()) { *ok = false; return attrs; }
                if (s.at(i) == QLatin1Char('}')) {
                    if (i + 1 < s.size() && s.at(i + 1) == QLatin1Char('}')) { value += QLatin1Char('}'); i += 2; continue; }
                    ++i;
                    break;
                }
                value += s.at(i++);
            }
            if (i < s.size() && s.at(i) != QLatin1Char(';')) { *ok = false; return attrs; }
        } else {
            const int semi = s.indexOf(QLatin1Char(';'), i);
            value = s.mid(i, semi < 0 ? -1 : semi - i);
            i = semi < 0 ? s.size() : semi;
        }
        if (attrs.contains(key)) *ok = false;  // a value that added an attribute twice
        attrs.insert(key, value);
        ++i;  // the ';'
    }
    return attrs;
}

// A loopback port nothing listens on (bound, then released).
int ClosedPort()
{
    SilentServer s;
    return s.port;
}

// The default settings path in use while one lives: LUMIDEX_SETTINGS unset,
// nothing at <config>/lumidex/lumidex.ini nor at its folder. Both are put
// back as they were.
struct DefaultPath {
    QByteArray saved = qgetenv("LUMIDEX_SETTINGS");
    QString ini;
    DefaultPath()
    {
        qunsetenv("LUMIDEX_SETTINGS");
        ini = SettingsFilePath();
        clear();
    }
    ~DefaultPath()
    {
        clear();
        qputenv("LUMIDEX_SETTINGS", saved);
    }
    DefaultPath(const DefaultPath&) = delete;
    DefaultPath& operator=(const DefaultPath&) = delete;
    void clear() const
    {
        const QString dir = QFileInfo(ini).path();
        if (QFileInfo(dir).isSymLink()) QFile::remove(dir);
        QFile::remove(ini);
        QDir(dir).removeRecursively();
    }
};

} // namespace

// psqlODBC keeps a few hundred bytes of a connection attempt that failed; the
// leak is the driver's, and this program only loads it in this test.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions()
{
    return "leak:psqlodbcw.so\n";
}

class TestDb : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    QString iniPath_;

    void writeSettings(const QMap<QString, QString>& values) { WriteSettingsFile(iniPath_, values); }

    // Points the settings at one back end; false (after QSKIP) when it is absent here.
    bool useBackend(const QString& backend)
    {
        CloseConn();
        ServerName.clear();
        qunsetenv("LUMIDEX_DB_PASSWORD");
        const bool sqlite = backend == QLatin1String("sqlite");
        QMap<QString, QString> v = TestDbSettings(backend, sqlite ? QStringLiteral("tst_db") : PgDatabase(backend));
        if (v.isEmpty()) return false;
        if (!sqlite) v.insert("Database/Timeout", "10");
        writeSettings(v);
        if (!sqlite) UseTestPgPassword();
        return true;
    }

    // An empty catalog on the chosen back end, connection open.
    bool freshCatalog(const QString& backend)
    {
        if (backend == QLatin1String("sqlite")) {
            QFile::remove(SqliteFilePath(QStringLiteral("tst_db")));
            return OpenConn();
        }
        if (!OpenConn()) return false;
        QSqlDatabase db = Conn();
        QSet<QString> have;
        for (const QString& t : db.tables()) have.insert(t.toLower());
        QSqlQuery q(db);
        // The helper tables of earlier tests first: lx_guard refers to user_info.
        for (const QString& t : QStringList{"lx_guard", "lx_die"} + CatalogTables())
            if (have.contains(t) && !q.exec(QStringLiteral("DROP TABLE ") + t)) return false;
        q.finish();
        return CreateCatalog(db);
    }

    static void addBackends()
    {
        QTest::addColumn<QString>("backend");
        QTest::newRow("sqlite") << "sqlite";
        QTest::newRow("qpsql") << "qpsql";
        QTest::newRow("qodbc") << "qodbc";
    }

#define USE_BACKEND()                                                                     \
    QFETCH(QString, backend);                                                             \
    if (!useBackend(backend)) QSKIP("no PostgreSQL test server (scripts/services.sh)"); \
    QVERIFY(freshCatalog(backend))

    int count(const QString& sql, const QVariantList& params = {})
    {
        if (!OpenRs(sql, params) || !Rs().moveFirst()) return -1;
        return Rs().value(0).toInt();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        iniPath_ = UseTestHome(home_);
        g_previous = qInstallMessageHandler(Capture);
        if (!HaveTestPg()) return;
        // This program's own databases on the shared test server.
        for (const char* b : {"qpsql", "qodbc"})
            QVERIFY2(EnsureTestPgDatabase(PgDatabase(QLatin1String(b))), "cannot reach the PostgreSQL test server");
    }

    void cleanupTestCase()
    {
        CloseConn();
        qInstallMessageHandler(g_previous);
        // Nothing the program wrote may show the server's password.
        const QString pw = TestEnv("LUMIDEX_TEST_PG_PASSWORD");
        if (!pw.isEmpty())
            for (const QString& m : g_messages) {
                QVERIFY2(!m.contains(pw), qPrintable(m));
                QVERIFY2(!m.contains(OdbcValue(pw)), qPrintable(m));  // as the ODBC string quotes it
            }
    }

    // Nothing at the default path: every setting has its default.
    void settingsDefaults()
    {
        DefaultPath path;
        QVERIFY(!QFileInfo::exists(path.ini) && !QFileInfo(path.ini).isSymLink());
        qunsetenv("LUMIDEX_DB_PASSWORD");
        const DbSettings s = LoadDbSettings();
        QCOMPARE(s.problem, QString());
        QCOMPARE(s.file, path.ini);
        QCOMPARE(s.driver, QStringLiteral("QSQLITE"));
        QCOMPARE(s.catalog, QStringLiteral("exam_Quellmark"));
        QCOMPARE(s.login, QStringLiteral("sa"));
        QCOMPARE(s.password, QString());
        QCOMPARE(s.timeoutSeconds, 30);
        QCOMPARE(s.odbcDriver, QStringLiteral("FreeTDS"));
        QCOMPARE(LoadSettings().superAdminID, QString());
    }

    void settingsFromFile()
    {
        writeSettings({{"Database/Driver", "qodbc"},
                       {"Database/Server", "db.example"},
                       {"Database/Port", "1433"},
                       {"Database/Catalog", "scores"},
                       {"Database/Login", "teacher"},
                       {"Database/Password", " from file "},
                       {"Database/Timeout", "45"},
                       {"Admin/SuperAdminID", "000001"},
                       {"Admin/SuperAdminName", QString::fromUtf8("王老师")}});
        qunsetenv("LUMIDEX_DB_PASSWORD");
        DbSettings s = LoadDbSettings();
        QCOMPARE(s.driver, QStringLiteral("QODBC"));
        QCOMPARE(s.server, QStringLiteral("db.example"));
        QCOMPARE(s.port, 1433);
        QCOMPARE(s.catalog, QStringLiteral("scores"));
        QCOMPARE(s.login, QStringLiteral("teacher"));
        QCOMPARE(s.password, QStringLiteral(" from file "));
        QCOMPARE(s.timeoutSeconds, 45);
        QCOMPARE(LoadSettings().superAdminID, QStringLiteral("000001"));
        QCOMPARE(LoadSettings().superAdminName, QString::fromUtf8("王老师"));
        qputenv("LUMIDEX_DB_PASSWORD", "from env");
        QCOMPARE(LoadDbSettings().password, QStringLiteral("from env"));
        qunsetenv("LUMIDEX_DB_PASSWORD");
    }

    // A settings file as a deployer types it: every value as a person reads
    // it, compared value by value with what the program takes. `values`
    // lists the settings that differ from their defaults.
    void handWrittenValues_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("values");
        const QByteArray db = "[Database]\n";
        QTest::newRow("plain") << db + "Driver=QODBC\nServer=db1\nPassword=secret"
                               << QStringList{"Driver=QODBC", "Server=db1", "Password=secret"};
        QTest::newRow("comma") << db + "Server=db1,1433\nPassword=a,b" << QStringList{"Server=db1,1433", "Password=a,b"};
        QTest::newRow("two commas") << db + "Password=a,b,c" << QStringList{"Password=a,b,c"};
        QTest::newRow("blanks beside a comma kept") << db + "Password = abc, def" << QStringList{"Password=abc, def"};
        QTest::newRow("quoted semicolon and braces") << db + "Password=\"Lx;pw}{=x%9\"" << QStringList{"Password=Lx;pw}{=x%9"};
        QTest::newRow("quoted blanks") << db + "Password=\" pw \"" << QStringList{"Password= pw "};
        QTest::newRow("quoted quote and backslash") << db + "Password=\"say \\\"hi\\\" \\\\ there\" ; set by IT"
                                                    << QStringList{"Password=say \"hi\" \\ there"};
        QTest::newRow("quoted, empty") << db + "Password=\"\"" << QStringList{};
        QTest::newRow("chinese") << db + "Password=密码1" << QStringList{"Password=密码1"};
        QTest::newRow("instance, backslash doubled") << db + "Server=sqlhost\\\\SQLEXPRESS"
                                                     << QStringList{"Server=sqlhost\\SQLEXPRESS"};
        QTest::newRow("hash and equals inside a value") << db + "Password=a#b=c" << QStringList{"Password=a#b=c"};
        QTest::newRow("hash comment") << "# lab settings\n" + db + "  # the school's server\nDriver=QPSQL"
                                      << QStringList{"Driver=QPSQL"};
        QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + db + "Driver=QPSQL\nServer=h"
                                         << QStringList{"Driver=QPSQL", "Server=h"};
        QTest::newRow("byte-order mark before a comment") << "\xEF\xBB\xBF; lab\r\n" + db + "Driver=QPSQL\r\n"
                                                          << QStringList{"Driver=QPSQL"};
        QTest::newRow("semicolon comment after a value") << db + "Port=5433 ; main" << QStringList{"Port=5433"};
        QTest::newRow("letter case of names") << QByteArray("[database]\ndriver=qpsql\nSERVER=h\nodbcdriver=x")
                                              << QStringList{"Driver=QPSQL", "Server=h", "OdbcDriver=x"};
        QTest::newRow("a section given twice") << db + "Driver=QPSQL\n[Admin]\nSuperAdminID=1\n[DATABASE]\nServer=h"
                                               << QStringList{"Driver=QPSQL", "Server=h", "SuperAdminID=1"};
        QTest::newRow("blanks and tabs around") << QByteArray(" [ Database ] \n\tServer\t=\tdb1\t\n  Port = 1433  ")
                                                << QStringList{"Server=db1", "Port=1433"};
        QTest::newRow("semicolon comment after a header") << QByteArray("[Database] ; main\nDriver=QPSQL")
                                                          << QStringList{"Driver=QPSQL"};
        // An empty value, key by key: its default, or an empty text where
        // README's table says so.
        QTest::newRow("empty Driver: its default") << db + "Driver=" << QStringList{};
        QTest::newRow("empty Server: the local default") << db + "Server=" << QStringList{};
        QTest::newRow("empty Port: the driver's default") << db + "Port=" << QStringList{};
        QTest::newRow("empty Catalog: its default") << db + "Catalog=" << QStringList{};
        QTest::newRow("empty Login: an empty user") << db + "Login=" << QStringList{"Login="};
        QTest::newRow("empty Login in quotes: an empty user") << db + "Login=\"\"" << QStringList{"Login="};
        QTest::newRow("empty Password: none") << db + "Password=" << QStringList{};
        QTest::newRow("empty Timeout: its default") << db + "Timeout=" << QStringList{};
        QTest::newRow("empty OdbcDriver: its default") << db + "OdbcDriver=" << QStringList{};
        QTest::newRow("empty SuperAdminID: none") << QByteArray("[Admin]\nSuperAdminID=") << QStringList{};
        QTest::newRow("empty SuperAdminName: none") << QByteArray("[Admin]\nSuperAdminName=") << QStringList{};
        QTest::newRow("ranges' upper ends") << db + "Port=65535\nTimeout=3600" << QStringList{"Port=65535", "Timeout=3600"};
        QTest::newRow("ranges' lower ends") << db + "Port=1\nTimeout=1" << QStringList{"Port=1", "Timeout=1"};
        QTest::newRow("leading zeros") << db + "Port=0080\nTimeout=007" << QStringList{"Port=80", "Timeout=7"};
        QTest::newRow("admin") << QByteArray("[Admin]\nSuperAdminID = 000002\nSuperAdminName=张老师")
                               << QStringList{"SuperAdminID=000002", "SuperAdminName=张老师"};
        QTest::newRow("a byte-order mark inside a value") << db + "Password=a\xEF\xBB\xBF" "b"
                                                          << QStringList{QString::fromUtf8("Password=a\xEF\xBB\xBF" "b")};
        // Unicode blanks: a no-break space pasted from a web page, an
        // ideographic space from a Chinese input method, an em space, U+FEFF.
        QTest::newRow("no-break space at a value's end") << db + "Server=db\xC2\xA0" << QStringList{"Server=db"};
        QTest::newRow("ideographic space at a value's end") << db + "Password=secret\xE3\x80\x80"
                                                            << QStringList{"Password=secret"};
        QTest::newRow("U+FEFF at a value's end") << db + "Password=secret\xEF\xBB\xBF" << QStringList{"Password=secret"};
        QTest::newRow("no-break and ideographic spaces kept in quotes")
            << db + "Password=\"secret\xE3\x80\x80\"\nServer=\"\xC2\xA0" "db\""
            << QStringList{QString::fromUtf8("Password=secret\xE3\x80\x80"), QString::fromUtf8("Server=\xC2\xA0" "db")};
        QTest::newRow("Unicode blanks around names, = and in [ ]")
            << QByteArray("\xE3\x80\x80[\xC2\xA0" "Database\xE2\x80\x83]\xC2\xA0\n"
                          "\xE2\x80\x83Server\xC2\xA0=\xE3\x80\x80" "db1\n"
                          "\xEF\xBB\xBFPort=1433")
            << QStringList{"Server=db1", "Port=1433"};
        QTest::newRow("Unicode blank lines and comments") << db + "\xE3\x80\x80\xC2\xA0\n\xE3\x80\x80; a\n\xC2\xA0# b\nDriver=QPSQL"
                                                          << QStringList{"Driver=QPSQL"};
        QTest::newRow("a zero-width space is no blank") << db + "Server=db\xE2\x80\x8B"
                                                        << QStringList{QString::fromUtf8("Server=db\xE2\x80\x8B")};
        // "été" saved as Windows-1252 and read back as UTF-8.
        QTest::newRow("another encoding that happens to be UTF-8") << db + "Password=\xC3\xA9t\xC3\xA9"
                                                                   << QStringList{QString::fromUtf8("Password=été")};
        QTest::newRow("catalog judged by the driver given below it") << db + "Catalog=../outside\nDriver=QPSQL"
                                                                     << QStringList{"Catalog=../outside", "Driver=QPSQL"};
    }
    void handWrittenValues()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, values);
        QMap<QString, QString> want{{"Driver", "QSQLITE"}, {"Server", ""}, {"Port", "0"}, {"Catalog", "exam_Quellmark"},
                                    {"Login", "sa"}, {"Password", ""}, {"Timeout", "30"}, {"OdbcDriver", "FreeTDS"},
                                    {"SuperAdminID", ""}, {"SuperAdminName", ""}};
        for (const QString& v : values) {
            QVERIFY2(want.contains(v.section(u'=', 0, 0)), qPrintable(v));
            want.insert(v.section(u'=', 0, 0), v.section(u'=', 1));
        }
        QFile f(iniPath_);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text + "\n");
        f.close();
        qunsetenv("LUMIDEX_DB_PASSWORD");
        const Settings s = LoadSettings();
        QCOMPARE(s.db.problem, QString());
        const QMap<QString, QString> got{{"Driver", s.db.driver},
                                         {"Server", s.db.server},
                                         {"Port", QString::number(s.db.port)},
                                         {"Catalog", s.db.catalog},
                                         {"Login", s.db.login},
                                         {"Password", s.db.password},
                                         {"Timeout", QString::number(s.db.timeoutSeconds)},
                                         {"OdbcDriver", s.db.odbcDriver},
                                         {"SuperAdminID", s.superAdminID},
                                         {"SuperAdminName", s.superAdminName}};
        QCOMPARE(got, want);
    }

    // A file with a mistake in it is refused whole, naming the line and what
    // is wrong there (never its text: it may hold the password): nothing is
    // opened and no catalog is made, neither the one the defaults name nor
    // the one the file does.
    void handWrittenFileRefused_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("reason");
        const QByteArray db = "[Database]\nCatalog=chosen\n";  // the file's own catalog on line 2
        const QByteArray gbk = "\xD5\xC5\xC0\xCF\xCA\xA6";     // 张老师 saved as GBK
        QTest::newRow("single backslash") << db + "Server=sqlhost\\SQLEXPRESS" << 3 << "single backslash";
        QTest::newRow("a Windows path") << db + "Server=C:\\temp\\new" << 3 << "single backslash";
        QTest::newRow("Qt's escape \\0") << db + "Driver=QSQLITE\\0" << 3 << "single backslash";
        QTest::newRow("Qt's escape \\x01") << db + "Login=cho\\x01sen" << 3 << "single backslash";
        QTest::newRow("Qt's escape \\xd800") << db + "Login=cho\\xd800sen" << 3 << "single backslash";
        QTest::newRow("Qt's escape in quotes") << db + "Password=\"a\\tb\"" << 3 << "backslash in double quotes";
        QTest::newRow("backslash ending a line") << db + "Password=hush\\" << 3 << "single backslash";
        QTest::newRow("quotes inside a value") << db + "Password=say \"hi\" there" << 3 << "double quotes";
        QTest::newRow("text after the quotes") << db + "Password=\"hush\" there" << 3 << "double quotes";
        QTest::newRow("quote not closed") << db + "Password=\"hush" << 3 << "not closed";
        QTest::newRow("GBK value") << "[Admin]\nSuperAdminName=" + gbk + "\n" + db << 2 << "not UTF-8";
        QTest::newRow("GBK byte in a header") << QByteArray("[Data\xD5" "base]\nCatalog=chosen") << 1 << "not UTF-8";
        QTest::newRow("UTF-16 file") << QByteArray("\xFF\xFE[\0D\0]\0", 8) << 1 << "not UTF-8";
        QTest::newRow("carriage return alone") << db + "Driver=QPSQL\rServer=h" << 3 << "control character";
        QTest::newRow("misspelt key") << db + "Sever=db1" << 3 << "unknown key Sever in [Database]";
        QTest::newRow("key of another section") << db + "SuperAdminID=1" << 3 << "unknown key SuperAdminID";
        QTest::newRow("unknown section") << db + "[General]\nPassword=hush" << 3 << "unknown section [General]";
        QTest::newRow("key before any section") << "Driver=QPSQL\n" + db << 1 << "before any [section]";
        QTest::newRow("key given twice") << db + "Driver=QPSQL\nDRIVER=QSQLITE" << 4 << "a second time (first on line 3)";
        QTest::newRow("key twice in a section given twice") << db + "[Admin]\nSuperAdminID=1\n[database]\ncatalog=x"
                                                            << 6 << "a second time (first on line 2)";
        QTest::newRow("text after a header") << QByteArray("[Database] main\nCatalog=chosen") << 1 << "section header";
        QTest::newRow("hash comment after a header") << QByteArray("[Database] # main\nCatalog=chosen") << 1
                                                     << "section header";
        QTest::newRow("header not closed") << QByteArray("[Database\nCatalog=chosen") << 1 << "section header";
        QTest::newRow("no key") << db + "=QPSQL" << 3 << "neither blank";
        QTest::newRow("unknown driver") << db + "Driver=QMYSQL3" << 3 << "Driver";
        QTest::newRow("timeout with a unit") << db + "Timeout=7s" << 3 << "Timeout";
        QTest::newRow("timeout 0") << db + "Timeout=0" << 3 << "Timeout";
        QTest::newRow("timeout past an hour") << db + "Timeout=3601" << 3 << "Timeout";
        QTest::newRow("timeout negative") << db + "Timeout=-5" << 3 << "Timeout";
        QTest::newRow("port with a blank") << db + "Port=54 32" << 3 << "Port";
        QTest::newRow("port in full-width digits") << db + "Port=５４３２" << 3 << "Port";
        QTest::newRow("port with a hash comment") << db + "Port=5433 # main" << 3 << "Port";
        QTest::newRow("port 0") << db + "Port=0" << 3 << "Port";
        QTest::newRow("port 65536") << db + "Port=65536" << 3 << "Port";
        QTest::newRow("port of twenty digits") << db + "Port=18446744073709551617" << 3 << "Port";
        QTest::newRow("port with a sign") << db + "Port=+5432" << 3 << "Port";
        QTest::newRow("the earlier of two bad values") << db + "Timeout=x\nPort=y" << 3 << "Timeout";
        QTest::newRow("catalog outside the data folder") << QByteArray("[Database]\nCatalog=../outside") << 2 << "Catalog";
        // A character cut at a line's end, as a file saved as "ANSI" leaves
        // it: "é" in Windows-1252, "涓" in GBK.
        const QByteArray e1252 = "\xE9", gbkCut = "\xE4\xB8";
        QTest::newRow("Windows-1252 value cut at a line's end") << db + "Password=hush" + e1252 + "\nServer=h" << 3
                                                                << "not UTF-8";
        QTest::newRow("GBK value cut at a line's end") << "[Admin]\nSuperAdminName=" + gbkCut + "\n" + db << 2
                                                       << "not UTF-8";
        QTest::newRow("Windows-1252 header cut at a line's end") << "[Database]" + e1252 + "\nCatalog=chosen" << 1
                                                                 << "not UTF-8";
        QTest::newRow("GBK comment cut at a line's end") << db + "; " + gbkCut + "\nDriver=QSQLITE" << 3 << "not UTF-8";
        QTest::newRow("Windows-1252 value at the file's end") << db + "Password=hush" + e1252 << 3 << "not UTF-8";
        QTest::newRow("GBK header at the file's end") << db + "[Admin" + gbkCut << 3 << "not UTF-8";
        QTest::newRow("DEL in a value") << db + "Password=hush\x7Fpw" << 3 << "control character";
        QTest::newRow("C1 control in a value") << db + "Password=hush\xC2\x85pw" << 3 << "control character";
        QTest::newRow("last C1 control U+009F in a value") << db + "Password=hush\xC2\x9Fpw" << 3 << "control character";
        QTest::newRow("line separator in a value") << db + "Password=hush\xE2\x80\xA8pw" << 3 << "control character";
        QTest::newRow("paragraph separator in a value") << db + "Password=hush\xE2\x80\xA9" << 3 << "control character";
        QTest::newRow("long s in a key") << db + "\xC5\xBF" "erver=db" << 3 << "unknown key in [Database]";
        // The first wrong line is named, whatever is wrong on it.
        QTest::newRow("two wrong lines") << db + "Driver=QMYSQL\n\nSever=db" << 3 << "Driver";
        QTest::newRow("catalog judged by the driver given below it") << QByteArray("[Database]\nCatalog=../outside\n"
                                                                                   "Sever=db\nDriver=qsqlite")
                                                                     << 2 << "Catalog";
        QTest::newRow("a wrong driver below the catalog") << QByteArray("[Database]\nCatalog=../outside\nDriver=QMYSQL")
                                                          << 3 << "Driver";
        // A Driver line with a mistake in it is named, not the Catalog above
        // it: what Driver was meant is not known, so neither is whether the
        // Catalog must name a file.
        const QByteArray above = "[Database]\nCatalog=exam/2024\n";
        QTest::newRow("a driver with a backslash below the catalog") << above + "Driver=QP\\SQL" << 3 << "single backslash";
        QTest::newRow("a driver with an open quote below the catalog") << above + "Driver=\"QPSQL" << 3 << "not closed";
        QTest::newRow("a driver with a DEL below the catalog") << above + "Driver=QP\x7FSQL" << 3 << "control character";
        QTest::newRow("a driver in another encoding below the catalog") << above + "Driver=QPSQL\xE9" << 3
                                                                        << "not UTF-8";
        QTest::newRow("no driver line: the catalog judged by the default") << above + "Server=h" << 2 << "Catalog";
        // Names that are not ASCII letters, digits and "_" are not written.
        QTest::newRow("a key name with a part of a value") << db + "Password: hush=et" << 3 << "unknown key in [Database]";
        QTest::newRow("a section name with a blank") << db + "[hush it]" << 3 << "unknown section";
        QTest::newRow("a key name before any section") << "Password: hush=et\n" + db << 1 << "has the key before";
        QTest::newRow("a zero-width space before a key") << db + "\xE2\x80\x8BPort=5432" << 3 << "unknown key in [Database]";
    }
    void handWrittenFileRefused()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, line);
        QFETCH(QString, reason);
        CloseConn();
        qunsetenv("LUMIDEX_DB_PASSWORD");
        const QString defaultCatalog = SqliteFilePath(QStringLiteral("exam_Quellmark"));
        const QString chosenCatalog = SqliteFilePath(kDamagedFileCatalog);
        QFile::remove(defaultCatalog);
        QFile::remove(chosenCatalog);
        QFile f(iniPath_);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);  // as it stands: some rows end the file in the middle of a character
        f.close();
        const Settings s = LoadSettings();
        QCOMPARE(s.db.problemLine, line);
        const QString where = QStringLiteral("line %1 ").arg(line);
        QVERIFY2(s.db.problem.startsWith(where) && s.db.problem.contains(reason), qPrintable(s.db.problem));
        QCOMPARE(s.superAdminID, QString());
        QCOMPARE(s.superAdminName, QString());
        QCOMPARE(s.db.catalog, QStringLiteral("exam_Quellmark"));  // the defaults, not to be used
        LogRecorder log;
        QVERIFY(!OpenConn());
        QVERIFY(!OpenRs(QStringLiteral("SELECT 1")));
        const QStringList warnings = log.matching("lumidex.db", iniPath_);
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(s.db.problem), qPrintable(warnings.first()));
        // What was written on the damaged line is not repeated.
        for (const char* secret : {"hush", "SQLEXPRESS", "temp", "there", "QMYSQL3", "5433", "54 32", "outside"})
            QVERIFY2(!log.all().contains(QLatin1String(secret)), qPrintable(log.all()));
        QCOMPARE(DatabaseUnreadableDetail(), QStringLiteral("设置文件：%1（第 %2 行）").arg(iniPath_).arg(line));
        QVERIFY(!QFileInfo::exists(defaultCatalog));
        QVERIFY(!QFileInfo::exists(chosenCatalog));
    }

    // A settings path that names nothing, or no file, is not "no settings":
    // only the default path with nothing at it means every default. The
    // path is written with its invisible characters written out.
    void settingsPathNamesNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("reason");  // empty: every default, no problem
        QTest::newRow("LUMIDEX_SETTINGS names a missing file") << "named missing" << "no such file";
        QTest::newRow("LUMIDEX_SETTINGS names a device") << "named device" << "not a regular file";
        QTest::newRow("LUMIDEX_SETTINGS names a file with a zero-width space") << "named invisible" << "no such file";
        QTest::newRow("LUMIDEX_SETTINGS names a link to nowhere") << "named link" << "link that leads nowhere";
        QTest::newRow("the default path is a link to nowhere") << "default link" << "link that leads nowhere";
        QTest::newRow("the default folder is a link to an unmounted share") << "default folder link"
                                                                           << "link that leads nowhere";
        QTest::newRow("nothing at the default path") << "default nothing" << "";
    }
    void settingsPathNamesNothing()
    {
        QFETCH(QString, how);
        QFETCH(QString, reason);
        CloseConn();
        const QString defaultCatalog = SqliteFilePath(QStringLiteral("exam_Quellmark"));
        QFile::remove(defaultCatalog);
        QTemporaryDir scratch;
        const QString nowhere = scratch.filePath(QStringLiteral("unmounted/share/lumidex.ini"));
        DefaultPath path;
        QString file = path.ini;
        // The path as a warning and the box write it, where it differs.
        QString shown;
        if (how.startsWith(QLatin1String("named"))) {
            file = scratch.filePath(QStringLiteral("lumidex.ini"));
            if (how == QLatin1String("named device")) {
                file = QStringLiteral("/dev/null");
            } else if (how == QLatin1String("named invisible")) {
                file = scratch.filePath(QString::fromUtf8("lumi\u200Bdex.ini"));
                shown = scratch.filePath(QStringLiteral("lumi\\u200bdex.ini"));
            }
            qputenv("LUMIDEX_SETTINGS", file.toUtf8());
            if (how == QLatin1String("named link")) QVERIFY(QFile::link(nowhere, file));
        } else if (how == QLatin1String("default link")) {
            QVERIFY(QDir().mkpath(QFileInfo(path.ini).path()));
            QVERIFY(QFile::link(nowhere, path.ini));
        } else if (how == QLatin1String("default folder link")) {
            QVERIFY(QFile::link(QFileInfo(nowhere).path(), QFileInfo(path.ini).path()));
        }
        const DbSettings s = LoadDbSettings();
        QCOMPARE(s.file, file);
        QCOMPARE(s.problemLine, 0);
        LogRecorder log;
        if (reason.isEmpty()) {
            QCOMPARE(s.problem, QString());
            QVERIFY(OpenConn());
            QVERIFY(QFileInfo::exists(defaultCatalog));
            return;
        }
        QVERIFY2(s.problem.contains(reason), qPrintable(s.problem));
        QVERIFY(!OpenConn());
        if (shown.isEmpty()) shown = file;
        QVERIFY2(log.matching("lumidex.db", shown).size() == 1, qPrintable(log.all()));
        QCOMPARE(DatabaseUnreadableDetail(), QStringLiteral("设置文件：") + shown);
        QVERIFY(!QFileInfo::exists(defaultCatalog));
    }

    void odbcConnectionString_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("catalog");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::newRow("plain") << "db1" << "exam_Quellmark" << "sa" << "secret";
        QTest::newRow("semicolon adds no attribute") << "db1" << "exam" << "sa" << "x;DATABASE=master";
        QTest::newRow("closing brace") << "db1" << "exam" << "sa" << "a}b;c";
        QTest::newRow("brace pair and equals") << "db1" << "exam" << "sa" << "{=}}";
        QTest::newRow("leading brace") << "db1" << "exam" << "sa" << "{abc";
        QTest::newRow("blanks kept") << "db1" << "exam" << "sa" << " pw ";
        QTest::newRow("empty password") << "db1" << "exam" << "sa" << "";
        QTest::newRow("instance name") << "host\\SQLEXPRESS" << "exam" << "sa" << "pw";
        QTest::newRow("hostile login and catalog") << "db1" << "e};PWD={x" << "sa;UID=root" << "pw";
        QTest::newRow("default server") << "" << "exam" << "sa" << "pw";
    }
    void odbcConnectionString()
    {
        QFETCH(QString, server);
        QFETCH(QString, catalog);
        QFETCH(QString, login);
        QFETCH(QString, password);
        DbSettings s;
        s.odbcDriver = QStringLiteral("FreeTDS");
        s.catalog = catalog;
        s.login = login;
        s.password = password;
        s.port = 1433;
        bool ok = false;
        const QMap<QString, QString> a = ParseOdbc(OdbcConnectionString(s, server), &ok);
        QVERIFY(ok);
        QCOMPARE(a.keys(), (QStringList{"DATABASE", "DRIVER", "PORT", "PWD", "SERVER", "UID"}));
        QCOMPARE(a.value("DRIVER"), QStringLiteral("FreeTDS"));
        QCOMPARE(a.value("SERVER"), server.isEmpty() ? QStringLiteral("localhost") : server);
        QCOMPARE(a.value("PORT"), QStringLiteral("1433"));
        QCOMPARE(a.value("DATABASE"), catalog);
        QCOMPARE(a.value("UID"), login);
        QCOMPARE(a.value("PWD"), password);
    }

    // Error texts as the servers word them; "hush" marks what must not pass.
    void scrubbedMessages_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        QTest::newRow("pg statement as run") << "ERROR:  invalid input syntax for type smallint: \"hush\"\n"
                                                "LINE 1: EXECUTE qpsqlpstmt_1 ('1', 'hush pw;x', 'abc')\n"
                                                "                                                 ^\n(22P02) QPSQL: Unable to create query"
                                             << "invalid input syntax for type smallint: (value not shown) (22P02) QPSQL";
        QTest::newRow("pg key with semicolon") << "ERROR:  duplicate key value violates unique constraint \"u_pkey\"\n"
                                                  "DETAIL:  Key (id)=(se;hush) already exists.\n(23505)"
                                               << "violates unique constraint \"u_pkey\" (23505)";
        QTest::newRow("odbc failing row") << "ERROR: null value in column \"userid\"\nDETAIL: Failing row contains (null, hush).;\nError while executing the query"
                                          << "Error while executing the query";
        QTest::newRow("sql server truncation") << "[FreeTDS][SQL Server]String or binary data would be truncated in table "
                                                  "'exam_Quellmark.dbo.user_info', column 'Pwd'. Truncated value: 'hush hush'."
                                               << "column 'Pwd'. Truncated value: (value not shown).";
        QTest::newRow("sql server conversion") << "Conversion failed when converting the nvarchar value 'hush' to data type smallint."
                                               << "converting the nvarchar value (value not shown) to data type smallint.";
        QTest::newRow("sql server duplicate key") << "Cannot insert duplicate key in object 'dbo.user_info'. The duplicate key value is (hush)."
                                                  << "The duplicate key value is (value not shown).";
    }
    void scrubbedMessages()
    {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        const QString out = ScrubDbMessage(text);
        QVERIFY2(!out.contains(QLatin1String("hush")), qPrintable(out));
        QVERIFY2(out.contains(kept), qPrintable(out));
    }

    void sqliteFileStaysInDataFolder_data()
    {
        QTest::addColumn<QString>("catalog");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("default") << "exam_Quellmark" << true;
        QTest::newRow("parent folder") << "../escape" << false;
        QTest::newRow("sub folder") << "a/b" << false;
        QTest::newRow("hidden") << ".hidden" << false;
        QTest::newRow("absolute") << "/tmp/x" << false;
    }
    void sqliteFileStaysInDataFolder()
    {
        QFETCH(QString, catalog);
        QFETCH(bool, accepted);
        const QString path = SqliteFilePath(catalog);
        QCOMPARE(!path.isEmpty(), accepted);
        if (accepted) QVERIFY(path.startsWith(DataFolder() + QLatin1Char('/')));
    }

    void catalogNames()
    {
        QCOMPARE(CatalogTables().size(), 19);
        QCOMPARE(AnalyseTable(0), QStringLiteral("exam_analyse_00"));
        QCOMPARE(AnalyseTable(6), QStringLiteral("exam_analyse_06"));
        QCOMPARE(AnalyseTable(7), QString());
        QCOMPARE(ExperimentTable(1), QStringLiteral("exam_experiment_01"));
        QCOMPARE(ExperimentTable(10), QStringLiteral("exam_experiment_10"));
        QCOMPARE(ExperimentTable(0), QString());
    }

    void catalogCreatedAndReopened_data() { addBackends(); }
    void catalogCreatedAndReopened()
    {
        USE_BACKEND();
        QSet<QString> have;
        for (const QString& t : Conn().tables()) have.insert(t.toLower());
        for (const QString& t : CatalogTables()) QVERIFY2(have.contains(t), qPrintable(t));
        // The connection keeps no password once it is open.
        QVERIFY(!Conn().databaseName().contains(LoadDbSettings().password) || LoadDbSettings().password.isEmpty());
        QCOMPARE(Conn().password(), QString());
        QVERIFY(ExecSql(QStringLiteral("INSERT INTO user_info (UserID, UserName, Class, Ifadmin) VALUES (?, ?, ?, ?)"),
                        {QStringLiteral("0012"), QString::fromUtf8("张三"), QStringLiteral("数学1班"), 1}));
        CloseConn();
        if (backend == QLatin1String("sqlite")) {
            // The file holds the accounts' passwords: its owner alone may read it.
            const auto perms = QFile::permissions(SqliteFilePath(QStringLiteral("tst_db")));
            QCOMPARE(perms & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                              QFileDevice::WriteOther),
                     QFileDevice::Permissions());
        }
        QVERIFY(OpenConn());
        QSqlDatabase db = Conn();
        QVERIFY(CreateCatalog(db));  // a second creation changes nothing
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM user_info")), 1);
        QVERIFY(OpenRs(QStringLiteral("SELECT Ifadmin FROM user_info WHERE Ifadmin <> ?"), {0}));
        QVERIFY(Rs().moveFirst());
        QCOMPARE(Rs().value(0).toInt(), 1);
    }

    void valuesTravelAsData_data() { addBackends(); }
    void valuesTravelAsData()
    {
        USE_BACKEND();
        const QStringList values{QStringLiteral("0012"), QString::fromUtf8("张三"), QStringLiteral("O'Brien"),
                                 QStringLiteral("50%_off"), QStringLiteral("x'); DROP TABLE user_info; --"),
                                 QStringLiteral("?"), QStringLiteral(" padded ")};
        int id = 100;
        for (const QString& v : values) {
            const QString uid = QStringLiteral("%1").arg(id++, 4, 10, QLatin1Char('0'));
            QVERIFY2(ExecSql(QStringLiteral("INSERT INTO user_info (UserID, UserName, Department) VALUES (?, ?, ?)"), {uid, v, v}),
                     qPrintable(v));
        }
        for (const QString& v : values) {
            QVERIFY(OpenRs(QStringLiteral("SELECT UserID, UserName FROM user_info WHERE UserName = ? AND Department = ?"), {v, v}));
            QVERIFY2(Rs().moveFirst(), qPrintable(v));
            QCOMPARE(Rs().value(QStringLiteral("UserName")).toString(), v);
            QVERIFY(Rs().moveNext());
            QVERIFY(Rs().eof());
        }
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM user_info")), values.size());
        // "%" in a value is a LIKE pattern only where the statement makes it one.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM user_info WHERE UserName = ?"), {QStringLiteral("50%")}), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM user_info WHERE UserID LIKE ?"), {QStringLiteral("010%")}), 7);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM user_info WHERE UserID LIKE ?"), {QStringLiteral("0100%")}), 1);
        // A leading zero stays: "0100" is not the number 100.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM user_info WHERE UserID = ?"), {QStringLiteral("100")}), 0);
        QVERIFY(OpenRs(QStringLiteral("SELECT UserID FROM user_info WHERE UserName = ?"), {QStringLiteral("0012")}));
        QVERIFY(Rs().moveFirst());
        QCOMPARE(Rs().value(0).toString(), QStringLiteral("0100"));
    }

    void userIdIsOneColumn_data() { addBackends(); }
    void userIdIsOneColumn()
    {
        USE_BACKEND();
        QVERIFY(ExecSql(QStringLiteral("INSERT INTO user_info (UserID, UserName, Class) VALUES (?, ?, ?)"),
                        {QStringLiteral("0012"), QStringLiteral("Li"), QStringLiteral("C1")}));
        QVERIFY(ExecSql(QStringLiteral("INSERT INTO exam_analyse_03 (UserID, Testid, Score, T3_1, T3_0) VALUES (?, ?, ?, ?, ?)"),
                        {QStringLiteral("0012"), QStringLiteral("t1"), 87.5, 62.5, 100.0}));
        QVERIFY(ExecSql(QStringLiteral("INSERT INTO exam_analyse_03 (Userid, score) VALUES (?, ?)"), {QStringLiteral("9999"), 10}));
        QVERIFY(OpenRs(QStringLiteral("SELECT user_info.UserID, UserName, score, T3_1, T3_0 FROM user_info "
                                      "INNER JOIN exam_analyse_03 ON user_info.UserID = exam_analyse_03.Userid WHERE Class = ?"),
                       {QStringLiteral("C1")}));
        QVERIFY(Rs().moveFirst());
        QCOMPARE(Rs().value(QStringLiteral("Userid")).toString(), QStringLiteral("0012"));
        QCOMPARE(Rs().value(QStringLiteral("USERID")).toString(), QStringLiteral("0012"));
        QCOMPARE(Rs().value(2).toDouble(), 87.5);
        QCOMPARE(Rs().value(QStringLiteral("Score")).toDouble(), 87.5);
        QCOMPARE(Rs().value(3).toDouble(), 62.5);
        QCOMPARE(Rs().value(4).toDouble(), 100.0);
        QVERIFY(!Rs().value(5).isValid());
        QVERIFY(!Rs().value(QStringLiteral("nosuch")).isValid());
        QVERIFY(Rs().moveNext());
        QVERIFY(Rs().eof());
        QVERIFY(!Rs().value(0).isValid());
        QVERIFY(!Rs().moveNext());
        // An empty result opens but has no first record.
        QVERIFY(OpenRs(QStringLiteral("SELECT UserID FROM user_info WHERE Class = ?"), {QStringLiteral("none")}));
        QVERIFY(Rs().isOpen());
        QVERIFY(!Rs().moveFirst());
        QVERIFY(Rs().eof());
    }

    // The edit writes the administrator flag as true or false; the listings
    // compare the column with numbers.
    void adminFlagWrittenAsBoolean_data() { addBackends(); }
    void adminFlagWrittenAsBoolean()
    {
        USE_BACKEND();
        QVERIFY(ExecSql(QStringLiteral("INSERT INTO user_info (UserID, Ifadmin) VALUES (?, ?)"), {QStringLiteral("0001"), true}));
        QVERIFY(ExecSql(QStringLiteral("INSERT INTO user_info (UserID, Ifadmin) VALUES (?, ?)"), {QStringLiteral("0002"), false}));
        QVERIFY(ExecSql(QStringLiteral("UPDATE user_info SET Ifadmin = ? WHERE UserID = ?"), {true, QStringLiteral("0002")}));
        QVERIFY(ExecSql(QStringLiteral("UPDATE user_info SET Ifadmin = ? WHERE UserID = ?"), {false, QStringLiteral("0001")}));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM user_info WHERE Ifadmin = 0")), 1);
        QVERIFY(OpenRs(QStringLiteral("SELECT Ifadmin FROM user_info WHERE UserID = ?"), {QStringLiteral("0002")}));
        QVERIFY(Rs().moveFirst());
        QCOMPARE(Rs().value(QStringLiteral("Ifadmin")).toBool(), true);
        QCOMPARE(Rs().value(0).toInt(), 1);
    }

    void rejectedStatementFails_data() { addBackends(); }
    void rejectedStatementFails()
    {
        USE_BACKEND();
        g_messages.clear();
        QVERIFY(!OpenRs(QStringLiteral("SELECT nosuch FROM user_info WHERE UserID = ?"), {QStringLiteral("1")}));
        QVERIFY(!Rs().isOpen());
        QVERIFY(!Rs().moveFirst());
        QVERIFY(!ExecSql(QStringLiteral("INSERT INTO no_such_table (a) VALUES (?)"), {1}));
        QVERIFY(!ExecSql(QStringLiteral("DELETE FROM user_info WHERE UserID = ?"), {}));  // a parameter missing
        QVERIFY(!ExecSql(QString()));
        QVERIFY(!g_messages.isEmpty());  // the cause went to the warning output
        // A duplicate key is the server's refusal too.
        QVERIFY(ExecSql(QStringLiteral("INSERT INTO user_info (UserID) VALUES (?)"), {QStringLiteral("1")}));
        g_messages.clear();
        QVERIFY(!ExecSql(QStringLiteral("INSERT INTO user_info (UserID, Pwd) VALUES (?, ?)"), {QStringLiteral("1"), QStringLiteral("hush-77")}));
        for (const QString& m : g_messages)
            QVERIFY2(!m.contains(QLatin1String("hush-77")), qPrintable(m));  // nor in the driver's own warnings
        // A row the server refuses as a whole is not quoted back either.
        QVERIFY(ExecSql(QStringLiteral("INSERT INTO user_info (UserID, Pwd) VALUES (?, ?)"), {QStringLiteral("2"), QStringLiteral("hush-78")}));
        g_messages.clear();
        QVERIFY(!ExecSql(QStringLiteral("UPDATE user_info SET UserID = ? WHERE Pwd = ?"), {QVariant(), QStringLiteral("hush-78")}));
        for (const QString& m : g_messages)
            QVERIFY2(!m.contains(QLatin1String("hush-78")), qPrintable(m));  // nor in the driver's own warnings
        QVERIFY(ExecSql(QStringLiteral("DELETE FROM user_info WHERE UserID = ?"), {QStringLiteral("2")}));
        // A quoted key with ";" and blanks in it, and a statement the server
        // shows back with its values pasted in: neither reaches the output.
        QVERIFY(ExecSql(QStringLiteral("INSERT INTO user_info (UserID) VALUES (?)"), {QStringLiteral("9;hush 80")}));
        g_messages.clear();
        QVERIFY(!ExecSql(QStringLiteral("INSERT INTO user_info (UserID) VALUES (?)"), {QStringLiteral("9;hush 80")}));
        const bool typed = backend != QLatin1String("sqlite");  // SQLite stores any text in any column
        const bool ran = ExecSql(QStringLiteral("UPDATE user_info SET Pwd = ?, Ifadmin = ? WHERE UserID = ?"),
                                 {QStringLiteral("hush 81;x"), QStringLiteral("hush-82"), QStringLiteral("1")});
        QCOMPARE(ran, !typed);
        for (const QString& m : g_messages)
            for (const char* secret : {"hush 80", "hush-82", "hush 81", "81;x"})
                QVERIFY2(!m.contains(QLatin1String(secret)), qPrintable(m));
        QVERIFY(ExecSql(QStringLiteral("DELETE FROM user_info WHERE UserID = ?"), {QStringLiteral("9;hush 80")}));
        // The connection is still good afterwards.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM user_info")), 1);
    }

    void closedConnection_data() { addBackends(); }
    void closedConnection()
    {
        USE_BACKEND();
        QVERIFY(OpenConn());  // already open and usable: kept
        QVERIFY(ExecSql(QStringLiteral("INSERT INTO user_info (UserID) VALUES (?)"), {QStringLiteral("7")}));
        QVERIFY(OpenRs(QStringLiteral("SELECT UserID FROM user_info")));
        QVERIFY(Rs().isOpen());
        CloseConn();
        QVERIFY(!Rs().isOpen());  // closing the connection closes the recordset
        QVERIFY(!Rs().value(0).isValid());
        QVERIFY(!ExecSql(QStringLiteral("DELETE FROM user_info WHERE UserID = ?"), {QStringLiteral("7")}));
        CloseConn();
        CloseConn();
        // OpenRs opens the connection itself; the row is still there.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM user_info WHERE UserID = ?"), {QStringLiteral("7")}), 1);
        // ExecSql on the connection OpenRs left open.
        QVERIFY(ExecSql(QStringLiteral("DELETE FROM user_info WHERE UserID = ?"), {QStringLiteral("7")}));
        QCOMPARE(Rs().rowsAffected(), 1);
        QVERIFY(!Rs().isOpen());
    }

    void wrongPasswordFails_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::newRow("qpsql") << "qpsql";
        QTest::newRow("qodbc") << "qodbc";
    }
    void wrongPasswordFails()
    {
        QFETCH(QString, backend);
        if (!useBackend(backend)) QSKIP("no PostgreSQL test server (scripts/services.sh)");
        const QString wrong = QStringLiteral("Wr0ng;pa}ss{w=rd");
        qputenv("LUMIDEX_DB_PASSWORD", wrong.toUtf8());
        g_messages.clear();
        QVERIFY(!OpenConn());
        QVERIFY(!OpenRs(QStringLiteral("SELECT COUNT(*) FROM user_info")));
        QVERIFY(!Rs().isOpen());
        QVERIFY(!ExecSql(QStringLiteral("DELETE FROM user_info")));
        QVERIFY(!g_messages.isEmpty());
        for (const QString& m : g_messages) {
            QVERIFY2(!m.contains(wrong), qPrintable(m));
            QVERIFY2(!m.contains(QStringLiteral("pa}ss")), qPrintable(m));
        }
        // The right password works again in the same process.
        qputenv("LUMIDEX_DB_PASSWORD", TestEnv("LUMIDEX_TEST_PG_PASSWORD").toUtf8());
        QVERIFY(OpenConn());
    }

    // No server needed: a refused port and one that never answers. One step
    // (an open, then the query that would open again) waits once, at most
    // the time-out; the next step tries afresh.
    void unreachableServerFailsInTime_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::addColumn<bool>("silent");
        QTest::newRow("qpsql refused") << "QPSQL" << false;
        QTest::newRow("qpsql silent") << "QPSQL" << true;
        QTest::newRow("qodbc refused") << "QODBC" << false;
        QTest::newRow("qodbc silent") << "QODBC" << true;
    }
    void unreachableServerFailsInTime()
    {
        QFETCH(QString, driver);
        QFETCH(bool, silent);
        if (!QSqlDatabase::isDriverAvailable(driver)) QSKIP("Qt SQL driver not installed");
        CloseConn();
        SilentServer server;
        QVERIFY(server.port > 0);
        constexpr int kTimeoutS = kWaitTimeoutS;
        QMap<QString, QString> v = server.settings(driver, kTimeoutS);
        if (!silent) v.insert("Database/Port", QString::number(ClosedPort()));
        writeSettings(v);
        qputenv("LUMIDEX_DB_PASSWORD", "unused-pw");
        // The warning names the server and says what the client library
        // said: the system's words for a refused connection, libpq's for a
        // wait that ran out.
        const QString where = "127.0.0.1:" + v.value("Database/Port");
        const QString cause = silent ? QStringLiteral("timeout expired") : QString::fromLocal8Bit(std::strerror(ECONNREFUSED));
        const auto opens = [&](const LogRecorder& log) {
            QStringList named;
            for (const QString& w : log.matching("lumidex.db", cause))
                if (w.contains(where)) named << w;
            return named.size();
        };
        LogRecorder log;
        QElapsedTimer t;
        t.start();
        QVERIFY(!OpenConn());
        QVERIFY(!OpenRs(QStringLiteral("SELECT 1")));
        const qint64 ms = t.elapsed();
        QVERIFY(!ExecSql(QStringLiteral("SELECT 1")));
        // At most one wait for the server, not two (the connection is not
        // tried again within one step).
        QVERIFY2(ms < 2 * kTimeoutS * 1000, qPrintable(QString::number(ms)));
        QVERIFY2(opens(log) == 1, qPrintable(log.all()));
        // The next step (a report starts with CloseConn) tries again.
        CloseConn();
        QVERIFY(!OpenRs(QStringLiteral("SELECT 1")));
        QVERIFY2(opens(log) == 2, qPrintable(log.all()));
        qunsetenv("LUMIDEX_DB_PASSWORD");
    }

    // A settings file that exists but cannot be used opens nothing: no
    // defaults, no local catalog; the warning names the file and the cause.
    // Twice, since Qt answers a second reading of a file from its cache.
    // The file is judged whole before any setting is taken from it: damage
    // that Qt's reader passes over counts as much as damage it reports.
    void unusableSettingsFile_data()
    {
        AddBrokenSettingsRows();
        for (const char* how : {"no equals sign", "long line with no equals sign", "binary",
                                "control character in a section", "control character in a key", "quote left open",
                                "line run on by a backslash"})
            QTest::newRow(how) << QString::fromLatin1(how);
    }
    void unusableSettingsFile()
    {
        QFETCH(QString, how);
        // What the cause says: the file is a folder, or the line it is wrong on.
        const QString cause = how == QLatin1String("folder") ? QStringLiteral("folder") : QStringLiteral("line ");
        // The catalog the defaults would open and create.
        const QString defaultCatalog = UseBrokenSettings(iniPath_, how);
        QVERIFY(!defaultCatalog.isEmpty());
        // The catalog the damaged file names.
        const QString chosenCatalog = SqliteFilePath(kDamagedFileCatalog);
        for (int reading = 1; reading <= 2; ++reading) {
            LogRecorder log;
            const QString problem = LoadDbSettings().problem;
            QVERIFY2(problem.contains(cause), qPrintable(problem));
            QVERIFY(!OpenConn());
            QVERIFY(!OpenRs(QStringLiteral("SELECT 1")));
            const QStringList warnings = log.matching("lumidex.db", iniPath_);
            QCOMPARE(warnings.size(), 1);
            QVERIFY2(warnings.first().contains(problem), qPrintable(warnings.first()));
            QCOMPARE(LoadSettings().superAdminID, QString());  // the broken file names one
        }
        QVERIFY(!QFileInfo::exists(defaultCatalog));
        QVERIFY(!QFileInfo::exists(chosenCatalog));
        // An empty file gives every setting its default again.
        WriteSettingsFile(iniPath_, {});
        QCOMPARE(LoadDbSettings().problem, QString());
        QVERIFY(OpenConn());
        QVERIFY(QFileInfo::exists(defaultCatalog));
    }

    // A file as a deployer writes one on another system: comments, blank
    // lines, blanks and tabs around the keys, CR LF line ends, saved by
    // Notepad as "UTF-8 with BOM".
    void handWrittenFileOpens()
    {
        CloseConn();
        qunsetenv("LUMIDEX_DB_PASSWORD");
        const QString catalog = SqliteFilePath(QStringLiteral("tst_db_by_hand"));
        QFile::remove(catalog);
        QFile f(iniPath_);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("\xEF\xBB\xBF; the score catalog of the department\r\n"
                "# kept by the IT office\r\n"
                "\r\n"
                "[Admin]\r\n"
                "SuperAdminID = 000002 ; the head of teaching\r\n"
                "   \t\r\n"
                "[Database]\r\n"
                "\tDriver=QSQLITE\r\n"
                "Catalog=tst_db_by_hand\r\n"
                "; end\r\n");
        f.close();
        const DbSettings s = LoadDbSettings();
        QCOMPARE(s.problem, QString());
        QCOMPARE(s.catalog, QStringLiteral("tst_db_by_hand"));
        QCOMPARE(LoadSettings().superAdminID, QStringLiteral("000002"));
        QVERIFY(OpenConn());
        QVERIFY(QFileInfo::exists(catalog));
        CloseConn();
    }

    // A value that reaches a log line from outside the settings file (the
    // current-user variable ServerName) is written whole, each character a
    // person cannot see written out.
    void valuesLoggedVisibly_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("logged");
        QTest::newRow("NUL") << QStringLiteral("db") + QChar(0) + QStringLiteral("host") << "db\\0host";
        QTest::newRow("control character") << QStringLiteral("db") + QChar(1) + QStringLiteral("host") << "db\\x01host";
        QTest::newRow("lone surrogate half") << QStringLiteral("db") + QChar(0xd800) + QStringLiteral("host")
                                             << "db\\ud800host";
        QTest::newRow("DEL") << QStringLiteral("db") + QChar(0x7f) + QStringLiteral("host") << "db\\x7fhost";
        QTest::newRow("zero-width space") << QString::fromUtf8("db\u200Bhost") << "db\\u200bhost";
        QTest::newRow("no-break space") << QString::fromUtf8("db\u00A0host") << "db\\xa0host";
        QTest::newRow("tag character beyond U+FFFF") << QString::fromUtf8("db\U000E0001host") << "db\\udb40\\udc01host";
        QTest::newRow("Chinese and an emoji are seen") << QString::fromUtf8("数据\U0001F600host")
                                                       << QString::fromUtf8("数据\U0001F600host");
    }
    void valuesLoggedVisibly()
    {
        QFETCH(QString, server);
        QFETCH(QString, logged);
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) QSKIP("Qt SQL driver not installed");
        CloseConn();
        const QString port = QString::number(ClosedPort());
        writeSettings({{"Database/Driver", "QPSQL"}, {"Database/Port", port}, {"Database/Timeout", "2"}});
        ServerName = server;
        LogRecorder log;
        QVERIFY(!OpenConn());
        ServerName.clear();
        QVERIFY2(log.matching("lumidex.db", logged + ":" + port).size() == 1, qPrintable(log.all()));
        // Nor does the driver's own text, which echoes the host name, show it raw.
        if (logged != server) QVERIFY2(!log.all().contains(server), qPrintable(log.all()));
    }

    // Another program holds the whole SQLite catalog (BEGIN EXCLUSIVE, as a
    // backup or a database tool takes): the opening waits for it once, at
    // most the time-out, says what it waited for, and tries to create
    // nothing in a catalog that is whole. Once the lock is gone it opens.
    void catalogBesideALock()
    {
        CloseConn();
        writeSettings({{"Database/Catalog", "tst_db_locked"}, {"Database/Timeout", QString::number(kWaitTimeoutS)}});
        QVERIFY(OpenConn());  // made whole
        CloseConn();
        {
            SqliteWriter other(SqliteFilePath(QStringLiteral("tst_db_locked")), true);
            QVERIFY(other.holds());
            LogRecorder log;
            QElapsedTimer clock;
            clock.start();
            QVERIFY(!OpenConn());
            QVERIFY(!OpenRs(QStringLiteral("SELECT COUNT(*) FROM user_info")));
            const qint64 ms = clock.elapsed();
            QVERIFY2(OneLockWait(ms, kWaitTimeoutS), qPrintable(QString::number(ms)));
            QVERIFY2(log.matching("lumidex.db", "another program holds the lock").size() == 1, qPrintable(log.all()));
            QVERIFY2(!log.all().contains(QLatin1String("creat")), qPrintable(log.all()));
        }
        QVERIFY(OpenConn());
        QVERIFY(OpenRs(QStringLiteral("SELECT COUNT(*) FROM user_info")));
    }

    // Every way the catalog's opening fails writes one warning that names
    // the file and gives the cause, since the opening says nothing of its
    // own: a connection that is not open, and a commit of the new tables
    // that another program's reader holds up past the time-out (SQLite
    // commits only once no one reads; its words for that are those of
    // SQLITE_BUSY).
    void catalogFailuresSayWhy_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("cause");
        QTest::newRow("connection not open") << "closed" << "not open";
        QTest::newRow("commit beside a reader") << "reader" << "database is locked";
    }
    void catalogFailuresSayWhy()
    {
        QFETCH(QString, how);
        QFETCH(QString, cause);
        CloseConn();
        const QString file = SqliteFilePath(QStringLiteral("tst_db_commit"));
        QFile::remove(file);
        QVERIFY(QDir().mkpath(DataFolder()));
        const QString name = QStringLiteral("tst_db_reader");
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            other.setDatabaseName(file);
            QVERIFY(other.open());
            LogRecorder log;
            if (how == QLatin1String("closed")) {
                other.close();
                QVERIFY(!CreateCatalog(other));
            } else {
                // A read that stays open: SQLite's shared lock on the empty file.
                QSqlQuery read(other);
                QVERIFY(read.exec(QStringLiteral("BEGIN")));
                QVERIFY(read.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")) && read.next());
                writeSettings({{"Database/Catalog", "tst_db_commit"}, {"Database/Timeout", QString::number(kWaitTimeoutS)}});
                QElapsedTimer clock;
                clock.start();
                QVERIFY(!OpenConn());
                const qint64 ms = clock.elapsed();
                QVERIFY2(OneLockWait(ms, kWaitTimeoutS), qPrintable(QString::number(ms)));
                read.finish();
                QVERIFY(read.exec(QStringLiteral("ROLLBACK")));
            }
            const QStringList said = log.matching("lumidex.db");
            QVERIFY2(said.size() == 1 && said.first().contains(file) && said.first().contains(cause), qPrintable(log.all()));
            other.close();
        }
        QSqlDatabase::removeDatabase(name);
        if (how == QLatin1String("reader")) {
            // Nothing of the refused creation was kept; once the reader is
            // gone the catalog is made.
            QVERIFY(OpenConn());
            QSet<QString> have;
            for (const QString& t : Conn().tables()) have.insert(t.toLower());
            for (const QString& t : CatalogTables()) QVERIFY2(have.contains(t), qPrintable(t));
            CloseConn();
        }
    }

    // The data folder cannot be made: the warning names it and gives the
    // system's reason, so a file in its way and a name the file system
    // refuses read differently. Nothing is opened or made elsewhere. A
    // refused permission is tried only where the test does not run as root
    // (root may write into any folder).
    void dataFolderCannotBeMade_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("error");
        QTest::newRow("a file in the data folder's place") << "file here" << ENOTDIR;
        QTest::newRow("a file in the place of the folder above") << "file above" << ENOTDIR;
        QTest::newRow("a folder name too long for the file system") << "long name" << ENAMETOOLONG;
        QTest::newRow("a folder above that may not be written") << "read-only above" << EACCES;
    }
    void dataFolderCannotBeMade()
    {
        QFETCH(QString, how);
        QFETCH(int, error);
        if (how == QLatin1String("read-only above") && ::geteuid() == 0) QSKIP("root writes into a read-only folder");
        CloseConn();
        QTemporaryDir place;
        QVERIFY(place.isValid());
        QString dataHome = place.filePath(QStringLiteral("data"));
        if (how == QLatin1String("long name")) dataHome = place.filePath(QString(300, QLatin1Char('d')));
        const QByteArray saved = qgetenv("XDG_DATA_HOME");
        const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", saved); });
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
        const QString folder = dataHome + QStringLiteral("/lumidex");
        QCOMPARE(DataFolder(), folder);
        const auto touch = [](const QString& path) {
            QFile f(path);
            return f.open(QIODevice::WriteOnly);
        };
        if (how == QLatin1String("file here")) {
            QVERIFY(QDir().mkpath(dataHome));
            QVERIFY(touch(folder));
        } else if (how == QLatin1String("file above")) {
            QVERIFY(touch(dataHome));
        } else if (how == QLatin1String("read-only above")) {
            QVERIFY(QDir().mkpath(dataHome));
            QVERIFY(QFile::setPermissions(dataHome, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
        writeSettings({{"Database/Catalog", "tst_db_folder"}});
        LogRecorder log;
        QVERIFY(!OpenConn());
        const QString cause = QString::fromLocal8Bit(std::strerror(error));
        const QStringList said = log.matching("lumidex.db");
        QVERIFY2(said.size() == 1 && said.first().contains(folder) && said.first().contains(cause), qPrintable(log.all()));
        QVERIFY(!QFileInfo(folder).isDir());
        QFile::setPermissions(dataHome, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // A statement that waits for another session's lock gives up after the
    // time-out on every back end: SQLite's busy time-out, the session's lock
    // time-out on the servers. The connection answers again afterwards.
    void statementBesideALock_data() { addBackends(); }
    void statementBesideALock()
    {
        QFETCH(QString, backend);
        if (!useBackend(backend)) QSKIP("no PostgreSQL test server (scripts/services.sh)");
        QMap<QString, QString> v = TestDbSettings(backend, backend == QLatin1String("sqlite") ? QStringLiteral("tst_db")
                                                                                               : PgDatabase(backend));
        v.insert("Database/Timeout", QString::number(kWaitTimeoutS));
        writeSettings(v);
        QVERIFY(freshCatalog(backend));
        QVERIFY(ExecSql(QStringLiteral("INSERT INTO user_info (UserID) VALUES (?)"), {QStringLiteral("1")}));
        {
            CatalogLock lock(backend, v.value("Database/Catalog"), true,
                             QStringLiteral("LOCK TABLE user_info IN ACCESS EXCLUSIVE MODE"));
            QVERIFY(lock.holds());
            QElapsedTimer clock;
            clock.start();
            QVERIFY(!OpenRs(QStringLiteral("SELECT COUNT(*) FROM user_info")));
            const qint64 ms = clock.elapsed();
            QVERIFY2(OneLockWait(ms, kWaitTimeoutS), qPrintable(QString::number(ms)));
        }
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM user_info")), 1);
    }

    // Two copies of the program open a fresh catalog at the same moment: the
    // one that finds tables missing waits for the other's creation and ends
    // with one whole catalog, and neither says a word.
    void twoCopiesCreateOneCatalog()
    {
        CloseConn();
        writeSettings({{"Database/Catalog", "tst_db_twice"}, {"Database/Timeout", "10"}});
        const QString file = SqliteFilePath(QStringLiteral("tst_db_twice"));
        QFile::remove(file);
        QVERIFY(QDir().mkpath(DataFolder()));
        // The other copy, on a thread of its own: it takes the write lock on
        // the empty file, and creates the catalog once this copy has looked.
        std::atomic<bool> locked{false}, created{false};
        std::thread other([&] {
            const QString name = QStringLiteral("tst_db_other_copy");
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                db.setDatabaseName(file);
                db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
                if (db.open() && QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE"))) {
                    locked = true;
                    // The main thread's look at the empty file runs meanwhile.
                    QThread::msleep(300);
                    QSqlQuery q(db);
                    bool ok = true;
                    for (const QString& sql : CatalogStatements()) ok = ok && q.exec(sql);
                    created = ok && q.exec(QStringLiteral("COMMIT"));
                }
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
        });
        QTRY_VERIFY_WITH_TIMEOUT(locked.load(), 10000);
        LogRecorder log;
        const bool opened = OpenConn();
        other.join();
        QVERIFY(created.load());
        QVERIFY(opened);
        QCOMPARE(log.matching("lumidex.db").size(), 0);
        QSet<QString> have;
        for (const QString& t : Conn().tables()) have.insert(t.toLower());
        for (const QString& t : CatalogTables()) QVERIFY2(have.contains(t), qPrintable(t));
        CloseConn();
    }

    void controlCharacterTest_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("held");
        auto with = [](char16_t c) { return QStringLiteral("060105") + QChar(c) + QStringLiteral("zz"); };
        auto units = [](std::initializer_list<char16_t> code) {
            QString t;
            for (const char16_t u : code) t += QChar(u);
            return t;
        };
        QTest::newRow("NUL inside") << with(0x00) << true;
        QTest::newRow("tab") << with(0x09) << true;
        QTest::newRow("line feed") << with(0x0a) << true;
        QTest::newRow("unit separator U+001F") << with(0x1f) << true;
        QTest::newRow("control first") << QString(QChar(0x01)) << true;
        QTest::newRow("lone high surrogate half") << with(0xd800) << true;
        QTest::newRow("lone low surrogate half") << with(0xdc00) << true;
        QTest::newRow("high half last") << units({u'p', u'w', 0xdbff}) << true;
        QTest::newRow("low half first") << units({0xdfff, u'p', u'w'}) << true;
        QTest::newRow("halves in the wrong order") << units({u'a', 0xdc00, 0xd800, u'b'}) << true;
        QTest::newRow("pair, then a lone half") << units({u'a', 0xd83d, 0xde00, 0xd83d}) << true;
        QTest::newRow("surrogate pair U+1F600") << units({u'a', 0xd83d, 0xde00, u'b'}) << false;
        QTest::newRow("blank U+0020") << with(0x20) << false;
        QTest::newRow("delete U+007F") << with(0x7f) << false;
        QTest::newRow("next line U+0085") << with(0x85) << false;
        QTest::newRow("chinese") << "张三" << false;
        QTest::newRow("empty") << "" << false;
    }
    void controlCharacterTest()
    {
        QFETCH(QString, text);
        QFETCH(bool, held);
        QCOMPARE(HasControlOrLoneSurrogate(text), held);
        QCOMPARE(HasControlOrLoneSurrogate(QVariantList{1, text}), held);
    }

    // A value with a control character reaches no statement on any back end
    // (sent, the ODBC route would cut it at its NUL and act on "060105"; a
    // lone surrogate half would become "?" on one, merge with the next
    // character on another and be an error on the third).
    void controlCharactersNeverReachAStatement_data() { addBackends(); }
    void controlCharactersNeverReachAStatement()
    {
        USE_BACKEND();
        QVERIFY(ExecSql(QStringLiteral("INSERT INTO user_info (UserID, UserName) VALUES (?, ?)"),
                        {QStringLiteral("060105"), QStringLiteral("ab")}));
        for (const char16_t c : {char16_t(0), char16_t(0x09), char16_t(0x0a), char16_t(0x1f), char16_t(0xd800),
                                 char16_t(0xdc00)}) {
            const QString after = QString(QChar(c)) + QStringLiteral("zz");
            LogRecorder log;
            QVERIFY(!ExecSql(QStringLiteral("DELETE FROM user_info WHERE UserID = ?"), {QStringLiteral("060105") + after}));
            QVERIFY(!ExecSql(QStringLiteral("UPDATE user_info SET UserName = ? WHERE UserID = ?"),
                             {QStringLiteral("ab") + after, QStringLiteral("060105")}));
            QVERIFY(!OpenRs(QStringLiteral("SELECT UserID FROM user_info WHERE UserID = ?"), {QStringLiteral("060105") + after}));
            QVERIFY(!Rs().isOpen());
            QCOMPARE(log.matching("lumidex.db", "control character").size(), 3);
        }
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM user_info WHERE UserID = ? AND UserName = ?"),
                       {QStringLiteral("060105"), QStringLiteral("ab")}),
                 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM user_info")), 1);
    }

    // A commit the database refuses ends the transaction with nothing kept,
    // says so once, and tries no rollback where the server has already ended
    // it (PostgreSQL would answer "there is no transaction in progress").
    // The connection then commits each statement again.
    void refusedCommit_data() { addBackends(); }
    void refusedCommit()
    {
        USE_BACKEND();
        QVERIFY(CreateCommitGuard(backend));
        QVERIFY(BeginTrans());
        QVERIFY(ExecSql(QStringLiteral("INSERT INTO user_info (UserID) VALUES (?)"), {QStringLiteral("1")}));
        QVERIFY(ExecSql(QStringLiteral("INSERT INTO lx_guard (Userid) VALUES (?)"), {QStringLiteral("nobody")}));
        {
            StderrCapture err;
            LogRecorder log;
            QVERIFY(!CommitTrans());
            const QString printed = err.text();
            QVERIFY2(!printed.contains(QLatin1String("no transaction")), qPrintable(printed));
            QCOMPARE(log.matching("lumidex.db").size(), 1);
            QVERIFY2(log.matching("lumidex.db", "commit was refused").size() == 1, qPrintable(log.all()));
        }
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM user_info")), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM lx_guard")), 0);
        QVERIFY(ExecSql(QStringLiteral("INSERT INTO user_info (UserID) VALUES (?)"), {QStringLiteral("2")}));
        CloseConn();
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM user_info WHERE UserID = ?"), {QStringLiteral("2")}), 1);
        QVERIFY(RunDdl(QStringLiteral("DROP TABLE lx_guard")));
    }

    // The server ends the session in the middle of a transaction: nothing is
    // tried on the dead connection, the log says once what became of the
    // work, and the next step connects afresh.
    void lostConnection_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<bool>("commit");   // the step after the failure: commit, or roll back
        for (const char* b : {"qpsql", "qodbc"}) {
            QTest::addRow("%s, rollback", b) << QString(b) << false;
            QTest::addRow("%s, commit", b) << QString(b) << true;
        }
    }
    void lostConnection()
    {
        USE_BACKEND();
        QFETCH(bool, commit);
        QVERIFY(RunDdl(QStringLiteral("CREATE TABLE lx_die (a INTEGER)")));
        QVERIFY(KillSessionOn(QStringLiteral("INSERT"), QStringLiteral("lx_die")));
        QVERIFY(BeginTrans());
        QVERIFY(ExecSql(QStringLiteral("INSERT INTO user_info (UserID) VALUES (?)"), {QStringLiteral("3")}));
        {
            StderrCapture err;
            LogRecorder log;
            QVERIFY(!ExecSql(QStringLiteral("INSERT INTO lx_die (a) VALUES (?)"), {1}));
            QVERIFY(commit ? !CommitTrans() : !RollbackTrans());
            const QStringList said = log.matching("lumidex.db");
            QCOMPARE(said.size(), 2);  // the failing statement, then what became of the transaction
            QVERIFY2(said.at(1).contains(QLatin1String("connection was lost")), qPrintable(log.all()));
            QVERIFY2(!log.all().contains(QLatin1String("roll back"), Qt::CaseInsensitive), qPrintable(log.all()));
            QVERIFY2(!log.all().contains(QLatin1String("rolled back")), qPrintable(log.all()));
            const QString printed = err.text();
            QVERIFY2(!printed.contains(QLatin1String("no transaction")), qPrintable(printed));
        }
        QVERIFY(!Conn().isOpen());  // closed here, so the next step starts afresh
        QVERIFY(OpenConn());
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM user_info")), 0);
        QVERIFY(RunDdl(QStringLiteral("DROP TABLE lx_die")));
    }
};

QTEST_GUILESS_MAIN(TestDb)
#include "tst_db.moc"
