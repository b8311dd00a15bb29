#pragma once
// Listing, editing and deleting accounts of user_info, without any window:
// the statements, who may do what, and the database work.
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

// The signed-in user as the rules see it.
struct Signer {
    QString loginID;      // as filled in by the caller, untrimmed
    QString loginName;
    int loginLevel = 0;
    QString idPrefix;     // used untrimmed
};

// The super-administrator tests. A setting left empty names nobody.
bool IsSuperAdminID(const QString& loginID, const QString& superAdminID);
bool IsSuperAdminName(const QString& loginName, const QString& superAdminName);

struct Statement {
    QString sql;
    QVariantList params;
};

struct ListingQuery {
    std::optional<Statement> statement;  // none: nothing is listed
    bool unknownType = false;            // "请选择查询类型！" is due
};

// The listing statement for a query kind and its criteria, within the range
// of accounts the signed-in user may manage, ordered by user ID.
ListingQuery BuildListingQuery(const QString& qryType, const QString& qryID, const QString& qryName,
                               const QString& qryDepartment, const QString& qryClass, const Signer& signer,
                               const QString& superAdminID);

// The condition on user_info that keeps the accounts the signed-in user's
// listing can reach (empty text: every account); none when it reaches nothing.
std::optional<Statement> RangeCondition(const Signer& signer, const QString& superAdminID);

// A LIKE pattern for the IDs that begin with `prefix`: its own % and _ match
// themselves (the statement names '!' as the escape character).
QString PrefixPattern(const QString& prefix);

// A user ID as a 32-bit integer, the way the grids keep it as row data.
std::optional<qint32> IdAsInt32(const QString& id);

// The account stored under an ID, as the edit and the delete see it. A NULL
// in the catalog is kept apart from empty text: it equals nothing.
struct StoredAccount {
    std::optional<QString> userID;
    std::optional<QString> userName;
    bool admin = false;
    bool inRange = false;   // the signed-in user's listing reaches it
};
// The signed-in user's own account: its stored name equals the trimmed
// LoginName or its stored ID the trimmed LoginID; empty sign-in values match
// nothing.
bool IsOwnAccount(const StoredAccount& account, const Signer& signer);
// Whether a user other than the super-administrator may change or delete it:
// the own account, or one that is no administrator's and within range.
bool MayManage(const StoredAccount& account, const Signer& signer);

// Who is signed in and the deployment's super-administrator settings.
struct Actor {
    Signer signer;
    QString superAdminID;
    QString superAdminName;
};

// ---- Editing ----
struct UserBoxes {
    QString id, name, pwd, department, cls, ifAdmin;
};
enum class EditOutcome { LookupFailed, NotFound, Refused, Saved, SaveFailed };
// Saves the boxes into the account whose ID stands in the ID box.
EditOutcome SaveUserEdit(const UserBoxes& boxes, const Actor& actor);

// ---- Deleting ----
enum class DeleteList { Full, Short, Class };
// The tables of a list, in the order their statements run.
QStringList DeleteTables(DeleteList list);
// The statement that deletes a user's (or a class's) rows from one table of the lists.
QString DeleteStatement(DeleteList list, const QString& table);

// Failed: nothing was deleted (every statement of the list ran in one
// transaction that was rolled back). NotFound: no account to delete.
enum class DeleteOutcome { Refused, Failed, Deleted, NotFound };
// Deletes one account with its score rows (the confirmation is asked before).
// The lookup and the deletion are one transaction begun as a writer
// (BeginWriteTrans): beside another program's write both wait, at most the
// time-out, and the deletion is made whole or not at all.
DeleteOutcome DeleteUser(const QString& id, const Actor& actor);
// Deletes every account of a class with its chapter-test rows.
DeleteOutcome DeleteClassAccounts(const QString& className, const Actor& actor);
