#pragma once
// Helpers shared by the tests that reach the score catalog: a home and a
// settings file of the test program's own, and the PostgreSQL server that
// scripts/services.sh starts (its LUMIDEX_TEST_PG_* variables).
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSqlError>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QThread>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "shell/db.h"
#include "shell/db_catalog.h"

// The Timeout (seconds) the tests set where they time a wait for another
// program's lock or a server that never answers. A timed step does little
// besides its one wait (a click, a query, a box answered at once), so the
// ten seconds that "less than two waits" leaves over one wait are far more
// than a loaded machine adds to it.
constexpr int kWaitTimeoutS = 10;

// One wait of timeoutS for another program's lock, not two: at least the
// Timeout (a lock's wait runs it whole) and less than twice it, which leaves
// a whole Timeout to spare for a loaded machine.
inline bool OneLockWait(qint64 ms, int timeoutS) { return ms >= timeoutS * 1000 - 100 && ms < 2 * timeoutS * 1000; }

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

// Replaces the settings file (or a folder in its place) by one that holds
// exactly these values ("Section/Key"), as a deployer writes them: under
// their [section], each value in double quotes with its quotes and
// backslashes escaped.
inline void WriteSettingsFile(const QString& ini, const QMap<QString, QString>& values)
{
    QFile::remove(ini);
    QDir(ini).removeRecursively();
    QMap<QString, QByteArray> sections;
    for (auto it = values.begin(); it != values.end(); ++it) {
        QString v = it.value();
        v.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
        sections[it.key().section(QLatin1Char('/'), 0, 0)] +=
            it.key().section(QLatin1Char('/'), 1).toUtf8() + "=\"" + v.toUtf8() + "\"\n";
    }
    QByteArray text;
    for (auto it = sections.begin(); it != sections.end(); ++it) text += "[" + it.key().toUtf8() + "]\n" + it.value();
    QFile f(ini);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size()) qWarning("cannot write %s", qPrintable(ini));
}

// Points the settings at an SQLite catalog whose file is no database (as a
// disk fault or another program's damage leaves it): every read fails, and
// the settings file is not the cause.
inline bool UseUnreadableCatalog(const QString& ini)
{
    CloseConn();
    const QString name = QStringLiteral("unreadable");
    QFile f(SqliteFilePath(name));
    if (!QDir().mkpath(DataFolder()) || !f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QByteArray junk(4096, 'x');
    if (f.write(junk) != junk.size()) return false;
    f.close();
    WriteSettingsFile(ini, TestDbSettings(QStringLiteral("sqlite"), name));
    return true;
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

// The catalog a damaged settings file names: a reader that skipped the
// damage would open (and create) it.
inline const QString kDamagedFileCatalog = QStringLiteral("chosen");

// Replaces the settings file by one the program cannot use: "folder" (a
// folder where the file should be; unlike a file without permission, that
// stops root too), "unparseable" (a section header that is never closed), or
// a file whose damage Qt's reader passes over: "no equals sign", "long line
// with no equals sign" (16 MiB), "binary", "control character in a section",
// "control character in a key", "quote left open" and "line run on by a
// backslash" (the next line would become part of the value).
inline bool BreakSettingsFile(const QString& ini, const QString& how)
{
    QFile::remove(ini);
    QDir(ini).removeRecursively();
    if (how == QLatin1String("folder")) return QDir().mkpath(ini);
    // Values a reader that skipped the error would take: they must not be used.
    const QByteArray admin = "[Admin]\nSuperAdminID=900001\n";
    const QByteArray chosen = "Catalog=" + kDamagedFileCatalog.toLatin1() + "\n";
    QByteArray text;
    if (how == QLatin1String("unparseable")) {
        text = admin + "[Database\nDriver=QSQLITE\n";
    } else if (how == QLatin1String("no equals sign")) {
        text = admin + "[Database]\nDriver=QSQLITE\nthis line has no equals sign\n" + chosen;
    } else if (how == QLatin1String("long line with no equals sign")) {
        text = admin + "[Database]\nDriver=QSQLITE\n" + QByteArray(16 << 20, 'x') + "\n" + chosen;
    } else if (how == QLatin1String("binary")) {
        // Every byte value, in a scrambled order.
        for (int i = 0; i < 4096; ++i) text += char((i * 167 + 13) & 0xff);
    } else if (how == QLatin1String("control character in a section")) {
        text = admin + "[Data\x02" "base]\nDriver=QPSQL\n";
    } else if (how == QLatin1String("control character in a key")) {
        text = admin + "[Database]\nDri\x01" "ver=QPSQL\n" + chosen;
    } else if (how == QLatin1String("quote left open")) {
        text = admin + "[Database]\nLogin=\"sa\n" + chosen;
    } else if (how == QLatin1String("line run on by a backslash")) {
        text = admin + "[Database]\nLogin=sa\\\n" + chosen;
    } else {
        return false;
    }
    QFile f(ini);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

// The data column "how" of a test over the first two ways of
// BreakSettingsFile, a folder and an unclosed section header (the test of
// the reading itself adds rows for the others).
inline void AddBrokenSettingsRows()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("folder") << QStringLiteral("folder");
    QTest::newRow("unparseable") << QStringLiteral("unparseable");
}

// Closes the connection and breaks the settings file as `how` says. Returns
// the SQLite file the defaults would open (empty when the file could not be
// broken); it and the catalog the damaged file names are removed, so that a
// test can see neither is made again.
inline QString UseBrokenSettings(const QString& ini, const QString& how)
{
    CloseConn();
    const QString defaultCatalog = SqliteFilePath(QStringLiteral("exam_Quellmark"));
    QFile::remove(defaultCatalog);
    QFile::remove(SqliteFilePath(kDamagedFileCatalog));
    return BreakSettingsFile(ini, how) ? defaultCatalog : QString();
}

// A second connection to a SQLite catalog that holds a lock while it lives:
// its write lock (BEGIN IMMEDIATE), as another program's unfinished delete
// does, or with `exclusive` the lock that keeps readers out too (BEGIN
// EXCLUSIVE), as a backup or a database tool takes.
class SqliteWriter {
public:
    explicit SqliteWriter(const QString& file, bool exclusive = false)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name());
        db.setDatabaseName(file);
        holds_ = db.open()
                 && QSqlQuery(db).exec(exclusive ? QStringLiteral("BEGIN EXCLUSIVE") : QStringLiteral("BEGIN IMMEDIATE"));
    }
    ~SqliteWriter()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(name(), false);
            if (holds_) QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(name());
    }
    SqliteWriter(const SqliteWriter&) = delete;
    SqliteWriter& operator=(const SqliteWriter&) = delete;

    bool holds() const { return holds_; }

private:
    static QString name() { return QStringLiteral("testkit_sqlite_writer"); }
    bool holds_ = false;
};

// Another program's short write on a SQLite catalog, on a thread of its
// own: it takes the write lock (BEGIN IMMEDIATE) and runs `statement` at
// once; from letGo() on it holds the lock `holdMs` more and then commits.
// So a test can start what is to wait beside the write, knowing it began
// inside it.
class SqliteBriefWrite {
public:
    SqliteBriefWrite(const QString& file, const QString& statement, int holdMs)
    {
        thread_ = std::thread([this, file, statement, holdMs] { run(file, statement, holdMs); });
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return state_ != State::Starting; });
    }
    ~SqliteBriefWrite() { finish(); }
    SqliteBriefWrite(const SqliteBriefWrite&) = delete;
    SqliteBriefWrite& operator=(const SqliteBriefWrite&) = delete;

    // Whether the write was made and its lock is held (until letGo()).
    bool holds()
    {
        std::lock_guard lock(mutex_);
        return state_ == State::Holding;
    }
    void letGo()
    {
        {
            std::lock_guard lock(mutex_);
            go_ = true;
        }
        changed_.notify_all();
    }
    // Lets go, waits for the commit; whether it committed.
    bool finish()
    {
        letGo();
        if (thread_.joinable()) thread_.join();
        return state_ == State::Committed;
    }

private:
    enum class State { Starting, Holding, Failed, Committed };
    void set(State s)
    {
        {
            std::lock_guard lock(mutex_);
            state_ = s;
        }
        changed_.notify_all();
    }
    void run(const QString& file, const QString& statement, int holdMs)
    {
        const QString name = QStringLiteral("testkit_sqlite_brief_write");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(file);
            // Its commit waits for readers of the other side.
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=30000"));
            const bool opened = db.open();
            QSqlQuery q(db);
            if (opened && q.exec(QStringLiteral("BEGIN IMMEDIATE")) && q.exec(statement)) {
                set(State::Holding);
                {
                    std::unique_lock lock(mutex_);
                    changed_.wait(lock, [this] { return go_; });
                }
                QThread::msleep(holdMs);
                set(q.exec(QStringLiteral("COMMIT")) ? State::Committed : State::Failed);
            } else {
                qWarning("cannot make the write: %s", qPrintable(q.lastError().text()));
                set(State::Failed);
            }
            q.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }

    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    State state_ = State::Starting;
    bool go_ = false;
};

// A second session on the PostgreSQL test server, in the database `name`,
// that holds locks while it lives, as another program's schema change or
// long transaction does: `lock` runs in its open transaction ("LOCK TABLE t
// IN ACCESS EXCLUSIVE MODE", "SELECT ... FOR UPDATE").
class PgLockHolder {
public:
    PgLockHolder(const QString& database, const QString& lock)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name());
        db.setHostName(TestEnv("LUMIDEX_TEST_PG_HOST"));
        db.setPort(TestEnv("LUMIDEX_TEST_PG_PORT").toInt());
        db.setDatabaseName(database);
        db.setUserName(TestEnv("LUMIDEX_TEST_PG_USER"));
        db.setPassword(TestEnv("LUMIDEX_TEST_PG_PASSWORD"));
        // Should the program under test wait for the lock without end, the
        // server ends this session after a while, so the test fails instead
        // of hanging.
        holds_ = db.open() && QSqlQuery(db).exec(QStringLiteral("SET idle_in_transaction_session_timeout = 30000"))
                 && db.transaction() && QSqlQuery(db).exec(lock);
        if (!holds_) qWarning("cannot take the lock: %s", qPrintable(db.lastError().text()));
    }
    ~PgLockHolder()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(name(), false);
            if (db.isOpen()) db.rollback();
            db.close();
        }
        QSqlDatabase::removeDatabase(name());
    }
    PgLockHolder(const PgLockHolder&) = delete;
    PgLockHolder& operator=(const PgLockHolder&) = delete;

    bool holds() const { return holds_; }

private:
    static QString name() { return QStringLiteral("testkit_pg_locker"); }
    bool holds_ = false;
};

// Another program's lock on the catalog of one back end, held while it
// lives: on "sqlite" the file's lock (SqliteWriter, `exclusive` as there),
// on "qpsql" and "qodbc" a second session on the test server running `lock`
// (PgLockHolder). The SQLite file and the server's database are named by
// the catalog the test's settings give.
class CatalogLock {
public:
    CatalogLock(const QString& backend, const QString& catalog, bool exclusive, const QString& lock)
    {
        if (backend == QLatin1String("sqlite"))
            file_ = std::make_unique<SqliteWriter>(SqliteFilePath(catalog), exclusive);
        else
            server_ = std::make_unique<PgLockHolder>(catalog, lock);
    }
    bool holds() const { return file_ ? file_->holds() : server_ && server_->holds(); }

private:
    std::unique_ptr<SqliteWriter> file_;
    std::unique_ptr<PgLockHolder> server_;
};

// What the program wrote to the log while one lives: the category and the
// text of each message. Messages still reach the handler before it (QtTest's).
class LogRecorder {
public:
    LogRecorder() { previous_ = qInstallMessageHandler(&Record); Current() = this; }
    ~LogRecorder()
    {
        Current() = nullptr;
        qInstallMessageHandler(previous_);
    }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    struct Line {
        QString category;
        QString text;
    };
    QList<Line> lines;

    // The messages of one category that contain `part`.
    QStringList matching(const QString& category, const QString& part = {}) const
    {
        QStringList found;
        for (const Line& l : lines)
            if (l.category == category && l.text.contains(part)) found << l.text;
        return found;
    }
    QString all() const
    {
        QStringList t;
        for (const Line& l : lines) t << l.category + QStringLiteral(": ") + l.text;
        return t.join(QLatin1Char('\n'));
    }

private:
    static LogRecorder*& Current()
    {
        static LogRecorder* r = nullptr;
        return r;
    }
    static void Record(QtMsgType type, const QMessageLogContext& ctx, const QString& msg)
    {
        if (LogRecorder* r = Current()) {
            r->lines.append({QString::fromLatin1(ctx.category ? ctx.category : ""), msg});
            if (r->previous_) r->previous_(type, ctx, msg);
        }
    }
    QtMessageHandler previous_ = nullptr;
};

// What a client library writes straight to the standard error while one
// lives (libpq prints the server's notices there, bypassing Qt's log).
class StderrCapture {
public:
    StderrCapture()
    {
        if (!file_.open()) return;
        fflush(stderr);
        saved_ = ::dup(2);
        ::dup2(file_.handle(), 2);
    }
    ~StderrCapture() { restore(); }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Ends the capture (once) and gives what was written.
    QString text()
    {
        restore();
        file_.seek(0);
        return QString::fromLocal8Bit(file_.readAll());
    }

private:
    void restore()
    {
        if (saved_ < 0) return;
        fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        saved_ = -1;
    }
    QTemporaryFile file_;
    int saved_ = -1;
};

// A loopback TCP port that accepts connections and never says a word: the
// kernel completes each connection into the backlog, and nothing reads it.
struct SilentServer {
    int fd = -1;
    int port = 0;
    SilentServer()
    {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&a), len) == 0 && ::listen(fd, 8) == 0
            && ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
            port = ntohs(a.sin_port);
    }
    ~SilentServer()
    {
        if (fd >= 0) ::close(fd);
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    // Settings that send the program's driver (QPSQL or QODBC) to this port.
    QMap<QString, QString> settings(const QString& driver, int timeoutSeconds) const
    {
        QString odbc = TestEnv("LUMIDEX_TEST_ODBC_DRIVER");
        if (odbc.isEmpty()) odbc = QStringLiteral("PostgreSQL Unicode");
        return {{QStringLiteral("Database/Driver"), driver},
                {QStringLiteral("Database/Server"), QStringLiteral("127.0.0.1")},
                {QStringLiteral("Database/Port"), QString::number(port)},
                {QStringLiteral("Database/Catalog"), QStringLiteral("nowhere")},
                {QStringLiteral("Database/Login"), QStringLiteral("nobody")},
                {QStringLiteral("Database/Timeout"), QString::number(timeoutSeconds)},
                {QStringLiteral("Database/OdbcDriver"), odbc}};
    }
};

// A statement outside the program's own (test DDL), run as it stands on the
// shared connection.
inline bool RunDdl(const QString& sql)
{
    QSqlQuery q(Conn());
    if (q.exec(sql)) return true;
    qWarning("%s", qPrintable(sql));
    return false;
}

// Makes the database refuse to delete or update (event "DELETE" or
// "UPDATE") the rows of one user in one table, the way a constraint or a
// trigger of another program might: trigger lx_refuse.
inline bool RefuseChanging(const QString& backend, const QString& event, const QString& table, const QString& id)
{
    if (backend == QLatin1String("sqlite"))
        return RunDdl(QStringLiteral("CREATE TRIGGER lx_refuse BEFORE %1 ON %2 WHEN OLD.Userid = '%3' "
                                     "BEGIN SELECT RAISE(ABORT, 'row kept'); END")
                          .arg(event, table, id));
    return RunDdl(QStringLiteral("CREATE OR REPLACE FUNCTION lx_refuse() RETURNS trigger LANGUAGE plpgsql AS "
                                 "$$ BEGIN IF OLD.Userid = '%1' THEN RAISE EXCEPTION 'row kept'; END IF; "
                                 "IF TG_OP = 'DELETE' THEN RETURN OLD; END IF; RETURN NEW; END $$")
                      .arg(id))
           && RunDdl(QStringLiteral("CREATE TRIGGER lx_refuse BEFORE %1 ON %2 FOR EACH ROW EXECUTE FUNCTION lx_refuse()")
                         .arg(event, table));
}

// Makes every `event` on `table` end the session that makes it, as an
// administrator or a crash of the server would (PostgreSQL only): trigger lx_die.
inline bool KillSessionOn(const QString& event, const QString& table)
{
    return RunDdl(QStringLiteral("CREATE OR REPLACE FUNCTION lx_die() RETURNS trigger LANGUAGE plpgsql AS "
                                 "$$ BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); "
                                 "IF TG_OP = 'DELETE' THEN RETURN OLD; END IF; RETURN NEW; END $$"))
           && RunDdl(QStringLiteral("CREATE TRIGGER lx_die BEFORE %1 ON %2 FOR EACH ROW EXECUTE FUNCTION lx_die()")
                         .arg(event, table));
}

// A table lx_guard whose rows must name an account, checked only at COMMIT:
// a transaction that leaves such a row dangling is refused when it commits.
inline bool CreateCommitGuard(const QString& backend)
{
    if (backend == QLatin1String("sqlite") && !RunDdl(QStringLiteral("PRAGMA foreign_keys = ON"))) return false;
    return RunDdl(QStringLiteral("CREATE TABLE lx_guard (Userid VARCHAR(20) REFERENCES user_info (UserID) "
                                 "DEFERRABLE INITIALLY DEFERRED)"));
}

// Drops what the helpers above leave on the open connection, wherever a test
// that stopped halfway left it.
inline void DropTestDdl(const QString& backend)
{
    QSqlQuery q(Conn());
    if (backend == QLatin1String("sqlite")) {
        q.exec(QStringLiteral("DROP TRIGGER IF EXISTS lx_refuse"));
    } else {
        for (const QString& t : CatalogTables()) {
            q.exec(QStringLiteral("DROP TRIGGER IF EXISTS lx_refuse ON ") + t);
            q.exec(QStringLiteral("DROP TRIGGER IF EXISTS lx_die ON ") + t);
        }
    }
    q.exec(QStringLiteral("DROP TABLE IF EXISTS lx_guard"));
}
