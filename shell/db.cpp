#include "shell/db.h"

#include "shell/db_catalog.h"
#include "shell/session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QLibrary>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlDriver>
#include <QSqlRecord>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/stat.h>

Q_LOGGING_CATEGORY(lcDb, "lumidex.db")

namespace {

const QString kConn = QString::fromLatin1(kConnectionName);

Recordset& SharedRs()
{
    static Recordset rs;
    return rs;
}

// The password of the last open attempt, kept only to blank it out of error
// texts a driver might echo it into.
QString& LastPassword()
{
    static QString p;
    return p;
}

// What the last OpenConn did, as long as nothing has closed the connection
// since. Opened: when the connection is not usable now, the server or the
// network dropped it. Failed: OpenRs does not try (and wait) again.
enum class LastOpen { None, Opened, Failed };

LastOpen& LastOpenState()
{
    static LastOpen state = LastOpen::None;
    return state;
}

// The settings file that made the last OpenConn open nothing, and its line.
struct SettingsRefusal {
    QString file;
    int line = 0;
};

std::optional<SettingsRefusal>& RefusedSettings()
{
    static std::optional<SettingsRefusal> r;
    return r;
}

// A C0 control character, or half of a surrogate pair without its other
// half: drivers that turn a text into bytes merge such a half with the next
// character, put "?" in its place or refuse the text, each its own way.
bool ControlOrLoneSurrogateAt(const QString& text, qsizetype i)
{
    const QChar c = text.at(i);
    if (c.unicode() < 0x20) return true;
    if (c.isHighSurrogate()) return i + 1 == text.size() || !text.at(i + 1).isLowSurrogate();
    if (c.isLowSurrogate()) return i == 0 || !text.at(i - 1).isHighSurrogate();
    return false;
}

} // namespace

QString ScrubDbMessage(const QString& text)
{
    // A server's DETAIL line may quote the values of a failing row (an
    // account's Pwd among them), and its LINE line may show the statement as
    // run, with the bound values pasted in (Qt's QPSQL executes prepared
    // statements that way). The cause is in the first line anyway, so those
    // lines go whole: a value with ";" or a blank in it must not survive.
    static const QRegularExpression dropped(
        QStringLiteral("^\\s*(DETAIL|LINE \\d+|CONTEXT|QUERY)\\b.*$|^[\\s^]*\\^[\\s^]*$"));
    // Messages that quote the offending value on the first line: PostgreSQL's
    // "invalid input syntax for type smallint: "…"", SQL Server's "Truncated
    // value: '…'", "converting the nvarchar value '…'" and "The duplicate key
    // value is (…)".
    static const QRegularExpression quoted[] = {
        QRegularExpression(QStringLiteral("(invalid input (?:syntax|value) for [^:\\n]*:)\\s*\"[^\\n]*\"")),
        QRegularExpression(QStringLiteral("(Truncated value:)\\s*'[^\\n]*'")),
        QRegularExpression(QStringLiteral("(converting the \\w+ value)\\s*'[^\\n]*'")),
        QRegularExpression(QStringLiteral("(duplicate key value is)\\s*\\([^\\n]*\\)")),
    };
    QStringList kept;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (dropped.match(line).hasMatch()) continue;
        for (const QRegularExpression& re : quoted) line.replace(re, QStringLiteral("\\1 (value not shown)"));
        kept << line;
    }
    QString t = kept.join(QLatin1Char(' '));
    const QString& pw = LastPassword();
    if (!pw.isEmpty()) {
        // As it stood quoted in an ODBC connection string, and as typed.
        t.replace(OdbcValue(pw), QStringLiteral("*****"));
        t.replace(pw, QStringLiteral("*****"));
    }
    return t.simplified();
}

namespace {

// A driver's error text as a warning writes it: scrubbed, and with what a
// driver echoes of a value (a host name, say) written visibly.
QString ErrorText(const QSqlError& e)
{
    QString t = e.text();
    if (t.trimmed().isEmpty()) t = QStringLiteral("(no message from the driver)");
    return WrittenVisibly(ScrubDbMessage(t));
}

// Qt's ODBC driver writes its own warning for every failing call, with the
// server's message as it is: a DETAIL line that quotes a row's values (an
// account's Pwd among them). While a driver call runs, the drivers' own
// warnings are held back; the scrubbed cause goes out under lumidex.db.
class DriverWarningsHeld {
public:
    DriverWarningsHeld() { previous_ = qInstallMessageHandler(&Filter); Previous() = previous_; }
    ~DriverWarningsHeld()
    {
        qInstallMessageHandler(previous_);
        Previous() = nullptr;
    }
    DriverWarningsHeld(const DriverWarningsHeld&) = delete;
    DriverWarningsHeld& operator=(const DriverWarningsHeld&) = delete;

private:
    static QtMessageHandler& Previous()
    {
        static QtMessageHandler h = nullptr;
        return h;
    }
    static void Filter(QtMsgType type, const QMessageLogContext& ctx, const QString& msg)
    {
        static const QRegularExpression driver(QStringLiteral("^\\s*\"?(QODBC|QPSQL|QSQLITE)"));
        if (type != QtFatalMsg && driver.match(msg).hasMatch()) return;
        if (QtMessageHandler h = Previous()) {
            h(type, ctx, msg);
        } else {
            // No handler was installed: hand the message back to Qt's default one.
            const QtMessageHandler self = qInstallMessageHandler(nullptr);
            qt_message_output(type, ctx, msg);
            qInstallMessageHandler(self);
        }
    }
    QtMessageHandler previous_ = nullptr;
};

// Enough of a statement to recognise it in the warning output. Statements are
// fixed texts, so this shows no user data.
QString Brief(const QString& sql)
{
    QString s = sql.simplified();
    if (s.size() > 160) s = s.left(157) + QStringLiteral("...");
    return s;
}

bool IsPlainWord(const QString& v)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_.\\-]+$"));
    return plain.match(v).hasMatch();
}

// The database a connection goes to, as the warnings name it: the SQLite
// file, or the database, its server and the user it signs in as.
QString Where(const DbSettings& s, const QString& driver, const QString& server)
{
    if (driver == QLatin1String("QSQLITE")) return QStringLiteral("the catalog file ") + WrittenVisibly(SqliteFilePath(s.catalog));
    QString host = server.isEmpty() ? QStringLiteral("the default server") : WrittenVisibly(server);
    if (s.port > 0) host += QLatin1Char(':') + QString::number(s.port);
    QString w = QStringLiteral("the database %1 on %2 as the user %3")
                    .arg(WrittenVisibly(s.catalog), host, WrittenVisibly(s.login));
    if (driver == QLatin1String("QODBC")) w += QStringLiteral(" through the ODBC driver ") + WrittenVisibly(s.odbcDriver);
    else w += QStringLiteral(" through ") + driver;
    return w;
}

// The database of the last attempt to open the shared connection, as Where
// names it; what a warning about its statements names.
QString& OpenedWhere()
{
    static QString w = QStringLiteral("the database");
    return w;
}

// Why a folder and those above it that are missing cannot be made (empty
// text: the folder is there), in the system's words, so that a file in the
// way and a refused permission read differently.
QString MakeFolder(const QString& folder)
{
    const QByteArray path = QFile::encodeName(QDir::cleanPath(folder));
    for (qsizetype i = 1; i <= path.size(); ++i) {
        if (i < path.size() && path.at(i) != '/') continue;
        const QByteArray part = path.first(i);
        struct stat st {};
        if (::stat(part.constData(), &st) != 0) {
            // Missing: made here (or by another copy meanwhile), then looked at again.
            int err = errno;
            if (err == ENOENT && (::mkdir(part.constData(), 0777) == 0 || errno == EEXIST))
                err = ::stat(part.constData(), &st) == 0 ? 0 : errno;
            else if (err == ENOENT)
                err = errno;
            if (err != 0)
                return QStringLiteral("%1 cannot be made: %2")
                    .arg(WrittenVisibly(QFile::decodeName(part)), QString::fromLocal8Bit(std::strerror(err)));
        }
        if (!S_ISDIR(st.st_mode))
            return QStringLiteral("%1 exists and is not a folder (%2)")
                .arg(WrittenVisibly(QFile::decodeName(part)), QString::fromLocal8Bit(std::strerror(ENOTDIR)));
    }
    return {};
}

// A connection that is open and still answers a trivial query.
bool Answers(QSqlDatabase& db)
{
    if (!db.isOpen()) return false;
    QSqlQuery q(db);
    return q.exec(QStringLiteral("SELECT 1"));
}

// Whether the ODBC driver knows the connection's link to be broken
// (SQL_ATTR_CONNECTION_DEAD, which answers without a round trip). Qt keeps
// such a connection "open". The function comes from the driver manager the
// QODBC plugin has loaded; without it the link counts as good.
bool OdbcLinkDead(const QSqlDatabase& db)
{
    constexpr int kAttrConnectionDead = 1209;  // SQL_ATTR_CONNECTION_DEAD
    constexpr quint32 kDeadTrue = 1;           // SQL_CD_TRUE
    using GetConnectAttr = short (*)(void*, int, void*, int, int*);
    static const auto get =
        reinterpret_cast<GetConnectAttr>(QLibrary::resolve(QStringLiteral("odbc"), 2, "SQLGetConnectAttr"));
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!get || handle.metaType() != QMetaType::fromType<void*>()) return false;
    void* hdbc = *static_cast<void* const*>(handle.constData());
    quint32 dead = 0;
    int length = 0;
    const short rc = get(hdbc, kAttrConnectionDead, &dead, 0, &length);
    return (rc == 0 || rc == 1) && dead == kDeadTrue;  // SQL_SUCCESS, SQL_SUCCESS_WITH_INFO
}

// The connection opened here is not usable any more: QPSQL shows a
// connection the server dropped as closed, QODBC through the driver's own flag.
bool ConnectionLost(const QSqlDatabase& db)
{
    if (LastOpenState() != LastOpen::Opened) return false;
    if (!db.isOpen()) return true;
    return db.driverName() == QLatin1String("QODBC") && OdbcLinkDead(db);
}

} // namespace

bool HasControlOrLoneSurrogate(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (ControlOrLoneSurrogateAt(text, i)) return true;
    return false;
}

bool HasControlOrLoneSurrogate(const QVariantList& values)
{
    return std::any_of(values.cbegin(), values.cend(), [](const QVariant& v) {
        return v.typeId() == QMetaType::QString && HasControlOrLoneSurrogate(v.toString());
    });
}

QString OdbcValue(const QString& value)
{
    if (IsPlainWord(value)) return value;
    QString v = value;
    v.replace(QLatin1Char('}'), QStringLiteral("}}"));
    return QLatin1Char('{') + v + QLatin1Char('}');
}

QString OdbcConnectionString(const DbSettings& s, const QString& server)
{
    // The ODBC driver name is always braced: that is how every driver manager expects it.
    QString drv = s.odbcDriver;
    drv.replace(QLatin1Char('}'), QStringLiteral("}}"));
    QString c = QStringLiteral("DRIVER={") + drv + QStringLiteral("};");
    c += QStringLiteral("SERVER=") + OdbcValue(server.isEmpty() ? QStringLiteral("localhost") : server) + QLatin1Char(';');
    if (s.port > 0) c += QStringLiteral("PORT=") + QString::number(s.port) + QLatin1Char(';');
    c += QStringLiteral("DATABASE=") + OdbcValue(s.catalog) + QLatin1Char(';');
    c += QStringLiteral("UID=") + OdbcValue(s.login) + QLatin1Char(';');
    c += QStringLiteral("PWD=") + OdbcValue(s.password) + QLatin1Char(';');
    return c;
}

QString SqliteFilePath(const QString& catalog)
{
    // The catalog becomes a file name: it must not climb out of the folder.
    if (!IsSqliteCatalogName(catalog)) return {};
    return DataFolder() + QLatin1Char('/') + catalog + QStringLiteral(".sqlite");
}

QSqlDatabase Conn() { return QSqlDatabase::database(kConn, false); }

Recordset& Rs() { return SharedRs(); }

QString DatabaseUnreadableText() { return QStringLiteral("无法读取数据库！"); }

QString DatabaseUnreadableDetail()
{
    const std::optional<SettingsRefusal>& r = RefusedSettings();
    if (!r) return {};
    QString t = QStringLiteral("设置文件：") + WrittenVisibly(r->file);
    if (r->line > 0) t += QStringLiteral("（第 %1 行）").arg(r->line);
    return t;
}

namespace {

// A statement that waits for another session's lock gives up after the
// time-out: the server's own lock time-out for the session, set as it opens.
// Without it a report opened beside a schema change or another program's
// long transaction would freeze the whole program until the lock went.
// SQLite waits at most its busy time-out, set before it opens.
bool BoundLockWaits(QSqlDatabase& db, int seconds)
{
    const QString driver = db.driverName();
    if (driver == QLatin1String("QSQLITE")) return true;
    const QSqlDriver::DbmsType server =
        driver == QLatin1String("QPSQL") ? QSqlDriver::PostgreSQL : db.driver()->dbmsType();
    const int ms = seconds * 1000;
    QString sql;
    switch (server) {
    case QSqlDriver::PostgreSQL:
        sql = QStringLiteral("SET lock_timeout = %1").arg(ms);
        break;
    case QSqlDriver::MSSqlServer:
    case QSqlDriver::Sybase:
        sql = QStringLiteral("SET LOCK_TIMEOUT %1").arg(ms);
        break;
    default:
        qCWarning(lcDb).noquote() << QStringLiteral("No lock time-out is known for the server of %1, so a statement "
                                                    "waits for another session's lock as long as the server lets it.")
                                         .arg(OpenedWhere());
        return true;
    }
    DriverWarningsHeld held;
    QSqlQuery q(db);
    if (q.exec(sql)) return true;
    qCWarning(lcDb).noquote() << QStringLiteral("Cannot set the lock time-out of the connection to %1, which is closed "
                                                "again: %2")
                                     .arg(OpenedWhere(), AsSentenceEnd(ErrorText(q.lastError())));
    return false;
}

bool OpenConnection()
{
    if (QSqlDatabase::contains(kConn)) {
        QSqlDatabase db = QSqlDatabase::database(kConn, false);
        if (db.isOpen()) {
            if (Answers(db)) return true;
            // The server went away under an open connection: start afresh.
            qCWarning(lcDb).noquote()
                << QStringLiteral("The open connection to %1 does not answer; it is closed and opened again.").arg(OpenedWhere());
            SharedRs().close();
            db.close();
        }
    }

    const DbSettings s = LoadDbSettings();
    if (!s.problem.isEmpty()) {
        // Its defaults would open (and create) the local catalog instead of
        // the deployment's database.
        qCWarning(lcDb).noquote() << QStringLiteral("Cannot use the settings file %1, so no database connection is "
                                                    "opened: %2")
                                         .arg(WrittenVisibly(s.file), AsSentenceEnd(s.problem));
        RefusedSettings() = SettingsRefusal{s.file, s.problemLine};
        return false;
    }
    LastPassword() = s.password;
    const QString driver = s.driver;
    const QString server = ServerName.trimmed().isEmpty() ? s.server : ServerName.trimmed();
    OpenedWhere() = Where(s, driver, server);
    if (!QSqlDatabase::isDriverAvailable(driver)) {
        qCWarning(lcDb).noquote() << QStringLiteral("Cannot open %1: the Qt SQL driver %2 is not installed.")
                                         .arg(OpenedWhere(), driver);
        return false;
    }

    // A connection left from another driver is dropped before a new one is made.
    if (QSqlDatabase::contains(kConn) && QSqlDatabase::database(kConn, false).driverName() != driver)
        QSqlDatabase::removeDatabase(kConn);
    QSqlDatabase db = QSqlDatabase::contains(kConn) ? QSqlDatabase::database(kConn, false)
                                                    : QSqlDatabase::addDatabase(driver, kConn);
    db.setHostName({});
    db.setPort(-1);
    db.setUserName({});
    db.setPassword({});
    db.setConnectOptions({});

    if (driver == QLatin1String("QSQLITE")) {
        const QString file = SqliteFilePath(s.catalog);
        if (file.isEmpty()) {
            qCWarning(lcDb).noquote() << QStringLiteral("The catalog name %1 cannot name a file in the data folder %2.")
                                             .arg(WrittenVisibly(s.catalog), WrittenVisibly(DataFolder()));
            return false;
        }
        if (const QString problem = MakeFolder(DataFolder()); !problem.isEmpty()) {
            qCWarning(lcDb).noquote() << QStringLiteral("Cannot create the data folder %1 for %2: %3")
                                             .arg(WrittenVisibly(DataFolder()), OpenedWhere(), AsSentenceEnd(problem));
            return false;
        }
        // The catalog holds the accounts' passwords: a new file is readable
        // by its owner only.
        if (!QFileInfo::exists(file)) {
            QFile f(file);
            if (f.open(QIODevice::WriteOnly)) {
                f.close();
                f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            }
        }
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(s.timeoutSeconds * 1000));
    } else if (driver == QLatin1String("QPSQL")) {
        db.setHostName(server);
        if (s.port > 0) db.setPort(s.port);
        db.setDatabaseName(s.catalog);
        db.setUserName(s.login);
        db.setPassword(s.password);
        db.setConnectOptions(QStringLiteral("connect_timeout=%1").arg(qMax(2, s.timeoutSeconds)));
    } else {
        // The whole connection string carries the values, quoted; Qt's own
        // user and password fields would be appended unquoted.
        db.setDatabaseName(OdbcConnectionString(s, server));
        db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1").arg(s.timeoutSeconds));
    }

    QElapsedTimer clock;
    clock.start();
    bool opened = false;
    {
        DriverWarningsHeld held;
        opened = db.open();
    }
    // The connection string holds the password: it is not kept once used.
    if (driver == QLatin1String("QODBC")) db.setDatabaseName({});
    db.setPassword({});
    if (!opened) {
        qCWarning(lcDb).noquote() << QStringLiteral("Cannot open %1 (gave up after %2 ms): %3")
                                         .arg(OpenedWhere())
                                         .arg(clock.elapsed())
                                         .arg(AsSentenceEnd(ErrorText(db.lastError())));
        return false;
    }
    // CreateCatalog says why it failed.
    if ((driver == QLatin1String("QSQLITE") && !CreateCatalog(db)) || !BoundLockWaits(db, s.timeoutSeconds)) {
        db.close();
        return false;
    }
    return true;
}

} // namespace

bool OpenConn()
{
    RefusedSettings().reset();
    const bool opened = OpenConnection();
    LastOpenState() = opened ? LastOpen::Opened : LastOpen::Failed;
    return opened;
}

// Prepares, binds and runs one statement into rs (a fresh recordset).
bool RunStatement(const QString& sql, const QVariantList& params, Recordset& rs)
{
    rs = Recordset();
    if (HasControlOrLoneSurrogate(params)) {
        qCWarning(lcDb).noquote() << QStringLiteral("The statement \"%1\" was not run on %2: a value holds a control "
                                                    "character (U+0000 to U+001F) or a lone surrogate half.")
                                         .arg(Brief(sql), OpenedWhere());
        return false;
    }
    if (!QSqlDatabase::contains(kConn)) {
        qCWarning(lcDb).noquote()
            << QStringLiteral("The statement \"%1\" was not run, since no database connection exists.").arg(Brief(sql));
        return false;
    }
    QSqlDatabase db = QSqlDatabase::database(kConn, false);
    if (!db.isOpen()) {
        qCWarning(lcDb).noquote() << QStringLiteral("The statement \"%1\" was not run: the connection to %2 %3.")
                                         .arg(Brief(sql), OpenedWhere(),
                                              LastOpenState() == LastOpen::Failed ? QStringLiteral("could not be opened")
                                                                                  : QStringLiteral("is closed"));
        return false;
    }
    if (sql.trimmed().isEmpty()) {
        qCWarning(lcDb).noquote() << QStringLiteral("An empty statement was not run on %1.").arg(OpenedWhere());
        return false;
    }
    DriverWarningsHeld held;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        qCWarning(lcDb).noquote() << QStringLiteral("The statement \"%1\" was rejected by %2: %3")
                                         .arg(Brief(sql), OpenedWhere(), AsSentenceEnd(ErrorText(q.lastError())));
        return false;
    }
    for (const QVariant& v : params) {
        // The administrator flag is a small integer in the catalog (the
        // listings compare it with numbers); PostgreSQL will not store a
        // boolean there, so a flag bound as true or false travels as 1 or 0.
        if (v.typeId() == QMetaType::Bool) q.addBindValue(v.toBool() ? 1 : 0);
        else q.addBindValue(v);
    }
    if (!q.exec()) {
        qCWarning(lcDb).noquote() << QStringLiteral("The statement \"%1\" failed on %2: %3")
                                         .arg(Brief(sql), OpenedWhere(), AsSentenceEnd(ErrorText(q.lastError())));
        return false;
    }
    rs.affected_ = q.numRowsAffected();
    if (q.isSelect()) {
        const QSqlRecord rec = q.record();
        for (int i = 0; i < rec.count(); ++i) rs.names_ << rec.fieldName(i);
        while (q.next()) {
            QVariantList row;
            row.reserve(rec.count());
            for (int i = 0; i < rec.count(); ++i) row << q.value(i);
            rs.rows_ << row;
        }
        if (q.lastError().isValid()) {
            qCWarning(lcDb).noquote() << QStringLiteral("The rows of the statement \"%1\" could not be read from %2: %3")
                                             .arg(Brief(sql), OpenedWhere(), AsSentenceEnd(ErrorText(q.lastError())));
            rs = Recordset();
            return false;
        }
        rs.open_ = true;
        rs.pos_ = 0;
    }
    return true;
}

bool OpenRs(const QString& sql, const QVariantList& params)
{
    if (LastOpenState() != LastOpen::Failed) OpenConn();
    return RunStatement(sql, params, SharedRs());
}

bool ExecSql(const QString& sql, const QVariantList& params)
{
    return RunStatement(sql, params, SharedRs());
}

namespace {

// The open shared connection for a transaction step, or none (cause logged).
// A connection that was lost is closed here: nothing is tried on it.
std::optional<QSqlDatabase> ConnectionFor(const char* step)
{
    if (!QSqlDatabase::contains(kConn)) {
        qCWarning(lcDb).noquote()
            << QStringLiteral("No %1 was tried, since no database connection exists.").arg(QLatin1String(step));
        return std::nullopt;
    }
    QSqlDatabase db = QSqlDatabase::database(kConn, false);
    if (ConnectionLost(db)) {
        if (qstrcmp(step, "transaction") == 0)
            qCWarning(lcDb).noquote()
                << QStringLiteral("No transaction was begun on %1: the connection was lost.").arg(OpenedWhere());
        else
            qCWarning(lcDb).noquote() << QStringLiteral("No %1 was tried on %2: the connection was lost, and its "
                                                        "unfinished transaction with it, so nothing of it was committed.")
                                             .arg(QLatin1String(step), OpenedWhere());
        CloseConn();
        return std::nullopt;
    }
    if (!db.isOpen()) {
        qCWarning(lcDb).noquote()
            << QStringLiteral("No %1 was tried on %2: the connection is not open.").arg(QLatin1String(step), OpenedWhere());
        return std::nullopt;
    }
    return db;
}

// One transaction call of the driver, its own warnings held back.
bool DriverStep(QSqlDatabase& db, bool (QSqlDatabase::*step)())
{
    DriverWarningsHeld held;
    return (db.*step)();
}

} // namespace

namespace {

bool Begin(bool writer)
{
    std::optional<QSqlDatabase> db = ConnectionFor("transaction");
    if (!db) return false;
    if (writer && db->driverName() == QLatin1String("QSQLITE")) {
        DriverWarningsHeld held;
        QSqlQuery q(*db);
        if (q.exec(QStringLiteral("BEGIN IMMEDIATE"))) return true;
        qCWarning(lcDb).noquote() << QStringLiteral("Cannot begin a transaction as a writer on %1: %2")
                                         .arg(OpenedWhere(), AsSentenceEnd(ErrorText(q.lastError())));
        return false;
    }
    const bool ok = DriverStep(*db, &QSqlDatabase::transaction);
    if (!ok)
        qCWarning(lcDb).noquote() << QStringLiteral("Cannot begin a transaction on %1: %2")
                                         .arg(OpenedWhere(), AsSentenceEnd(ErrorText(db->lastError())));
    return ok;
}

} // namespace

bool BeginTrans() { return Begin(false); }

bool BeginWriteTrans() { return Begin(true); }

bool RollbackTrans()
{
    std::optional<QSqlDatabase> db = ConnectionFor("rollback");
    if (!db) return false;
    const bool ok = DriverStep(*db, &QSqlDatabase::rollback);
    if (!ok) {
        // Closing the connection makes the server discard what is left of it.
        qCWarning(lcDb).noquote() << QStringLiteral("Cannot roll back the transaction on %1, so the connection is closed "
                                                    "and the server discards it: %2")
                                         .arg(OpenedWhere(), AsSentenceEnd(ErrorText(db->lastError())));
        CloseConn();
    }
    return ok;
}

bool CommitTrans()
{
    std::optional<QSqlDatabase> db = ConnectionFor("commit");
    if (!db) return false;
    if (DriverStep(*db, &QSqlDatabase::commit)) return true;
    const QString cause = ErrorText(db->lastError());
    if (ConnectionLost(*db)) {
        qCWarning(lcDb).noquote() << QStringLiteral("The commit on %1 did not finish, since the connection was lost, and "
                                                    "whether the server kept the transaction is not known: %2")
                                         .arg(OpenedWhere(), AsSentenceEnd(cause));
        CloseConn();
        return false;
    }
    // PostgreSQL ends the transaction with every COMMIT, refused or not (a
    // ROLLBACK after it only draws the server's "no transaction in progress").
    // SQLite keeps the transaction open after a refused commit, and Qt's ODBC
    // driver returns to committing every statement only through a rollback.
    if (db->driverName() == QLatin1String("QPSQL")) {
        qCWarning(lcDb).noquote() << QStringLiteral("The commit was refused by %1, which rolled the transaction back: %2")
                                         .arg(OpenedWhere(), AsSentenceEnd(cause));
        return false;
    }
    if (DriverStep(*db, &QSqlDatabase::rollback)) {
        qCWarning(lcDb).noquote() << QStringLiteral("The commit was refused by %1, and the transaction was rolled back: %2")
                                         .arg(OpenedWhere(), AsSentenceEnd(cause));
    } else {
        qCWarning(lcDb).noquote() << QStringLiteral("The commit was refused by %1 (%2), and rolling back failed too, so "
                                                    "the connection is closed and the server discards the "
                                                    "transaction: %3")
                                         .arg(OpenedWhere(), cause, AsSentenceEnd(ErrorText(db->lastError())));
        CloseConn();
    }
    return false;
}

QString ConnectionWhere() { return OpenedWhere(); }

void CloseConn()
{
    SharedRs().close();
    LastOpenState() = LastOpen::None;
    if (!QSqlDatabase::contains(kConn)) return;
    // Also a connection the server dropped, which Qt shows as closed but still
    // holds.
    QSqlDatabase::database(kConn, false).close();
}

bool Recordset::moveFirst()
{
    if (!open_ || rows_.isEmpty()) return false;
    pos_ = 0;
    return true;
}

bool Recordset::moveNext()
{
    if (eof()) return false;
    ++pos_;
    return true;
}

QString Recordset::fieldName(int i) const { return open_ && i >= 0 && i < names_.size() ? names_.at(i) : QString(); }

QVariant Recordset::value(int i) const
{
    if (eof() || i < 0 || i >= names_.size()) return {};
    return rows_.at(pos_).at(i);
}

QVariant Recordset::value(const QString& name) const
{
    for (int i = 0; i < names_.size(); ++i)
        if (names_.at(i).compare(name, Qt::CaseInsensitive) == 0) return value(i);
    return {};
}

void Recordset::close()
{
    *this = Recordset();
}
