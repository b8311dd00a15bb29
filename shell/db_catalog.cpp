#include "shell/db_catalog.h"

#include <QLoggingCategory>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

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

QSet<QString> ExistingTables(const QSqlDatabase& db)
{
    QSet<QString> have;
    for (const QString& t : db.tables(QSql::Tables)) have.insert(t.toLower());
    return have;
}

bool AllPresent(const QSqlDatabase& db)
{
    const QSet<QString> have = ExistingTables(db);
    for (const QString& t : CatalogTables())
        if (!have.contains(t)) return false;
    return true;
}

} // namespace

bool CreateCatalog(QSqlDatabase& db)
{
    if (!db.isOpen()) return false;
    // Nearly every opening finds the whole catalog: it takes no lock, so
    // that a report opened while another program writes (its transaction
    // holding SQLite's write lock) reads at once.
    if (AllPresent(db)) return true;
    const bool sqlite = db.driverName() == QLatin1String("QSQLITE");
    QSqlQuery q(db);
    // Two programs opening a fresh file at once must not both create it:
    // SQLite takes the write lock up front and the second one waits for it;
    // what is missing is looked up again under the lock.
    const bool began = sqlite ? q.exec(QStringLiteral("BEGIN IMMEDIATE")) : db.transaction();
    if (!began) {
        qCWarning(lcCatalog).noquote() << "cannot start creating the catalog:" << (sqlite ? q.lastError() : db.lastError()).text();
        return false;
    }
    const QSet<QString> have = ExistingTables(db);
    const QStringList& names = CatalogTables();
    const QStringList& statements = CatalogStatements();
    bool ok = true;
    for (const QString& sql : statements) {
        // Each CREATE names its table as the third word; its index follows it.
        const QString table = sql.startsWith(QLatin1String("CREATE TABLE"))
            ? sql.section(QLatin1Char(' '), 2, 2)
            : sql.section(QLatin1Char(' '), 4, 4);
        if (!names.contains(table) || have.contains(table)) continue;
        if (!q.exec(sql)) {
            qCWarning(lcCatalog).noquote() << "cannot create table" << table << ":" << q.lastError().text();
            ok = false;
            break;
        }
    }
    q.finish();
    if (sqlite) {
        ok = q.exec(ok ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK")) && ok;
    } else {
        ok = (ok ? db.commit() : (db.rollback(), false));
    }
    return ok && AllPresent(db);
}
