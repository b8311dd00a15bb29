#include "teacher/users/user_admin.h"

#include <QLocale>

#include "shell/db.h"
#include "shell/db_catalog.h"
#include "shell/numbers.h"

namespace {

bool Flag(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return false;
    return v.toBool();
}

QString Text(const QVariant& v)
{
    return v.isValid() && !v.isNull() ? TrimBlanks(v.toString()) : QString();
}

// The account stored under an ID; nullopt inside when there is none, and an
// empty outer optional when the lookup cannot run.
std::optional<std::optional<StoredAccount>> LookupAccount(const QString& id)
{
    if (!OpenRs(QStringLiteral("SELECT UserID, UserName, Ifadmin FROM user_info WHERE UserID = ?"), {id}))
        return std::nullopt;
    if (!Rs().moveFirst()) return std::optional<StoredAccount>();
    return std::optional<StoredAccount>(
        StoredAccount{Rs().value(QStringLiteral("UserID")).toString(), Rs().value(QStringLiteral("UserName")).toString(),
                      Flag(Rs().value(QStringLiteral("Ifadmin")))});
}

bool RunList(DeleteList list, const QString& value)
{
    const QStringList tables = DeleteTables(list);
    for (int i = 0; i + 1 < tables.size(); ++i) ExecSql(DeleteStatement(list, tables[i]), {value});
    return ExecSql(DeleteStatement(list, tables.last()), {value});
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

    if (IsSuperAdminID(signer.loginID, superAdminID) && signer.loginLevel == 2) {
        // every matching account
    } else if (signer.loginLevel == 2) {
        where += QStringLiteral(" AND Ifadmin <> 2 AND UserID LIKE ? ESCAPE '!'");
        params << PrefixPattern(signer.idPrefix);
    } else if (signer.loginLevel == 1) {
        where += QStringLiteral(" AND Ifadmin = 0 AND UserID LIKE ? ESCAPE '!'");
        params << PrefixPattern(signer.idPrefix);
    } else {
        return q;
    }
    q.statement = Statement{QStringLiteral("SELECT * FROM user_info WHERE ") + where, params};
    return q;
}

std::optional<qint32> IdAsInt32(const QString& id)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(id.trimmed(), &ok);
    if (!ok) return std::nullopt;
    return RoundToInt32(v);
}

bool MayManage(const StoredAccount& account, const QString& loginName, const QString& loginID)
{
    if (!account.admin) return true;
    return account.userName == TrimBlanks(loginName) || account.userID == TrimBlanks(loginID);
}

EditOutcome SaveUserEdit(const UserBoxes& boxes, const QString& loginName, const QString& loginID,
                         const QString& superAdminName)
{
    const bool admin = TrimBlanks(boxes.ifAdmin) == QStringLiteral("是");
    const QString id = TrimBlanks(boxes.id);
    OpenConn();
    const auto found = LookupAccount(id);
    if (!found) return EditOutcome::LookupFailed;
    if (!*found) {
        CloseConn();
        return EditOutcome::NotFound;
    }
    const StoredAccount& account = **found;
    if (!IsSuperAdminName(loginName, superAdminName) && !MayManage(account, loginName, loginID))
        return EditOutcome::Refused;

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
    params << TrimBlanks(boxes.department) << TrimBlanks(boxes.cls) << (admin ? 1 : 0) << account.userID;
    const bool ok = ExecSql(sql, params) && Rs().rowsAffected() != 0;
    CloseConn();
    return ok ? EditOutcome::Saved : EditOutcome::SaveFailed;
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

DeleteOutcome DeleteUser(const QString& id, const QString& loginName, const QString& loginID,
                         const QString& superAdminName)
{
    const QString key = TrimBlanks(id);
    OpenConn();
    DeleteList list = DeleteList::Short;
    if (!IsSuperAdminName(loginName, superAdminName)) {
        const auto found = LookupAccount(key);
        if (!found) return DeleteOutcome::LookupFailed;
        if (!*found || !(*found)->admin) list = DeleteList::Full;
        else if (MayManage(**found, loginName, loginID)) list = DeleteList::Short;
        else return DeleteOutcome::Refused;
    }
    return RunList(list, key) ? DeleteOutcome::Deleted : DeleteOutcome::Failed;
}

DeleteOutcome DeleteClassAccounts(const QString& className, const QString& loginName, const QString& loginID,
                                  const QString& superAdminName)
{
    const QString cls = TrimBlanks(className);
    OpenConn();
    if (!IsSuperAdminName(loginName, superAdminName)) {
        if (!OpenRs(QStringLiteral("SELECT UserID, UserName, Ifadmin FROM user_info WHERE Class = ? AND Ifadmin <> 0"),
                    {cls}))
            return DeleteOutcome::LookupFailed;
        for (bool more = Rs().moveFirst(); more && !Rs().eof(); more = Rs().moveNext()) {
            const StoredAccount a{Rs().value(QStringLiteral("UserID")).toString(),
                                  Rs().value(QStringLiteral("UserName")).toString(), true};
            if (!MayManage(a, loginName, loginID)) return DeleteOutcome::Refused;
        }
    }
    return RunList(DeleteList::Class, cls) ? DeleteOutcome::Deleted : DeleteOutcome::Failed;
}
