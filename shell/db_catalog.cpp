#include "shell/db_catalog.h"

#include "shell/settings.h"

#include <QLoggingCategory>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QElapsedTimer>

Q_LOGGING_CATEGORY(lcCatalog, "lumidex.db")

namespace {

// National character types keep Chinese names intact on SQL Server; SQLite
// and PostgreSQL read the same words as ordinary text.
constexpr const char* kText = "NATIONAL CHARACTER VARYING";

// The knowledge-point percentages of the chapter tests' analysis tables
// exam_analyse_00 … exam_analyse_05, in report order; the other tables have
// none.
QStringList ExtraColumns(const QString& table)
{
    const int points[] = {6, 6, 6, 4, 6, 5};  // knowledge points of tests 0 … 5
    for (int test = 0; test <= 5; ++test) {
        if (table != AnalyseTable(test)) continue;
        QStringList cols;
        for (int k = 1; k <= points[test]; ++k) cols << QStringLiteral("T%1_%2").arg(test).arg(k);
        if (test != 0) cols << QStringLiteral("T%1_0").arg(test);  // geometry and proof questions, always last
        return cols;
    }
    return {};
}

QStringList BuildStatements()
{
    QStringList s;
    s << QStringLiteral("CREATE TABLE user_info ("
                        "UserID %1(20) NOT NULL PRIMARY KEY, "
                        "UserName %1(50), "
                        "Pwd %1(50), "
                        "Department %1(50), "
                        "Class %1(50), "
                        "Ifadmin SMALLINT DEFAULT 0 NOT NULL)")
             .arg(QLatin1String(kText));
    // Every table after user_info holds one score per user and test.
    for (const QString& table : CatalogTables().mid(1)) {
        QString cols = QStringLiteral("Userid %1(20) NOT NULL, Testid %1(50), score DOUBLE PRECISION").arg(QLatin1String(kText));
        for (const QString& c : ExtraColumns(table)) cols += QStringLiteral(", %1 DOUBLE PRECISION").arg(c);
        s << QStringLiteral("CREATE TABLE %1 (%2)").arg(table, cols);
        s << QStringLiteral("CREATE INDEX ix_%1_userid ON %1 (Userid)").arg(table);
    }
    return s;
}

} // namespace

const QStringList& CatalogStatements()
{
    static const QStringList statements = BuildStatements();
    return statements;
}

namespace {

// What a look at the catalog's tables found.
enum class Look { Whole, Missing, Busy, Failed };

// Whether the database is busy: another connection holds a lock this one
// waited for until its time-out (SQLite's SQLITE_BUSY and SQLITE_LOCKED).
bool IsBusy(const QSqlError& e)
{
    const QString code = e.nativeErrorCode();
    return code == QLatin1String("5") || code == QLatin1String("6");
}

// The catalog tables the database holds, in lower case. Under another
// program's exclusive lock SQLite cannot read its table list: that is told
// apart from a missing table (Busy), so that no creation is tried (and
// waited for a second time) on a catalog that may well be whole. The other
// drivers list tables from the server's catalog views, which no table lock
// holds up.
Look LookAtCatalog(const QSqlDatabase& db, QSet<QString>* have, QSqlError* error)
{
    have->clear();
    if (db.driverName() == QLatin1String("QSQLITE")) {
        QSqlQuery q(db);
        const bool ran = q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
        while (ran && q.next()) have->insert(q.value(0).toString().toLower());
        if (!ran || q.lastError().isValid()) {
            *error = q.lastError();
            return IsBusy(*error) ? Look::Busy : Look::Failed;
        }
    } else {
        for (const QString& t : db.tables(QSql::Tables)) have->insert(t.toLower());
    }
    for (const QString& t : CatalogTables())
        if (!have->contains(t)) return Look::Missing;
    return Look::Whole;
}

// The catalog as a warning names it: the SQLite file, or the database and
// its server. An ODBC connection's database name is its connection string,
// which holds the password: it is not written.
QString Where(const QSqlDatabase& db)
{
    if (db.driverName() == QLatin1String("QSQLITE")) return QStringLiteral("the catalog file ") + WrittenVisibly(db.databaseName());
    if (db.driverName() == QLatin1String("QODBC")) return QStringLiteral("the catalog of the ODBC connection");
    const QString host = db.hostName().isEmpty() ? QStringLiteral("the default server") : WrittenVisibly(db.hostName());
    return QStringLiteral("the catalog %1 on %2").arg(WrittenVisibly(db.databaseName()), host);
}

// The driver's cause, as the end of a sentence.
QString Cause(const QSqlError& e)
{
    const QString t = e.text().trimmed();
    return AsSentenceEnd(t.isEmpty() ? QStringLiteral("(no message from the driver)") : WrittenVisibly(t));
}

// Says why a look or a step under the lock failed (`what`: the step up to
// the catalog's name, as "read the table list of"); the wait for another
// program's lock is named as such.
void WarnCatalog(const QSqlDatabase& db, const char* what, const QSqlError& e, qint64 waitedMs)
{
    if (IsBusy(e))
        qCWarning(lcCatalog).noquote()
            << QStringLiteral("Cannot %1 %2, since another program holds the lock of the catalog (gave up after "
                              "waiting %3 ms for it): %4")
                   .arg(QLatin1String(what), Where(db))
                   .arg(waitedMs)
                   .arg(Cause(e));
    else
        qCWarning(lcCatalog).noquote()
            << QStringLiteral("Cannot %1 %2: %3").arg(QLatin1String(what), Where(db), Cause(e));
}

// Runs the CREATE statements of the tables not in `have`; false (cause
// logged) at the first that fails.
bool CreateMissing(const QSqlDatabase& db, QSqlQuery& q, const QSet<QString>& have)
{
    for (const QString& sql : CatalogStatements()) {
        // Each CREATE names its table as the third word; its index follows it.
        const QString table = sql.startsWith(QLatin1String("CREATE TABLE"))
            ? sql.section(QLatin1Char(' '), 2, 2)
            : sql.section(QLatin1Char(' '), 4, 4);
        if (!CatalogTables().contains(table) || have.contains(table)) continue;
        if (!q.exec(sql)) {
            qCWarning(lcCatalog).noquote()
                << QStringLiteral("Cannot create the table %1 in %2: %3").arg(table, Where(db), Cause(q.lastError()));
            return false;
        }
    }
    return true;
}

} // namespace

bool CreateCatalog(QSqlDatabase& db)
{
    // Every exit that fails writes one warning with its cause: the opening
    // that relies on this says nothing of its own.
    if (!db.isOpen()) {
        qCWarning(lcCatalog).noquote()
            << QStringLiteral("Cannot look at the tables of %1: the connection to it is not open.").arg(Where(db));
        return false;
    }
    QSet<QString> have;
    QSqlError error;
    QElapsedTimer clock;
    clock.start();
    // Nearly every opening finds the whole catalog: it takes no write lock,
    // so that a report opened while another program writes (its transaction
    // holding SQLite's write lock) reads at once.
    switch (LookAtCatalog(db, &have, &error)) {
    case Look::Whole:
        return true;
    case Look::Busy:
    case Look::Failed:
        WarnCatalog(db, "read the table list of", error, clock.elapsed());
        return false;
    case Look::Missing:
        break;
    }
    const bool sqlite = db.driverName() == QLatin1String("QSQLITE");
    QSqlQuery q(db);
    // Two programs opening a fresh file at once must not both create it:
    // SQLite takes the write lock up front and the second one waits for it;
    // what is missing is looked up again under the lock.
    clock.restart();
    const bool began = sqlite ? q.exec(QStringLiteral("BEGIN IMMEDIATE")) : db.transaction();
    if (!began) {
        WarnCatalog(db, "begin adding the missing tables to", sqlite ? q.lastError() : db.lastError(), clock.elapsed());
        return false;
    }
    bool made = true;  // false once the cause is written
    switch (LookAtCatalog(db, &have, &error)) {
    case Look::Whole:  // the other program made it meanwhile
        break;
    case Look::Missing:
        made = CreateMissing(db, q, have);
        break;
    case Look::Busy:
    case Look::Failed:
        WarnCatalog(db, "read the table list of", error, clock.elapsed());
        made = false;
        break;
    }
    q.finish();
    const auto rollBack = [&] { return sqlite ? q.exec(QStringLiteral("ROLLBACK")) : db.rollback(); };
    if (!made) {
        // Should the rollback fail too, the caller's closing of the
        // connection discards what is left.
        rollBack();
        return false;
    }
    // A reader of another program keeps SQLite's commit waiting, at most the
    // busy time-out.
    clock.restart();
    if (!(sqlite ? q.exec(QStringLiteral("COMMIT")) : db.commit())) {
        WarnCatalog(db, "commit the new tables to", sqlite ? q.lastError() : db.lastError(), clock.elapsed());
        rollBack();
        return false;
    }
    switch (LookAtCatalog(db, &have, &error)) {
    case Look::Whole:
        return true;
    case Look::Missing: {
        QStringList missing;
        for (const QString& t : CatalogTables())
            if (!have.contains(t)) missing << t;
        qCWarning(lcCatalog).noquote() << QStringLiteral("The tables %1 are still missing from %2 after they were created.")
                                              .arg(missing.join(QStringLiteral(", ")), Where(db));
        return false;
    }
    case Look::Busy:
    case Look::Failed:
        WarnCatalog(db, "read the table list of", error, clock.elapsed());
        return false;
    }
    return false;
}
