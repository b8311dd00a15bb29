#include "teacher/users/user_admin.h"

#include <QLocale>
#include <QLoggingCategory>
#include <QSet>
#include <algorithm>

#include "shell/db.h"
#include "shell/db_catalog.h"
#include "shell/maths/numbers.h"

Q_LOGGING_CATEGORY(lcUsers, "lumidex.users")

namespace {

bool Flag(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return false;
    return v.toBool();
}

// A stored text as it is, with NULL kept apart from empty text.
std::optional<QString> StoredText(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return std::nullopt;
    return v.toString();
}

// The accounts of user_info that meet `where`, each marked with whether the
// signed-in user's listing reaches it; none when a lookup cannot run. Runs on
// the open shared connection (inside a transaction, when one is open).
std::optional<QList<StoredAccount>> LookupAccounts(const QString& where, const QVariantList& params,
                                                   const Actor& actor)
{
    if (!ExecSql(QStringLiteral("SELECT UserID, UserName, Ifadmin FROM user_info WHERE ") + where, params))
        return std::nullopt;
    QList<StoredAccount> accounts;
    for (bool more = Rs().moveFirst(); more && !Rs().eof(); more = Rs().moveNext())
        accounts << StoredAccount{StoredText(Rs().value(QStringLiteral("UserID"))),
                                  StoredText(Rs().value(QStringLiteral("UserName"))),
                                  Flag(Rs().value(QStringLiteral("Ifadmin"))), false};
    if (accounts.isEmpty()) return accounts;

    // The listing's own condition decides the range, so that the database
    // compares the prefix exactly as the listing does.
    const std::optional<Statement> range = RangeCondition(actor.signer, actor.superAdminID);
    if (!range) return accounts;
    QString sql = QStringLiteral("SELECT UserID FROM user_info WHERE ") + where;
    QVariantList rangeParams = params;
    if (!range->sql.isEmpty()) {
        sql += QStringLiteral(" AND ") + range->sql;
        rangeParams << range->params;
    }
    if (!ExecSql(sql, rangeParams)) return std::nullopt;
    QSet<QString> reached;
    for (bool more = Rs().moveFirst(); more && !Rs().eof(); more = Rs().moveNext())
        if (const auto id = StoredText(Rs().value(0))) reached.insert(*id);
    for (StoredAccount& a : accounts) a.inRange = a.userID && reached.contains(*a.userID);
    return accounts;
}

bool MayManageAll(const QList<StoredAccount>& accounts, const Actor& actor)
{
    if (IsSuperAdminName(actor.signer.loginName, actor.superAdminName)) return true;
    return std::all_of(accounts.begin(), accounts.end(),
                       [&](const StoredAccount& a) { return MayManage(a, actor.signer); });
}

// Runs a delete list inside the open transaction; false at the first
// statement that fails. `accountsGone` receives how many user_info rows went
// (-1 when the driver cannot tell).
bool RunList(DeleteList list, const QString& value, int* accountsGone)
{
    for (const QString& table : DeleteTables(list)) {
        if (!ExecSql(DeleteStatement(list, table), {value})) return false;
        if (table == QLatin1String("user_info")) *accountsGone = Rs().rowsAffected();
    }
    return true;
}

// Begins a delete's transaction and looks up the accounts whose `where`
// holds for `value`; when they may not (or need not) be deleted, the
// transaction is rolled back and `out` says why.
std::optional<QList<StoredAccount>> BeginDelete(const QString& where, const QString& value, const Actor& actor,
                                                DeleteOutcome* out)
{
    *out = DeleteOutcome::NotFound;
    // A value with a control character names no stored account.
    if (value.isEmpty() || HasControlOrLoneSurrogate(value)) return std::nullopt;
    *out = DeleteOutcome::Failed;
    // Begun as a writer: beside another program's write it waits, as an
    // edit does, instead of failing at its first DELETE.
    if (!BeginWriteTrans()) return std::nullopt;
    // The check and the whole list are one unit: what was checked is what goes.
    const auto found = LookupAccounts(where, {value}, actor);
    if (found && !found->isEmpty() && MayManageAll(*found, actor)) return found;
    RollbackTrans();
    if (found) *out = found->isEmpty() ? DeleteOutcome::NotFound : DeleteOutcome::Refused;
    return std::nullopt;
}

// Runs the list in the transaction begun before the lookup and ends it: kept
// only when every statement ran and an account went.
DeleteOutcome FinishDelete(DeleteList list, const QString& value)
{
    int gone = -1;
    if (!RunList(list, value, &gone)) {
        // A lost connection is not rolled back here (the database layer says
        // what became of it); only a rollback that was made is reported.
        if (RollbackTrans())
            qCWarning(lcUsers).noquote() << QStringLiteral("A delete statement failed on %1, so the deletion was rolled "
                                                           "back and nothing was deleted.")
                                                .arg(ConnectionWhere());
        return DeleteOutcome::Failed;
    }
    if (gone == 0) {
        RollbackTrans();
        return DeleteOutcome::NotFound;
    }
    // A refused commit ends the transaction itself, with nothing kept.
    return CommitTrans() ? DeleteOutcome::Deleted : DeleteOutcome::Failed;
}

} // namespace

bool IsSuperAdminID(const QString& loginID, const QString& superAdminID)
{
    return !superAdminID.isEmpty() && loginID == superAdminID;
}

bool IsSuperAdminName(const QString& loginName, const QString& superAdminName)
{
    return !superAdminName.isEmpty() && TrimBlanks(loginName) == superAdminName;
}

QString PrefixPattern(const QString& prefix)
{
    QString p;
    for (const QChar ch : prefix) {
        if (ch == QLatin1Char('%') || ch == QLatin1Char('_') || ch == QLatin1Char('!') || ch == QLatin1Char('['))
            p += QLatin1Char('!');
        p += ch;
    }
    return p + QLatin1Char('%');
}

std::optional<Statement> RangeCondition(const Signer& signer, const QString& superAdminID)
{
    if (IsSuperAdminID(signer.loginID, superAdminID) && signer.loginLevel == 2) return Statement{};
    // A prefix with a control character begins no stored ID: the range holds
    // no account (and the value never reaches a statement).
    if ((signer.loginLevel == 1 || signer.loginLevel == 2) && HasControlOrLoneSurrogate(signer.idPrefix))
        return Statement{QStringLiteral("1 = 0"), {}};
    if (signer.loginLevel == 2)
        return Statement{QStringLiteral("Ifadmin <> 2 AND UserID LIKE ? ESCAPE '!'"), {PrefixPattern(signer.idPrefix)}};
    if (signer.loginLevel == 1)
        return Statement{QStringLiteral("Ifadmin = 0 AND UserID LIKE ? ESCAPE '!'"), {PrefixPattern(signer.idPrefix)}};
    return std::nullopt;
}

ListingQuery BuildListingQuery(const QString& qryType, const QString& qryID, const QString& qryName,
                               const QString& qryDepartment, const QString& qryClass, const Signer& signer,
                               const QString& superAdminID)
{
    ListingQuery q;
    QString where;
    QVariantList params;
    if (qryType == QLatin1String("UserID")) {
        where = QStringLiteral("UserID = ?");
        params << TrimBlanks(qryID);
    } else if (qryType == QLatin1String("UserName")) {
        where = QStringLiteral("UserName = ?");
        params << TrimBlanks(qryName);
    } else if (qryType == QLatin1String("Department")) {
        where = QStringLiteral("Department = ?");
        params << TrimBlanks(qryDepartment);
    } else if (qryType == QLatin1String("Class")) {
        where = QStringLiteral("Class = ? AND Department = ?");
        params << TrimBlanks(qryClass) << TrimBlanks(qryDepartment);
    } else {
        q.unknownType = true;
        return q;
    }
    // A criterion with a control character matches no account, on every
    // back end alike, and never reaches the statement.
    if (HasControlOrLoneSurrogate(params)) {
        where = QStringLiteral("1 = 0");
        params.clear();
    }

    const std::optional<Statement> range = RangeCondition(signer, superAdminID);
    if (!range) return q;
    if (!range->sql.isEmpty()) {
        where += QStringLiteral(" AND ") + range->sql;
        params << range->params;
    }
    // In the database's own text order of the IDs: without an order a
    // server lists its rows as they lie, which an edit can change.
    q.statement = Statement{QStringLiteral("SELECT * FROM user_info WHERE ") + where + QStringLiteral(" ORDER BY UserID"),
                            params};
    return q;
}

std::optional<qint32> IdAsInt32(const QString& id)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(id.trimmed(), &ok);
    if (!ok) return std::nullopt;
    return RoundToInt32(v);
}

bool IsOwnAccount(const StoredAccount& account, const Signer& signer)
{
    const QString name = TrimBlanks(signer.loginName);
    const QString id = TrimBlanks(signer.loginID);
    return (!name.isEmpty() && account.userName && *account.userName == name)
           || (!id.isEmpty() && account.userID && *account.userID == id);
}

bool MayManage(const StoredAccount& account, const Signer& signer)
{
    return IsOwnAccount(account, signer) || (!account.admin && account.inRange);
}

EditOutcome SaveUserEdit(const UserBoxes& boxes, const Actor& actor)
{
    const bool admin = TrimBlanks(boxes.ifAdmin) == QStringLiteral("是");
    const QString id = TrimBlanks(boxes.id);
    // Without a database nothing can be looked up: that is a failure, whatever the ID.
    if (!OpenConn()) return EditOutcome::LookupFailed;
    // An ID with a control character names no stored account.
    if (id.isEmpty() || HasControlOrLoneSurrogate(id)) {
        CloseConn();
        return EditOutcome::NotFound;
    }
    const auto found = LookupAccounts(QStringLiteral("UserID = ?"), {id}, actor);
    if (!found) return EditOutcome::LookupFailed;
    if (found->isEmpty()) {
        CloseConn();
        return EditOutcome::NotFound;
    }
    if (!MayManageAll(*found, actor)) return EditOutcome::Refused;

    // Some drivers would store such a value cut at its NUL: it is not stored.
    const std::pair<const char*, const QString*> stored[] = {
        {"name", &boxes.name}, {"password", &boxes.pwd}, {"department", &boxes.department}, {"class", &boxes.cls}};
    for (const auto& [what, text] : stored) {
        if (HasControlOrLoneSurrogate(TrimBlanks(*text))) {
            qCWarning(lcUsers).noquote() << QStringLiteral("The account was not saved in %1: its %2 holds a control "
                                                           "character (U+0000 to U+001F) or a lone surrogate half.")
                                                .arg(ConnectionWhere(), QLatin1String(what));
            CloseConn();
            return EditOutcome::SaveFailed;
        }
    }

    const QString pwd = TrimBlanks(boxes.pwd);
    QVariantList params{id, TrimBlanks(boxes.name)};
    QString sql;
    if (pwd.isEmpty()) {
        sql = QStringLiteral("UPDATE user_info SET UserID = ?, UserName = ?, Department = ?, Class = ?, Ifadmin = ? "
                             "WHERE UserID = ?");
    } else {
        sql = QStringLiteral("UPDATE user_info SET UserID = ?, UserName = ?, Pwd = ?, Department = ?, Class = ?, "
                             "Ifadmin = ? WHERE UserID = ?");
        params << pwd;
    }
    params << TrimBlanks(boxes.department) << TrimBlanks(boxes.cls) << (admin ? 1 : 0) << id;
    const bool ran = ExecSql(sql, params);
    const bool changed = ran && Rs().rowsAffected() != 0;
    if (ran && !changed)
        qCWarning(lcUsers).noquote()
            << QStringLiteral("The account was not saved in %1: the database changed no row.").arg(ConnectionWhere());
    CloseConn();
    return changed ? EditOutcome::Saved : EditOutcome::SaveFailed;
}

QStringList DeleteTables(DeleteList list)
{
    QStringList t;
    switch (list) {
    case DeleteList::Full:
        t << QStringLiteral("user_info") << QStringLiteral("exam_score");
        for (int n : {0, 1, 2, 3, 4, 6}) t << AnalyseTable(n);
        for (int n = 1; n <= 10; ++n) t << ExperimentTable(n);
        t << AnalyseTable(5);
        break;
    case DeleteList::Short:
        t << QStringLiteral("user_info") << QStringLiteral("exam_score");
        for (int n = 0; n <= 5; ++n) t << AnalyseTable(n);
        break;
    case DeleteList::Class:
        t << QStringLiteral("exam_score");
        for (int n = 0; n <= 5; ++n) t << AnalyseTable(n);
        t << QStringLiteral("user_info");
        break;
    }
    return t;
}

QString DeleteStatement(DeleteList list, const QString& table)
{
    // Only names from the catalog's fixed list reach the statement text.
    if (!CatalogTables().contains(table)) return {};
    if (list == DeleteList::Class)
        return QStringLiteral("DELETE FROM %1 WHERE Userid IN (SELECT UserID FROM user_info WHERE Class = ?)").arg(table);
    return QStringLiteral("DELETE FROM %1 WHERE Userid = ?").arg(table);
}

DeleteOutcome DeleteUser(const QString& id, const Actor& actor)
{
    const QString key = TrimBlanks(id);
    // Without a database nothing can be looked up: that is a failure, whatever the ID.
    if (!OpenConn()) return DeleteOutcome::Failed;
    DeleteOutcome out;
    const auto found = BeginDelete(QStringLiteral("UserID = ?"), key, actor, &out);
    if (!found) return out;
    // An administrator's account (the own one, or any for the
    // super-administrator) keeps its paper-exam and experiment rows.
    const bool anyAdmin = std::any_of(found->begin(), found->end(), [](const StoredAccount& a) { return a.admin; });
    const bool super = IsSuperAdminName(actor.signer.loginName, actor.superAdminName);
    return FinishDelete(super || anyAdmin ? DeleteList::Short : DeleteList::Full, key);
}

DeleteOutcome DeleteClassAccounts(const QString& className, const Actor& actor)
{
    const QString cls = TrimBlanks(className);
    if (!OpenConn()) return DeleteOutcome::Failed;
    DeleteOutcome out;
    if (!BeginDelete(QStringLiteral("Class = ?"), cls, actor, &out)) return out;
    return FinishDelete(DeleteList::Class, cls);
}
