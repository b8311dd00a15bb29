/*
 * Drives the account list window as a user would, by clicks, typed text and buttons, then checks
 * the grid, the text boxes, the recorded messages and the catalog's rows. A test first chooses a
 * back end through the settings file, fills the catalog with the accounts below, signs a user in
 * and opens the window; some rows skip the window and call the edit and delete functions directly.
 * The window gets its input from global variables (the login values and the Qry values), so these
 * must be set before it is shown. The connection is shared too, so the helpers close it when the
 * settings change, and each test row ends with the window closed and the connection dropped.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include "shell/db.h"
#include "shell/db_catalog.h"
#include "shell/session.h"
#include "shell/ui/msgbox.h"
#include "dbkit.h"
#include "testkit.h"
#include "teacher/users/export.h"
#include "teacher/users/flexgrid.h"
#include "teacher/users/frminfolist.h"
#include "teacher/users/user_admin.h"

namespace {

// useBackend() writes this ID and the name below into the settings as the super-administrator. An
// account with the same ID and name is in kAccounts, so the super-administrator also shows up in
// the list of 数学系.
const QString kSuperID = "900001";
const QString kSuperName = "超级管理员";
// The text expected when an edit, a delete or the delete of a class is refused because it touches
// another administrator's account.
const QString kRefusal = "只有超级管理员才能修改其他管理员信息！";

// One row of user_info. The entries of kAccounts are filled by position, so the order of the
// fields must match theirs; resetData() binds them in the same order to its INSERT.
struct Account {
    QString id;
    QVariant name;   // a null QString: NULL in the catalog
    QString pwd, department, cls;
    // 1 for an administrator, 0 for a plain account. The grid shows it as √ or ×, the box as 是 or
    // 否.
    int admin;
};

// Inserted out of ID order: the list shows them by ID. The IDs are digits,
// which every back end (SQLite, PostgreSQL with any collation, SQL Server)
// sorts alike.
const QList<Account> kAccounts = {
    {"060101", "张三", "p1", "数学系", "06级1班", 0},
    {"060102", "李四", "p2", "数学系", "06级1班", 1},
    {"0012", "O'Brien%", "p3", "数学系", "06级2班", 0},
    {"070101", "赵六", "p4", "物理系", "07级1班", 0},
    {"900001", "超级管理员", "p5", "数学系", "管理", 1},
    {"060103", QVariant(QMetaType::fromType<QString>()), "p6", "化学系", "06级9班", 1},
    {"060104", "", "p7", "化学系", "06级9班", 1},
    {"060900", "教师甲", "p8", "化学系", "教师", 1},
    {"070900", "管理员乙", "p9", "化学系", "教师", 1},
};

// The values of a sign-in, filled by position in the constants below and copied to the globals by
// SignIn(). Tests copy a constant and change the level, the prefix or the ID to get a variant.
struct User {
    QString id, name;
    int level;
    QString prefix;
};
const User kSuper{kSuperID, kSuperName, 2, ""};
// At level 1, with an administrator's account of its own in 化学系. The lists of 数学系 therefore hold
// no account that is this user's own.
const User kTeacher{"060900", "教师甲", 1, "06"};
// The same person as account 060102, which is listed under 数学系. This is the user for the cases
// where an administrator changes or deletes the own account.
const User kAdmin2{"060102", "李四", 2, "06"};
// Level 2 like kAdmin2, but its own account 070900 lies in another department and outside its own
// prefix 06. For this user 060102 is somebody else's administrator account.
const User kOtherAdmin{"070900", "管理员乙", 2, "06"};

// Sets the sign-in globals directly, with no login window and no look-up in the catalog, so a test
// can also sign in an ID that has no account. Call it before open(): the window decides from these
// values what it lists and whether the password box is enabled.
void SignIn(const User& u)
{
    LoginID = u.id;
    LoginName = u.name;
    LoginLevel = int16_t(u.level);
    IDPrefix = u.prefix;
}

// Counts an account's rows in a table by turning the delete statement for it into a query: "DELETE
// FROM exam_score WHERE Userid = ?" becomes "SELECT COUNT(*) FROM exam_score WHERE Userid = ?".
// The Short form is used for every table, whether or not the short list contains it, because just
// its condition on one ID is wanted. The result is -1 when the query cannot be run, which matches
// neither the 0 nor the 1 the tests expect.
int Count(const QString& table, const QString& id)
{
    const QString sql = DeleteStatement(DeleteList::Short, table).replace("DELETE FROM", "SELECT COUNT(*) FROM");
    OpenConn();
    if (!OpenRs(sql, {id}) || !Rs().moveFirst()) return -1;
    return Rs().value(0).toInt();
}

// Reads one column of an account straight from the catalog, past the window. An invalid QVariant
// comes back when the query fails or no such account exists; its toString() is empty, so a test
// that compares texts must know that the account is there.
QVariant Stored(const QString& id, const char* field)
{
    OpenConn();
    if (!OpenRs("SELECT * FROM user_info WHERE UserID = ?", {id}) || !Rs().moveFirst()) return {};
    return Rs().value(QLatin1String(field));
}

// The account as resetData() inserted it, for comparing with what is stored after a refused edit.
// An unknown ID gives empty fields and admin 0.
Account AccountById(const QString& id)
{
    for (const Account& a : kAccounts)
        if (a.id == id) return a;
    return {};
}

// The IDs shown in the grid, from top to bottom. Row 0 is the header and row 1 an empty row, so
// accounts start at row 2 and entry i of the result stands in row i + 2; the tests use that offset
// in both directions. A grid of two rows gives an empty list.
QStringList ListedIds(FlexGrid* g)
{
    QStringList ids;
    for (int r = 2; r < g->Rows(); ++r) ids << g->TextMatrix(r, 1);
    return ids;
}

// The accounts of 数学系, in the order of their IDs.
const QStringList kMathsIds{"0012", "060101", "060102", "900001"};

// resetData() empties the catalog before it fills it, so the PostgreSQL runs work in a database
// named after this test.
const QString kPgDatabase = "lumidex_tst_frminfolist";

} // namespace

// initTestCase() calls this once before a window is opened; registeredByName() then asks for the
// window by its name.
void RegisterUsersWindows();

// Qt Test runs the private slots: initTestCase() once, then init(), the test and cleanup() for
// every data row, which come from the slot ending in _data. The functions above the slots are
// helpers and are not run by themselves. A failed QVERIFY or QCOMPARE in a helper leaves that
// helper alone, so a caller that cannot go on has to ask QTest::currentTestFailed().
class TstFrmInfoList : public QObject {
    Q_OBJECT
    QTemporaryDir home_;

    // Path of the settings file in the temporary home. useBackend() rewrites it, and the tests of
    // unusable settings break it and call useBackend() to repair it.
    QString ini_;
    // The back end chosen last. cleanup() needs it to drop the triggers and tables that a test
    // made there.
    QString backend_ = "sqlite";

    // Points the settings at a back end, with any further settings given;
    // false when it is not available here.
    bool useBackend(const QString& backend, const QMap<QString, QString>& more = {})
    {
        // Closed first, so that no connection made with the earlier settings outlives them.
        CloseConn();
        backend_ = backend;
        // Takes away a password set from outside or for an earlier row, so that it cannot reach
        // this back end. PostgreSQL gets the test password further down.
        qunsetenv("LUMIDEX_DB_PASSWORD");
        QMap<QString, QString> v = TestDbSettings(backend, backend == "sqlite" ? QString("tst_users") : kPgDatabase);
        v.insert("Admin/SuperAdminID", kSuperID);
        v.insert("Admin/SuperAdminName", kSuperName);
        // Inserted last, so a setting given by the caller replaces the default of the same key, as
        // a test does with Database/Timeout to shorten or lengthen the wait for a lock.
        v.insert(more);
        WriteSettingsFile(ini_, v);
        // SQLite needs no server, so it counts as available without a connection being tried;
        // resetData() or OpenConn() opens the file later.
        if (backend == "sqlite") return true;
        // Settings without a driver mean that the back end cannot be used here. The callers then
        // skip the row and do not fail it.
        if (!v.contains("Database/Driver")) return false;
        UseTestPgPassword();
        return OpenCatalog();
    }

    // Puts the catalog of the current back end into the state the tests start from: the nine
    // accounts, and for each of them one row in each further catalog table. That is why Count() is
    // expected to be 1 wherever nothing was deleted. Call it after useBackend(), which changes the
    // back end but leaves its data alone.
    void resetData()
    {
        CloseConn();
        QVERIFY(OpenConn());
        // Clearing and filling are one transaction, so a failure halfway does not leave a
        // half-filled catalog committed, and there is one commit for all the INSERTs.
        QVERIFY(BeginTrans());
        QVERIFY(ClearCatalog());
        for (const Account& a : kAccounts) {
            QVERIFY(ExecSql("INSERT INTO user_info (UserID, UserName, Pwd, Department, Class, Ifadmin) "
                            "VALUES (?, ?, ?, ?, ?, ?)",
                            {a.id, a.name, a.pwd, a.department, a.cls, a.admin}));
            // The first catalog table is user_info, filled just above with its own columns. For
            // the others the delete statement is rewritten: "DELETE FROM exam_score WHERE Userid =
            // ?" becomes "INSERT INTO exam_score (Userid, Testid, score) VALUES (?, ?, ?)". Both
            // replacements depend on the exact wording of DeleteStatement(); if that changes, the
            // INSERT fails here.
            for (const QString& t : CatalogTables().mid(1))
                QVERIFY(ExecSql(DeleteStatement(DeleteList::Short, t)
                                    .replace("DELETE FROM", "INSERT INTO")
                                    .replace(" WHERE Userid = ?", " (Userid, Testid, score) VALUES (?, ?, ?)"),
                                {a.id, "t", 80}));
        }
        QVERIFY(CommitTrans());
        // The test begins without an open connection, so what it runs next connects with the
        // settings in force.
        CloseConn();
    }

    // Shows the window for one query. The criterion goes into the ID, the name and the class
    // alike, and the type decides which of them counts. The department falls back to the
    // criterion, so open("Department", "数学系") is enough, while a class query passes both:
    // open("Class", "06级1班", "数学系").
    FrmInfoList* open(const QString& type, const QString& criterion = {}, const QString& department = {})
    {
        // A window left from an earlier query is closed and its pending events are handled first,
        // so that the new one is loaded with the values set below and not shown again with its old
        // list.
        if (IsFormLoaded<FrmInfoList>()) {
            LoadForm<FrmInfoList>()->close();
            Settle();
        }
        QryType = type;
        QryID = QryName = QryClass = criterion;
        QryDepartment = department.isEmpty() ? criterion : department;
        return ShowForm<FrmInfoList>();
    }

    // The department's list as the super-administrator sees it, its first
    // account (060101) clicked into the boxes and its class box changed to
    // 06级3班.
    void openFirstAccountEdited(FrmInfoList** w)
    {
        // init() filled SQLite alone, so the back end chosen since then is filled here, before the
        // window reads it.
        resetData();
        SignIn(kSuper);
        *w = open("Department", "数学系");
        // The click overwrites the boxes, so the class can be changed only after it. The catalog
        // still holds 06级1班, which is what the tests of failing edits look for at the end.
        clickAccount(*w, "060101");
        (*w)->TxtClass->setText("06级3班");
    }

    // Clicks a grid cell with a real mouse event, which needs the window on screen. The column
    // does not matter for the outcome: after a click the current column is 6 again, as
    // clickFillsBoxes() checks, so just the row is compared here.
    static void click(FrmInfoList* w, int row, int col = 3)
    {
        QVERIFY(Exposed(w));
        FlexGrid* g = w->GrdTBL;
        // Brings the cell into view. The rectangle of a cell scrolled out of sight lies outside
        // the viewport, and the click would miss it.
        g->scrollToItem(g->item(row, col));
        // The event goes to the viewport because visualItemRect() gives viewport coordinates; sent
        // to the grid itself the point would be off by the frame.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(row, col)).center());
        QCOMPARE(g->Row(), row);
    }

    // Clicks the row of a listed account; its ID lands in the ID box.
    static void clickAccount(FrmInfoList* w, const QString& id)
    {
        // indexOf() gives -1 for an ID that is not listed, which makes row 1, the empty row. The
        // check for at least 2 catches that and names the ID.
        const int row = ListedIds(w->GrdTBL).indexOf(id) + 2;
        QVERIFY2(row >= 2, qPrintable(id));
        click(w, row);
        // A failed check in click() returned from click() only; without this line the comparison
        // below would add a second, misleading failure.
        if (QTest::currentTestFailed()) return;
        QCOMPARE(w->TxtID->text(), id);
    }

private slots:
    // Runs once before all tests. The temporary home must be in place before anything reads the
    // settings. The PostgreSQL database is made just when a test server is configured; if that
    // then fails, Qt Test runs none of the tests, whereas without a server the PostgreSQL rows are
    // skipped one by one.
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        ini_ = UseTestHome(home_);
        RegisterUsersWindows();
        if (HaveTestPg()) QVERIFY2(EnsureTestPgDatabase(kPgDatabase), "cannot reach the PostgreSQL test server");
    }
    // Every row starts on SQLite with fresh accounts. Tests with a back end column call
    // useBackend() and resetData() again for theirs.
    void init()
    {
        QVERIFY(useBackend("sqlite"));
        resetData();
    }
    // Runs after every row, also after a failed or skipped one.
    // deleteFailingHalfwayDeletesNothing() calls it in the middle as well, to get rid of its
    // trigger.
    void cleanup()
    {
        // The window goes first, so that it no longer uses the catalog while the triggers and
        // tables are dropped.
        if (IsFormLoaded<FrmInfoList>()) LoadForm<FrmInfoList>()->close();
        Settle();
        // A trigger or table a test left behind must not reach the next one.
        if (OpenConn()) DropTestDdl(backend_);
        CloseConn();
    }

    // The signer picks a user in listing(), and the prefix column replaces that user's own prefix.
    // Two kinds of empty result are told apart: an empty list is a query that ran and matched
    // nothing, "-" is a query that was not made, which leaves the grid as it was created.
    void listing_data()
    {
        QTest::addColumn<QString>("signer");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("criterion");
        QTest::addColumn<QString>("department");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QStringList>("ids");   // empty list + "-": nothing listed at all
        QTest::addColumn<bool>("typeMessage");
        const QStringList none{"-"};
        QTest::newRow("super, department") << "super" << "Department" << "数学系" << "" << ""
                                           << kMathsIds << false;
        QTest::newRow("super, class in department") << "super" << "Class" << "06级1班" << "数学系" << ""
                                                    << QStringList{"060101", "060102"} << false;
        // The class exists, but in 数学系. Class and department have to match together, so nothing is
        // listed.
        QTest::newRow("super, class in other department") << "super" << "Class" << "06级1班" << "物理系" << ""
                                                          << QStringList{} << false;
        // Of the four accounts of 数学系 the prefix 06 drops 0012 and 900001. Account 060102 is an
        // administrator and stays, because level 2 sees administrators too.
        QTest::newRow("level 2 by prefix, admins too") << "admin" << "Department" << "数学系" << "" << "06"
                                                       << QStringList{"060101", "060102"} << false;
        QTest::newRow("level 2, empty prefix") << "admin" << "Department" << "数学系" << "" << ""
                                               << kMathsIds << false;
        // The same query and prefix as for level 2, but 060102 is left out as an administrator, so
        // one account remains.
        QTest::newRow("level 1: no administrators") << "teacher" << "Department" << "数学系" << "" << "06"
                                                    << QStringList{"060101"} << false;
        QTest::newRow("super ID at level 1") << "super1" << "Department" << "数学系" << "" << "06"
                                             << QStringList{"060101"} << false;
        // Taken as a LIKE pattern, "0_" would match 060101 and the other IDs that start with 0. As
        // plain text it is the start of none of them. The row below does the same for "%", which
        // as a pattern would match everything.
        QTest::newRow("prefix wildcard is data") << "admin" << "Department" << "数学系" << "" << "0_"
                                                 << QStringList{} << false;
        QTest::newRow("prefix percent is data") << "admin" << "Department" << "数学系" << "" << "%"
                                                << QStringList{} << false;
        QTest::newRow("id trimmed") << "super" << "UserID" << " 0012 " << "" << "" << QStringList{"0012"} << false;
        // The quote would end an SQL string literal and the percent sign is a wildcard, so both
        // must reach the query as data. The next row shows that the whole name must match: "O'"
        // does not find "O'Brien%".
        QTest::newRow("name with quote and percent") << "super" << "UserName" << "O'Brien%" << "" << ""
                                                     << QStringList{"0012"} << false;
        QTest::newRow("no such name") << "super" << "UserName" << "O'" << "" << "" << QStringList{} << false;
        // Level 0 lists nothing and says nothing. The rows below also list nothing, but bring up
        // the message about the query type, which must match exactly, case and blanks included.
        QTest::newRow("level 0") << "level0" << "Department" << "数学系" << "" << "" << none << false;
        QTest::newRow("type in lower case") << "super" << "userid" << "0012" << "" << "" << none << true;
        QTest::newRow("type with blank") << "super" << "Class " << "06级1班" << "数学系" << "" << none << true;
        QTest::newRow("empty type") << "super" << "" << "" << "" << "" << none << true;
    }
    void listing()
    {
        QFETCH(QString, signer);
        QFETCH(QString, type);
        QFETCH(QString, criterion);
        QFETCH(QString, department);
        QFETCH(QString, prefix);
        QFETCH(QStringList, ids);
        QFETCH(bool, typeMessage);
        // "super1" and "level0" also end up as kSuper and get their level changed below. "admin"
        // is the administrator without an account in 数学系, so no listed account is the signer's
        // own.
        User u = signer == "teacher" ? kTeacher : signer == "admin" ? kOtherAdmin : kSuper;
        if (signer == "super1") u.level = 1;
        if (signer == "level0") u.level = 0;
        u.prefix = prefix;
        SignIn(u);
        // Set up before the window opens, because the message about the type comes while it is
        // being shown.
        MsgRecorder msgs;
        FrmInfoList* w = open(type, criterion, department);
        FlexGrid* g = w->GrdTBL;
        // What the list has to say comes once it is on screen.
        QVERIFY(Exposed(w));
        Settle();
        QCOMPARE(msgs.texts(), typeMessage ? QStringList{"请选择查询类型！"} : QStringList{});
        if (typeMessage) QCOMPARE(msgs.records[0].title, ApplicationTitle());
        // Where no query was made, the grid still has its first size of two by two, without header
        // texts, and its current cell is 1, 1.
        if (ids == QStringList{"-"}) {
            QCOMPARE(g->Rows(), 2);
            QCOMPARE(g->Cols(), 2);
            QCOMPARE(g->TextMatrix(0, 1), QString());
            QCOMPARE(g->Row(), 1);
            QCOMPARE(g->Col(), 1);
            return;
        }
        QCOMPARE(g->Cols(), 7);
        QCOMPARE(ListedIds(g), ids);
        // After a query the current row is the last one: four accounts make 6 rows, so row 5. With
        // no account found it is the header, row 0, which deleteWithHeaderCurrentLeavesGrid()
        // builds on.
        QCOMPARE(g->Row(), ids.isEmpty() ? 0 : g->Rows() - 1);
        QCOMPARE(g->Col(), 6);
    }

    // The list shows the accounts in the order of their IDs on every back
    // end, also after an edit has moved a row within its table (PostgreSQL
    // writes a changed row anew, after the others).
    void listedInIdOrder_data()
    {
        QTest::addColumn<QString>("backend");
        for (const char* backend : {"sqlite", "qpsql", "qodbc"}) QTest::newRow(backend) << QString(backend);
    }
    void listedInIdOrder()
    {
        QFETCH(QString, backend);
        if (!useBackend(backend)) QSKIP("no PostgreSQL test server (scripts/services.sh)");
        resetData();
        const Actor super{Signer{kSuperID, kSuperName, 2, ""}, kSuperID, kSuperName};
        // 060101 is second of four by ID. If the list followed the order in the table, PostgreSQL
        // would show it elsewhere after this edit. The empty password leaves the stored one as it
        // is.
        QCOMPARE(SaveUserEdit({"060101", "张三", "", "数学系", "06级3班", "否"}, super), EditOutcome::Saved);
        SignIn(kSuper);
        FrmInfoList* w = open("Department", "数学系");
        QCOMPARE(ListedIds(w->GrdTBL), kMathsIds);
    }

    // Goes through the grid cell by cell. By ID the accounts stand in this order: 0012 in row 2,
    // 060101 in row 3, 060102 in row 4 and 900001 in row 5, and the row numbers below rest on
    // that.
    void gridShowsAccounts()
    {
        SignIn(kSuper);
        FrmInfoList* w = open("Department", "数学系");
        FlexGrid* g = w->GrdTBL;
        const QStringList header{"", "学号", "密码", "姓名", "系别", "班级", "是否管理员"};
        const int widths[] = {200, 1800, 1800, 1800, 1800, 1800, 1800};
        for (int c = 0; c < 7; ++c) {
            QCOMPARE(g->TextMatrix(0, c), header[c]);
            QCOMPARE(g->ColWidth(c), widths[c]);
            QCOMPARE(g->TextMatrix(1, c), QString());
        }
        QCOMPARE(ListedIds(g), kMathsIds);
        QCOMPARE(g->TextMatrix(2, 3), QString("O'Brien%"));
        QCOMPARE(g->TextMatrix(2, 4), QString("数学系"));
        QCOMPARE(g->TextMatrix(2, 5), QString("06级2班"));
        QCOMPARE(g->TextMatrix(3, 3), QString("张三"));
        // 060101 has admin 0 and shows ×; 060102 in the next row has 1 and shows √.
        QCOMPARE(g->TextMatrix(3, 6), QString("×"));
        QCOMPARE(g->TextMatrix(4, 6), QString("√"));
        for (int r = 2; r < g->Rows(); ++r) {
            QCOMPARE(g->TextMatrix(r, 2), QString());   // no password shown
            QCOMPARE(g->TextMatrix(r, 0), QString());
            QVERIFY(g->item(r, 3)->textAlignment() & Qt::AlignHCenter);
        }
        // The row's data is the ID read as a number, so leading zeros are lost: "0012" gives 12
        // and "060101" gives 60101. The text in column 1 keeps them.
        QCOMPARE(g->RowData(2), qint64(12));
        QCOMPARE(g->RowData(3), qint64(60101));
        QVERIFY(g->item(0, 1)->textAlignment() & Qt::AlignHCenter);
        QCOMPARE(w->TxtPWD->text(), QString());
        Shot(w, "frminfolist");
    }

    // A password being typed is masked on screen.
    void typedPasswordIsMasked()
    {
        SignIn(kSuper);
        FrmInfoList* w = open("Department", "数学系");
        click(w, 3);
        QTest::keyClicks(w->TxtPWD, "s3cret");
        // text() returns what was typed and displayText() what is drawn, so the first must hold
        // the password and the second must not. Six typed characters give six mask characters.
        QCOMPARE(w->TxtPWD->text(), QString("s3cret"));
        QCOMPARE(w->TxtPWD->echoMode(), QLineEdit::Password);
        QVERIFY(!w->TxtPWD->displayText().contains("s3cret"));
        QCOMPARE(w->TxtPWD->displayText().size(), 6);
        Shot(w, "frminfolist_password");
    }

    // The box is enabled by the signed-in ID alone, compared exactly with the one in the settings.
    // The level and the query type make no difference, and "900001 " with a blank at the end does
    // not count as the super-administrator.
    void passwordBox_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("super") << kSuperID << 2 << "Department" << true;
        QTest::newRow("super ID at level 1") << kSuperID << 1 << "Department" << true;
        QTest::newRow("super ID, unknown type") << kSuperID << 2 << "x" << true;
        QTest::newRow("super ID, level 0") << kSuperID << 0 << "Department" << true;
        QTest::newRow("other ID at level 2") << "060102" << 2 << "Department" << false;
        QTest::newRow("super ID with a blank") << kSuperID + " " << 2 << "Department" << false;
        QTest::newRow("empty ID") << "" << 2 << "Department" << false;
    }
    void passwordBox()
    {
        QFETCH(QString, id);
        QFETCH(int, level);
        QFETCH(QString, type);
        QFETCH(bool, enabled);
        // The name is not the super-administrator's, so the ID alone can enable the box.
        SignIn({id, "某人", level, "06"});
        // Takes the message that the unknown type "x" brings up; its text is checked in listing()
        // and not here.
        MsgRecorder msgs;
        FrmInfoList* w = open(type, "数学系");
        QCOMPARE(w->TxtPWD->isEnabled(), enabled);
    }

    void clickFillsBoxes()
    {
        SignIn(kSuper);
        FrmInfoList* w = open("Department", "数学系");
        clickAccount(w, "060102");
        QCOMPARE(w->TxtName->text(), QString("李四"));
        // The stored password "p2" is not put into the box, just as the grid leaves its column
        // empty. On saving, an empty box means that the password stays.
        QCOMPARE(w->TxtPWD->text(), QString());
        QCOMPARE(w->TxtDepartment->text(), QString("数学系"));
        QCOMPARE(w->TxtClass->text(), QString("06级1班"));
        QCOMPARE(w->TxtIf->text(), QString("是"));
        QCOMPARE(w->GrdTBL->Col(), 6);
        // Clicking the empty row clears the boxes left from 060102, except that the administrator
        // box falls back to 否.
        click(w, 1, 2);
        for (QLineEdit* b : {w->TxtID, w->TxtName, w->TxtPWD, w->TxtDepartment, w->TxtClass})
            QCOMPARE(b->text(), QString());
        QCOMPARE(w->TxtIf->text(), QString("否"));
        QCOMPARE(w->GrdTBL->Col(), 6);
    }

    // One edit per row: who signs in, which ID is typed, the new class, flag and password, the
    // expected message, and whether the catalog changes. An empty message means that the window
    // stays silent.
    void modify_data()
    {
        QTest::addColumn<QString>("signer");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("ifAdmin");
        QTest::addColumn<QString>("pwd");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("saved");
        const QString ok = "修改信息成功！";
        QTest::newRow("level 1, plain account") << "teacher" << "060101" << "06级3班" << "否" << "" << ok << true;
        QTest::newRow("flag yes with blank") << "teacher" << "060101" << "06级3班" << "是 " << "" << ok << true;
        // Whatever is not 是 after trimming counts as no. The edit succeeds, and 060102 is stored
        // with flag 0 although it was an administrator.
        QTest::newRow("flag in English") << "super" << "060102" << "06级3班" << "yes" << "" << ok << true;
        QTest::newRow("other admin refused") << "teacher" << "060102" << "06级3班" << "是" << "" << kRefusal << false;
        QTest::newRow("own admin account by ID") << "admin2" << "060102" << "06级3班" << "是" << "" << ok << true;
        // modify() gives this signer the ID 069999, which no account has. The name 李四 is then the
        // one thing that makes 060102 the user's own account.
        QTest::newRow("own admin account by name") << "admin2name" << "060102" << "06级3班" << "是" << "" << ok
                                                   << true;
        // Quote and percent sign must be stored exactly as typed, which modify() checks by reading
        // the password back.
        QTest::newRow("super sets a password") << "super" << "060102" << "06级1班" << "是" << "n'ew%" << ok << true;
        // An ID that names no account is passed over without a message and without a change; the
        // same goes for "123" below.
        QTest::newRow("empty ID") << "super" << "" << "x" << "否" << "" << "" << false;
        QTest::newRow("unknown ID") << "super" << "123" << "x" << "否" << "" << "" << false;
    }
    void modify()
    {
        QFETCH(QString, signer);
        QFETCH(QString, id);
        QFETCH(QString, cls);
        QFETCH(QString, ifAdmin);
        QFETCH(QString, pwd);
        QFETCH(QString, message);
        QFETCH(bool, saved);
        User u = signer == "teacher" ? kTeacher : signer.startsWith("admin2") ? kAdmin2 : kSuper;
        if (signer == "admin2name") u.id = "069999";
        SignIn(u);
        FrmInfoList* w = open("Department", "数学系");
        // An ID that is not listed gives row 1 and is not clicked. That happens for 060102 with
        // the level 1 signer, whose list has no administrators, so the ID reaches the window
        // through the box alone.
        const int row = ListedIds(w->GrdTBL).indexOf(id) + 2;
        if (row >= 2) click(w, row);
        const QString listedName = w->GrdTBL->TextMatrix(row, 3);
        const QString oldName = Stored(id, "UserName").toString();
        // The boxes are filled after the click, which would overwrite them. The blanks around the
        // new name test that it is stored trimmed while the box keeps it as typed.
        w->TxtID->setText(id);
        w->TxtName->setText(" 新名字 ");
        w->TxtClass->setText(cls);
        w->TxtIf->setText(ifAdmin);
        w->TxtPWD->setText(pwd);
        const QString oldClass = Stored(id, "Class").toString();
        const QString oldPwd = Stored(id, "Pwd").toString();
        MsgRecorder msgs;
        w->CmdModify->click();
        QCOMPARE(msgs.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
        if (!message.isEmpty()) {
            QCOMPARE(msgs.records[0].title, QString("提示"));
            QCOMPARE(msgs.records[0].kind, MsgKind::Information);
        }
        // Neither of these IDs has a row in the catalog, so there is nothing stored to compare.
        if (id.isEmpty() || id == "123") return;
        QCOMPARE(Stored(id, "Class").toString(), saved ? cls.trimmed() : oldClass);
        QCOMPARE(Stored(id, "UserName").toString(), saved ? QString("新名字") : oldName);
        if (saved) QCOMPARE(Stored(id, "Ifadmin").toInt(), ifAdmin.trimmed() == "是" ? 1 : 0);
        // The password changes only if the edit was saved and something was typed; otherwise the
        // earlier one must still be there.
        QCOMPARE(Stored(id, "Pwd").toString(), saved && !pwd.isEmpty() ? pwd : oldPwd);
        // The grid keeps what it listed.
        if (row >= 2) QCOMPARE(w->GrdTBL->TextMatrix(row, 3), listedName);
        // The boxes keep what was typed.
        QCOMPARE(w->TxtName->text(), QString(" 新名字 "));
    }

    // The last column says from which tables the account's rows must go. The level 1 signer uses
    // the full list, while the level 2 signer and the super-administrator use the short one.
    void deleteUser_data()
    {
        QTest::addColumn<QString>("signer");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("list");   // full, short or none
        QTest::newRow("super, plain account") << "super" << "060101" << "short";
        QTest::newRow("teacher, plain account") << "teacher" << "060101" << "full";
        QTest::newRow("admin, own account") << "admin2" << "060102" << "short";
        QTest::newRow("other admin refused") << "other" << "060102" << "none";
    }
    void deleteUser()
    {
        QFETCH(QString, signer);
        QFETCH(QString, id);
        QFETCH(QString, list);
        SignIn(signer == "super" ? kSuper : signer == "teacher" ? kTeacher : signer == "admin2" ? kAdmin2 : kOtherAdmin);
        FrmInfoList* w = open("Department", "数学系");
        FlexGrid* g = w->GrdTBL;
        const QStringList before = ListedIds(g);
        const int row = before.indexOf(id) + 2;
        QVERIFY(row >= 2);
        click(w, row);
        // Answers the question with Yes. It is set up after the list and the click, so record 0 is
        // the question and record 1 the outcome.
        MsgRecorder msgs(MsgAnswer::Yes);
        w->CmdDelect->click();
        // value(0) gives an empty record if no message came, so the comparison fails in the normal
        // way and the list is not read out of range.
        QCOMPARE(msgs.records.value(0).text, QString("数据删除后将不能恢复，确认要删除当前数据吗？"));
        QCOMPARE(msgs.records.value(0).title, QString("删除数据"));
        QCOMPARE(msgs.records.value(0).kind, MsgKind::Question);
        const QStringList full = DeleteTables(DeleteList::Full);
        const QStringList shortList = DeleteTables(DeleteList::Short);
        // Goes through the whole catalog and not just the expected list, so a row deleted from one
        // table too many is found as well. With the short list, the tables outside it must still
        // hold the account's row.
        for (const QString& t : CatalogTables()) {
            const bool gone = list == "full" || (list == "short" && shortList.contains(t));
            QCOMPARE(Count(t, id), gone ? 0 : 1);
            QCOMPARE(Count(t, "070101"), 1);   // nobody else's rows go
        }
        // The expectations above come from DeleteTables() itself, so they would follow a list that
        // lost a table by mistake. The fixed size catches that.
        QCOMPARE(full.size(), 19);
        if (list == "none") {
            // The question is record 0 also for a refused delete: the refusal comes after the user
            // has said Yes. Grid and boxes stay as they were.
            QCOMPARE(msgs.texts().mid(1), QStringList{kRefusal});
            QCOMPARE(ListedIds(g), before);
            QCOMPARE(w->TxtID->text(), id);
            return;
        }
        QCOMPARE(msgs.texts().mid(1), QStringList{"删除用户成功！"});
        QCOMPARE(msgs.records[1].title, QString("提示"));
        QStringList after = before;
        // Grid row to list position: account 060101 is in row 3 of the super-administrator's list
        // and at position 1 here.
        after.removeAt(row - 2);
        QCOMPARE(ListedIds(g), after);
        for (QLineEdit* b : {w->TxtID, w->TxtName, w->TxtPWD, w->TxtDepartment, w->TxtClass, w->TxtIf})
            QCOMPARE(b->text(), QString());
    }

    void deleteAnswerNoDoesNothing()
    {
        SignIn(kSuper);
        FrmInfoList* w = open("Department", "数学系");
        clickAccount(w, "060101");
        MsgRecorder msgs(MsgAnswer::No);
        w->CmdDelect->click();
        QCOMPARE(msgs.records.size(), 1);
        QCOMPARE(Count("user_info", "060101"), 1);
        // Header, empty row and four accounts.
        QCOMPARE(w->GrdTBL->Rows(), 6);
    }

    void deleteTypedAdminIdRefused()
    {
        // The rule concerns the account that would go, not the selected row.
        SignIn(kTeacher);
        FrmInfoList* w = open("Department", "数学系");
        // The level 1 list holds just 060101, in row 2. This signer may delete that account, but
        // the administrator's ID typed next may not go.
        click(w, 2);
        w->TxtID->setText("060102");
        MsgRecorder msgs(MsgAnswer::Yes);
        w->CmdDelect->click();
        QCOMPARE(msgs.texts().mid(1), QStringList{kRefusal});
        QCOMPARE(Count("user_info", "060102"), 1);
    }

    // A delete that finds no account says so and changes nothing: not the
    // database, not the grid, not the boxes.
    void deleteWithoutAccountChangesNothing_data()
    {
        QTest::addColumn<QString>("typed");   // the ID box, or DeleteClass's class name
        QTest::addColumn<bool>("wholeClass");
        QTest::newRow("empty ID") << "" << false;
        QTest::newRow("blank ID") << "   " << false;
        QTest::newRow("unknown ID") << "123456" << false;
        QTest::newRow("class without accounts") << "无此班" << true;
        QTest::newRow("blank class name") << " " << true;
    }
    void deleteWithoutAccountChangesNothing()
    {
        QFETCH(QString, typed);
        QFETCH(bool, wholeClass);
        SignIn(kSuper);
        FrmInfoList* w = open("Department", "数学系");
        const QStringList before = ListedIds(w->GrdTBL);
        clickAccount(w, "060101");
        if (!wholeClass) w->TxtID->setText(typed);
        MsgRecorder msgs(MsgAnswer::Yes);
        // DeleteClass() takes the class as its argument and not from the box, so the ID box still
        // shows the clicked 060101 afterwards.
        if (wholeClass) w->DeleteClass(typed);
        else w->CmdDelect->click();
        // Even an empty ID gets the question first; the look-up and its message follow the answer.
        QCOMPARE(msgs.texts().mid(1), QStringList{"该用户不存在！"});
        QCOMPARE(msgs.records.value(1).title, QString("提示"));
        QCOMPARE(ListedIds(w->GrdTBL), before);
        QCOMPARE(w->TxtID->text(), wholeClass ? QString("060101") : typed);
        QCOMPARE(w->TxtName->text(), QString("张三"));
        for (const Account& a : kAccounts) QCOMPARE(Count("user_info", a.id), 1);
    }

    // The rows that go are the deleted account's, whichever row is selected.
    void deleteTypedIdDropsItsOwnRows()
    {
        SignIn(kSuper);
        FrmInfoList* w = open("Department", "数学系");
        QCOMPARE(ListedIds(w->GrdTBL), kMathsIds);
        clickAccount(w, "060101");
        // Row 060101 is selected, but another account is typed, with blanks around it. The trimmed
        // 0012 must go from both catalog and grid, and the selected row must stay.
        w->TxtID->setText(" 0012 ");
        MsgRecorder msgs(MsgAnswer::Yes);
        w->CmdDelect->click();
        QCOMPARE(msgs.texts().mid(1), QStringList{"删除用户成功！"});
        QCOMPARE(ListedIds(w->GrdTBL), (QStringList{"060101", "060102", "900001"}));
        QCOMPARE(Count("user_info", "0012"), 0);
        QCOMPARE(Count("user_info", "060101"), 1);
    }

    // One statement of the list fails halfway (a trigger refuses one row):
    // everything is rolled back and no success is claimed.
    void deleteFailingHalfwayDeletesNothing_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<bool>("wholeClass");
        for (const char* backend : {"sqlite", "qpsql", "qodbc"}) {
            QTest::addRow("%s, one account", backend) << QString(backend) << false;
            QTest::addRow("%s, DeleteClass", backend) << QString(backend) << true;
        }
    }
    void deleteFailingHalfwayDeletesNothing()
    {
        QFETCH(QString, backend);
        QFETCH(bool, wholeClass);
        if (!useBackend(backend)) QSKIP("no PostgreSQL test server (scripts/services.sh)");
        resetData();
        // resetData() closed the connection, and the trigger has to be made on an open one.
        QVERIFY(OpenConn());
        // exam_analyse_03 runs in the middle of every list.
        QVERIFY(RefuseChanging(backend, "DELETE", "exam_analyse_03", "060101"));
        // The teacher's full list and the class list both reach that table.
        SignIn(wholeClass ? kSuper : kTeacher);
        FrmInfoList* w = open("Department", "数学系");
        const QStringList before = ListedIds(w->GrdTBL);
        QVERIFY(!before.isEmpty());
        clickAccount(w, "060101");
        MsgRecorder msgs(MsgAnswer::Yes);
        // The cause goes to the warning output.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("\"DELETE FROM exam_analyse_03 .*row kept"));
        // Qt Test fails the test if an announced message does not arrive, so these lines also
        // check that the cause and the rollback are both logged. They have to stand before the
        // click that causes them.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("rolled back"));
        if (wholeClass) w->DeleteClass("06级1班");
        else w->CmdDelect->click();
        QCOMPARE(msgs.texts().mid(1), QStringList{"删除用户失败！"});
        QCOMPARE(msgs.records.value(1).title, QString("提示"));
        QCOMPARE(ListedIds(w->GrdTBL), before);
        QCOMPARE(w->TxtID->text(), QString("060101"));
        QCOMPARE(w->TxtName->text(), QString("张三"));
        // 060102 is in the same class, so this also covers the class delete: its rows must be back
        // as well, in every table.
        for (const QString& id : {"060101", "060102"})
            for (const QString& t : CatalogTables()) QCOMPARE(Count(t, id), 1);
        // The connection is still usable: the same delete goes through once
        // the database lets it.
        cleanup();
        // cleanup() has dropped the trigger and closed the window and the connection, so the
        // settings are written anew and the old window pointer is replaced. The data is not filled
        // again: the second delete works on what the rollback left.
        QVERIFY(useBackend(backend));
        w = open("Department", "数学系");
        clickAccount(w, "060101");
        // The recorder still answers Yes. Clearing it makes the question the first record again,
        // which mid(1) skips.
        msgs.clear();
        if (wholeClass) w->DeleteClass("06级1班");
        else w->CmdDelect->click();
        QCOMPARE(msgs.texts().mid(1), QStringList{"删除用户成功！"});
        QCOMPARE(Count("user_info", "060101"), 0);
        QCOMPARE(Count("exam_analyse_03", "060101"), 0);
    }

    // A value with a control character (a NUL, at which the ODBC route would
    // cut it and act on "060101"; or a lone surrogate half) never reaches a
    // statement: as an ID or a class it names no account, as a listing
    // criterion it matches none, as a value to store it fails the edit. The
    // same on every back end.
    void controlCharacters_data()
    {
        // Each back end gets the NUL in five places, and a lone surrogate half as an ID and as a
        // password. The character is a QString of length 1 in all cases, so it can be put into the
        // middle of a text.
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QString>("use");
        QTest::addColumn<QString>("typed");  // the character typed into the text
        for (const char* backend : {"sqlite", "qpsql", "qodbc"}) {
            for (const char* use : {"delete ID", "modify ID", "modify name", "listing", "class delete"})
                QTest::addRow("%s, %s", backend, use) << QString(backend) << QString(use) << QString(QChar(0));
            // Half of a surrogate pair, as pasted from broken data: the same
            // outcome everywhere (sent, one back end would refuse it, one keep
            // "?", one swallow the character after it).
            QTest::addRow("%s, delete ID, lone low surrogate half", backend)
                << QString(backend) << "delete ID" << QString(QChar(0xdc00));
            QTest::addRow("%s, modify password, lone high surrogate half", backend)
                << QString(backend) << "modify password" << QString(QChar(0xd800));
        }
    }
    void controlCharacters()
    {
        QFETCH(QString, backend);
        QFETCH(QString, use);
        QFETCH(QString, typed);
        if (!useBackend(backend)) QSKIP("no PostgreSQL test server (scripts/services.sh)");
        resetData();
        SignIn(kSuper);
        MsgRecorder msgs(MsgAnswer::Yes);
        if (use == "listing") {
            // The criterion is 9 characters long: 060101, the NUL and "zz". Cut at the NUL it
            // would list account 060101; here the header comes up with no account under it.
            FrmInfoList* w = open("UserID", "060101" + typed + "zz");
            QCOMPARE(msgs.texts(), QStringList{});
            QCOMPARE(w->GrdTBL->Cols(), 7);   // as for an ID that matches no account
            QCOMPARE(w->GrdTBL->Rows(), 2);
            QCOMPARE(w->GrdTBL->TextMatrix(0, 1), QString("学号"));
            return;
        }
        FrmInfoList* w = open("Department", "数学系");
        const QStringList before = ListedIds(w->GrdTBL);
        clickAccount(w, "060101");
        // The records start afresh, so that a delete's question is first and its outcome second.
        msgs.clear();
        if (use == "delete ID") {
            w->TxtID->setText("060101" + typed + "zz");
            w->CmdDelect->click();
            QCOMPARE(msgs.texts().mid(1), QStringList{"该用户不存在！"});
        } else if (use == "class delete") {
            w->DeleteClass("06级1班" + typed);
            QCOMPARE(msgs.texts().mid(1), QStringList{"该用户不存在！"});
        } else if (use == "modify ID") {
            w->TxtID->setText("060101" + typed + "zz");
            w->TxtName->setText("改名");
            w->CmdModify->click();
            // An edit of an ID that names no account is silent, just as with "123" in modify(). A
            // value that cannot be stored, in the branch below, fails with a message.
            QCOMPARE(msgs.texts(), QStringList{});
        } else {
            if (use == "modify password") w->TxtPWD->setText("pw" + typed + "x");
            else w->TxtName->setText("ab" + typed + "cd");
            w->CmdModify->click();
            QCOMPARE(msgs.texts(), QStringList{"修改信息失败！"});
            QCOMPARE(msgs.records[0].title, QString("提示"));
        }
        QCOMPARE(ListedIds(w->GrdTBL), before);
        // Whatever was tried, all accounts are as they were inserted. exam_analyse_05 serves as a
        // sample of the tables that a delete goes through.
        for (const Account& a : kAccounts) {
            QCOMPARE(Count("user_info", a.id), 1);
            QCOMPARE(Count("exam_analyse_05", a.id), 1);
            QCOMPARE(Stored(a.id, "UserName").toString(), a.name.toString());
            QCOMPARE(Stored(a.id, "Pwd").toString(), a.pwd);
        }
    }

    // Another program's unfinished delete holds the SQLite catalog's write
    // lock: the list opened meanwhile shows the accounts at once, not an
    // empty grid after the whole time-out.
    void listingBesideAWriter()
    {
        // Far longer than a list needs, so a list that waited for the lock would stand out clearly
        // in the time check below.
        constexpr int kTimeoutS = 20;
        QVERIFY(useBackend("sqlite", {{"Database/Timeout", QString::number(kTimeoutS)}}));
        SqliteWriter writer(SqliteFilePath("tst_users"));
        QVERIFY(writer.holds());
        SignIn(kSuper);
        MsgRecorder msgs;
        QElapsedTimer clock;
        clock.start();
        FrmInfoList* w = open("Department", "数学系");
        const qint64 ms = clock.elapsed();
        QCOMPARE(msgs.texts(), QStringList());
        QCOMPARE(ListedIds(w->GrdTBL), kMathsIds);
        QVERIFY2(ms < kTimeoutS * 1000, qPrintable(QString::number(ms)));  // no wait for the lock
    }

    // Another program holds a lock that keeps readers out (SQLite: BEGIN
    // EXCLUSIVE on the file; PostgreSQL: ACCESS EXCLUSIVE on user_info): the
    // list answers within about one time-out with one message, not with an
    // empty grid in silence, and lists the accounts once the lock is gone.
    void listBesideALock_data()
    {
        QTest::addColumn<QString>("backend");
        for (const char* backend : {"sqlite", "qpsql", "qodbc"}) QTest::newRow(backend) << QString(backend);
    }
    void listBesideALock()
    {
        QFETCH(QString, backend);
        if (!useBackend(backend, {{"Database/Timeout", QString::number(kWaitTimeoutS)}}))
            QSKIP("no PostgreSQL test server (scripts/services.sh)");
        // Filled before the lock is taken, since it could not write past it.
        resetData();
        SignIn(kSuper);
        {
            // The true asks for the lock that keeps readers out, and the statement is the one for
            // PostgreSQL. The braces end the lock before the second listing.
            CatalogLock lock(backend, backend == "sqlite" ? QString("tst_users") : kPgDatabase, true,
                             "LOCK TABLE user_info IN ACCESS EXCLUSIVE MODE");
            QVERIFY(lock.holds());
            MsgRecorder msgs;
            QElapsedTimer clock;
            clock.start();
            FrmInfoList* w = open("Department", "数学系");
            const qint64 ms = clock.elapsed();
            QVERIFY(Exposed(w));
            QTRY_COMPARE(msgs.texts(), QStringList{"无法读取数据库！"});
            Settle();
            // Counted again after the pending events have run, so that a second message arriving
            // late is noticed.
            QCOMPARE(msgs.records.size(), 1);
            QCOMPARE(msgs.records[0].title, QString("提示"));
            QCOMPARE(msgs.records[0].informative, QString());  // the settings file is not the cause
            QVERIFY2(OneLockWait(ms, kWaitTimeoutS), qPrintable(QString::number(ms)));
            QCOMPARE(ListedIds(w->GrdTBL), QStringList());
        }
        // The lock is gone and the recorder is a new one, so the failed attempt must not show in
        // either the messages or the grid.
        MsgRecorder msgs;
        FrmInfoList* w = open("Department", "数学系");
        QVERIFY(Exposed(w));
        Settle();
        QCOMPARE(msgs.texts(), QStringList());
        QCOMPARE(ListedIds(w->GrdTBL), kMathsIds);
    }

    // A delete or an edit that waits for another program's lock on what it
    // changes gives up after one time-out (not at once, and not after two),
    // says it failed, and changes nothing. The locks: SQLite's write lock,
    // or the one that keeps readers out too; on PostgreSQL the rows (SELECT
    // ... FOR UPDATE) or the whole table (ACCESS EXCLUSIVE). The delete goes
    // through user_info and exam_score before it meets exam_analyse_03, so
    // what it did before must be undone too. A write of another program that
    // ends within the time-out (`briefMs`, SQLite) is waited for: the delete
    // started inside it goes through whole, the row that write added for the
    // account included.
    void changeBesideALock_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("exclusive");
        QTest::addColumn<QString>("lock");  // with briefMs: the other program's write
        QTest::addColumn<int>("briefMs");   // 0: the lock is held past the time-out
        for (const char* backend : {"sqlite", "qpsql", "qodbc"}) {
            QTest::addRow("%s, delete beside a row lock", backend)
                << QString(backend) << false << false
                << "SELECT * FROM exam_analyse_03 WHERE Userid = '060101' FOR UPDATE" << 0;
            QTest::addRow("%s, delete beside a table lock", backend)
                << QString(backend) << false << true << "LOCK TABLE exam_analyse_03 IN ACCESS EXCLUSIVE MODE" << 0;
            QTest::addRow("%s, edit beside a row lock", backend)
                << QString(backend) << true << false << "SELECT * FROM user_info WHERE UserID = '060101' FOR UPDATE"
                << 0;
        }
        // This write adds a second exam_score row for 060101. The delete has to remove both, which
        // the count of 0 in changeBesideALock() shows.
        QTest::newRow("sqlite, delete beside a write of 1 s")
            << "sqlite" << false << false << "INSERT INTO exam_score (Userid, Testid, score) VALUES ('060101', 'late', 90)"
            << 1000;
    }
    void changeBesideALock()
    {
        QFETCH(QString, backend);
        QFETCH(bool, edit);
        QFETCH(bool, exclusive);
        QFETCH(QString, lock);
        QFETCH(int, briefMs);
        if (!useBackend(backend, {{"Database/Timeout", QString::number(kWaitTimeoutS)}}))
            QSKIP("no PostgreSQL test server (scripts/services.sh)");
        FrmInfoList* w = nullptr;
        openFirstAccountEdited(&w);
        // A failed check inside the helper did not stop this function, and the window might not be
        // usable.
        if (QTest::currentTestFailed()) return;
        const QString catalog = backend == "sqlite" ? QString("tst_users") : kPgDatabase;
        if (briefMs > 0) {
            SqliteBriefWrite other(SqliteFilePath(catalog), lock, briefMs);
            QVERIFY(other.holds());
            MsgRecorder msgs(MsgAnswer::Yes);
            QElapsedTimer clock;
            clock.start();
            other.letGo();  // it commits briefMs from now: the delete cannot end sooner
            w->CmdDelect->click();
            const qint64 ms = clock.elapsed();
            QVERIFY(other.finish());
            QCOMPARE(msgs.texts().last(), QString("删除用户成功！"));
            // With a write of 1000 ms the delete must take at least 980 ms, which proves that it
            // waited; 20 ms are allowed for the timer. The upper bound is two time-outs.
            QVERIFY2(ms >= briefMs - 20 && ms < 2 * kWaitTimeoutS * 1000, qPrintable(QString::number(ms)));
            const QStringList gone = DeleteTables(DeleteList::Short);  // the super-administrator's list
            for (const QString& t : CatalogTables()) QCOMPARE(Count(t, "060101"), gone.contains(t) ? 0 : 1);
            QCOMPARE(ListedIds(w->GrdTBL), (QStringList{"0012", "060102", "900001"}));
            return;
        }
        {
            // The braces release the lock before the checks below, which read the very tables it
            // covers.
            CatalogLock held(backend, catalog, exclusive, lock);
            QVERIFY(held.holds());
            MsgRecorder msgs(MsgAnswer::Yes);
            QElapsedTimer clock;
            clock.start();
            (edit ? w->CmdModify : w->CmdDelect)->click();
            const qint64 ms = clock.elapsed();
            // The last message is compared because a delete asks its question first and an edit
            // does not.
            QCOMPARE(msgs.texts().last(), edit ? QString("修改信息失败！") : QString("删除用户失败！"));
            QVERIFY2(OneLockWait(ms, kWaitTimeoutS), qPrintable(QString::number(ms)));
        }
        // Holds for both actions: the edit would have stored 06级3班, and the delete would have
        // removed the row.
        QCOMPARE(Stored("060101", "Class").toString(), QString("06级1班"));
        for (const QString& t : CatalogTables()) QCOMPARE(Count(t, "060101"), 1);
        QCOMPARE(ListedIds(w->GrdTBL), kMathsIds);
    }

    // An edit that is not made says so (and only then is nothing shown as
    // saved): the database refusing the UPDATE, or no database to be read.
    void modifyFails_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QString>("cause");
        for (const char* backend : {"sqlite", "qpsql", "qodbc"}) QTest::addRow("%s, UPDATE refused", backend) << QString(backend) << "refused";
        QTest::newRow("sqlite, settings file unusable") << "sqlite" << "settings";
    }
    void modifyFails()
    {
        QFETCH(QString, backend);
        QFETCH(QString, cause);
        if (!useBackend(backend)) QSKIP("no PostgreSQL test server (scripts/services.sh)");
        FrmInfoList* w = nullptr;
        openFirstAccountEdited(&w);
        if (QTest::currentTestFailed()) return;
        LogRecorder log;
        if (cause == "refused") {
            QVERIFY(OpenConn());
            QVERIFY(RefuseChanging(backend, "UPDATE", "user_info", "060101"));
        } else {
            // With the connection closed the edit has to go back to the settings file, which is
            // then unusable. With the connection left open it might not be read at all.
            CloseConn();
            QVERIFY(BreakSettingsFile(ini_, "folder"));
        }
        MsgRecorder msgs;
        w->CmdModify->click();
        QCOMPARE(msgs.texts(), QStringList{"修改信息失败！"});
        QCOMPARE(msgs.records[0].title, QString("提示"));
        QCOMPARE(msgs.records[0].kind, MsgKind::Information);
        QVERIFY2(!log.matching("lumidex.db").isEmpty(), "the cause goes to the warning log");
        // The settings must be usable again before Stored() can read the catalog. In the other
        // case the trigger refuses changes but not reading.
        if (cause != "refused") QVERIFY(useBackend(backend));
        QCOMPARE(Stored("060101", "Class").toString(), QString("06级1班"));
    }

    // A settings file that cannot be used: the list as with a database that
    // cannot be read (nothing listed, and the message that says so), an edit,
    // a delete and a class's delete that say they failed, and no local
    // catalog made from the defaults.
    void unusableSettingsFile_data() { AddBrokenSettingsRows(); }
    // UseBrokenSettings() returns the path at which a catalog made from the defaults would lie; an
    // empty path means that the setup failed. The check near the end makes sure that no file has
    // appeared there.
    void unusableSettingsFile()
    {
        QFETCH(QString, how);
        const QString defaultCatalog = UseBrokenSettings(ini_, how);
        QVERIFY(!defaultCatalog.isEmpty());
        SignIn(kSuper);
        MsgRecorder msgs(MsgAnswer::Yes);
        FrmInfoList* w = open("Department", "数学系");
        QVERIFY(Exposed(w));
        QTRY_COMPARE(msgs.texts(), QStringList{"无法读取数据库！"});
        QCOMPARE(msgs.records[0].title, QString("提示"));
        // Here the message names the settings file, because that is the cause. Beside a lock the
        // same message comes without this addition, see listBesideALock().
        QCOMPARE(msgs.records[0].informative.startsWith("设置文件：" + ini_), true);
        Settle();
        QCOMPARE(msgs.records.size(), 1);
        msgs.clear();
        QCOMPARE(w->GrdTBL->Rows(), 2);
        QCOMPARE(w->GrdTBL->Cols(), 2);
        QCOMPARE(w->TxtPWD->isEnabled(), false);   // no super-administrator without settings
        for (const QString& id : {"060101", ""}) {
            msgs.clear();
            w->TxtID->setText(id);
            w->CmdModify->click();
            w->CmdDelect->click();
            // Whatever the ID, nothing could be looked up: no "no such user".
            QCOMPARE(msgs.texts().mid(0, 1), QStringList{"修改信息失败！"});
            QCOMPARE(msgs.texts().mid(2), QStringList{"删除用户失败！"});
        }
        msgs.clear();
        w->DeleteClass("06级1班");
        QCOMPARE(msgs.texts().mid(1), QStringList{"删除用户失败！"});
        QVERIFY(!QFileInfo::exists(defaultCatalog));
        // Repaired so that the real catalog can be read: the failed deletes must have left both
        // accounts in it.
        QVERIFY(useBackend("sqlite"));
        for (const QString& id : {"060101", "060102"}) QCOMPARE(Count("user_info", id), 1);
    }

    // After a killed connection or a refused commit the delete says it
    // failed, nothing is deleted, and the log tells what happened once: no
    // rollback claimed that was not made, none tried on a dead connection,
    // and no "no transaction in progress" from the server.
    void deleteLogTellsWhatHappened_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<bool>("killed");
        for (const char* backend : {"sqlite", "qpsql", "qodbc"}) QTest::addRow("%s, commit refused", backend) << QString(backend) << false;
        // SQLite has no server session that could be killed, so it has the refused commit alone.
        for (const char* backend : {"qpsql", "qodbc"}) QTest::addRow("%s, connection killed", backend) << QString(backend) << true;
    }
    void deleteLogTellsWhatHappened()
    {
        QFETCH(QString, backend);
        QFETCH(bool, killed);
        if (!useBackend(backend)) QSKIP("no PostgreSQL test server (scripts/services.sh)");
        resetData();
        SignIn(kTeacher);
        FrmInfoList* w = open("Department", "数学系");
        const QStringList before = ListedIds(w->GrdTBL);
        // On the connection the delete will use (SQLite checks foreign keys
        // only on a connection that asks for it).
        QVERIFY(OpenConn());
        if (killed) {
            // The session ends when the delete reaches exam_analyse_03, in the middle of the list,
            // with earlier statements already done but not committed.
            QVERIFY(KillSessionOn("DELETE", "exam_analyse_03"));
        } else {
            // A row of another program that needs the account: the delete's commit is refused.
            QVERIFY(CreateCommitGuard(backend));
            QVERIFY(ExecSql("INSERT INTO lx_guard (Userid) VALUES (?)", {"060101"}));
        }
        clickAccount(w, "060101");
        MsgRecorder msgs(MsgAnswer::Yes);
        {
            // Two separate places are watched: what is printed to the error output, where the
            // server's complaint about a transaction would show, and the program's own log.
            StderrCapture err;
            LogRecorder log;
            w->CmdDelect->click();
            const QString printed = err.text();
            QVERIFY2(!printed.contains("no transaction"), qPrintable(printed));
            const QString all = log.all();
            QVERIFY2(!all.contains("cannot roll back"), qPrintable(all));
            QVERIFY2(!all.contains("deletion was rolled back"), qPrintable(all));
            // Exactly one entry with the cause; none would hide the failure, and two would report
            // it twice.
            QVERIFY2(log.matching("lumidex.db", killed ? "connection was lost" : "commit was refused").size() == 1,
                     qPrintable(all));
        }
        QCOMPARE(msgs.texts().mid(1), QStringList{"删除用户失败！"});
        QCOMPARE(ListedIds(w->GrdTBL), before);
        // Count() calls OpenConn() again, so after a killed session this also shows that the
        // program gets a working connection back.
        for (const QString& t : CatalogTables()) QCOMPARE(Count(t, "060101"), 1);
    }

    // Who may change or delete which account, on each back end: the range of
    // the listing (level and ID prefix), administrators, the own account and
    // the super-administrator.
    void accessRules_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QString>("loginID");
        QTest::addColumn<QString>("loginName");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("allowed");
        // One rule: the signed-in ID, name, level and prefix, the account aimed at, and whether it
        // may be changed. Editing and deleting are expected to give the same answer.
        struct Case {
            const char* name;
            const char* id;
            const char* login;
            int level;
            const char* prefix;
            const char* target;
            bool allowed;
        };
        // An empty or blank sign-in name must not match 060103 (name NULL) or 060104 (name empty),
        // or the user would pass for their owner. The own account is allowed outside the prefix
        // and even at level 0. The two last pairs differ: the super-administrator's ID with
        // another name at level 2 reaches 070101 outside the prefix but not administrator 060102,
        // while the super-administrator's name reaches administrators as well.
        const Case cases[] = {
            {"level 1, plain account in prefix", "060900", "教师甲", 1, "06", "060101", true},
            {"level 1, plain account outside prefix", "060900", "教师甲", 1, "06", "070101", false},
            {"level 1, other administrator", "060900", "教师甲", 1, "06", "060102", false},
            {"level 1, own administrator account", "060900", "教师甲", 1, "06", "060900", true},
            {"level 1, empty name vs NULL name", "060900", "", 1, "06", "060103", false},
            {"level 1, empty name vs empty name", "060900", "", 1, "06", "060104", false},
            {"level 1, blank sign-in vs NULL name", " ", " ", 1, "06", "060103", false},
            {"level 2, plain account in prefix", "070900", "管理员乙", 2, "06", "060101", true},
            {"level 2, plain account outside prefix", "070900", "管理员乙", 2, "06", "070101", false},
            {"level 2, other administrator in prefix", "070900", "管理员乙", 2, "06", "060102", false},
            {"level 2, own account outside prefix", "070900", "管理员乙", 2, "06", "070900", true},
            {"level 2, own account by name", "069999", "李四", 2, "06", "060102", true},
            {"level 2, empty prefix reaches all", "070900", "管理员乙", 2, "", "070101", true},
            {"level 2, prefix _ is literal", "070900", "管理员乙", 2, "0_", "060101", false},
            {"level 2, prefix % is literal", "070900", "管理员乙", 2, "%", "060101", false},
            {"level 2, empty name vs NULL name", "070900", "", 2, "06", "060103", false},
            {"level 0 reaches nothing", "070900", "管理员乙", 0, "", "060101", false},
            {"level 0, own account", "070900", "管理员乙", 0, "", "070900", true},
            {"super ID at level 2 lists all", "900001", "某人", 2, "06", "070101", true},
            {"super ID at level 2, administrator", "900001", "某人", 2, "06", "060102", false},
            {"super name, outside prefix", "123", "超级管理员", 1, "06", "070101", true},
            {"super name, administrator", "123", "超级管理员", 1, "06", "060103", true},
        };
        // These rows call the edit and delete functions directly, on SQLite and PostgreSQL.
        for (const char* backend : {"sqlite", "qpsql"})
            for (const Case& c : cases)
                QTest::addRow("%s, %s", backend, c.name)
                    << QString(backend) << QString(c.id) << QString(c.login) << c.level << QString(c.prefix)
                    << QString(c.target) << c.allowed;
    }
    void accessRules()
    {
        QFETCH(QString, backend);
        QFETCH(QString, loginID);
        QFETCH(QString, loginName);
        QFETCH(int, level);
        QFETCH(QString, prefix);
        QFETCH(QString, target);
        QFETCH(bool, allowed);
        if (!useBackend(backend)) QSKIP("no PostgreSQL test server (scripts/services.sh)");
        resetData();
        // The signed-in user is passed as a value here, so neither the login globals nor a window
        // take part.
        const Actor actor{Signer{loginID, loginName, level, prefix}, kSuperID, kSuperName};
        const QVariant oldName = Stored(target, "UserName");

        const EditOutcome edit = SaveUserEdit({target, "改名", "", "新系", "新班", "否"}, actor);
        QCOMPARE(edit, allowed ? EditOutcome::Saved : EditOutcome::Refused);
        QCOMPARE(Stored(target, "Class").toString(), allowed ? QString("新班") : AccountById(target).cls);
        if (!allowed) QCOMPARE(Stored(target, "UserName"), oldName);

        // A successful edit renamed the account and took its administrator flag, on which the
        // rules for deleting depend: 060102, once called 改名, would no longer be 李四's own account
        // by name. So the delete starts from fresh data.
        resetData();
        const DeleteOutcome del = DeleteUser(target, actor);
        QCOMPARE(del, allowed ? DeleteOutcome::Deleted : DeleteOutcome::Refused);
        QCOMPARE(Count("user_info", target), allowed ? 0 : 1);
        QCOMPARE(Count("exam_score", target), allowed ? 0 : 1);
    }

    // The smallest grids a delete can meet. In both cases two rows must be left, but for different
    // reasons: once the third row is removed, once row 1 is merely emptied.
    void deleteLastRowsOfGrid_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("criterion");
        QTest::addColumn<int>("rowsAfter");
        // Header, empty row, one account: the account's row goes.
        QTest::newRow("one account listed") << "UserID" << "060101" << 2;
        // Nothing listed: the default row 1 holding the ID stays, its cells cleared.
        QTest::newRow("nothing listed") << "x" << "" << 2;
    }
    void deleteLastRowsOfGrid()
    {
        QFETCH(QString, type);
        QFETCH(QString, criterion);
        QFETCH(int, rowsAfter);
        SignIn(kSuper);
        MsgRecorder msgs(MsgAnswer::Yes);
        FrmInfoList* w = open(type, criterion);
        // Typed without clicking a row, so the ID alone has to lead to the row that goes.
        w->TxtID->setText("060101");
        // Row 1 carries the ID only in the grid of nothing listed.
        const QString rowOne = type == "x" ? "060101" : "stale";
        w->GrdTBL->setTextMatrix(1, 1, rowOne);
        w->CmdDelect->click();
        // The last message is compared, because the query type "x" brings up one of its own before
        // the question.
        QCOMPARE(msgs.last(), QString("删除用户成功！"));
        QCOMPARE(w->GrdTBL->Rows(), rowsAfter);
        QCOMPARE(Count("user_info", "060101"), 0);
        // "stale" is not the deleted ID, so row 1 must keep it; the row that did hold the ID is
        // cleared.
        QCOMPARE(w->GrdTBL->TextMatrix(1, 1), type == "x" ? QString() : rowOne);
    }

    void deleteWithHeaderCurrentLeavesGrid()
    {
        SignIn(kSuper);
        // Nobody has this name, so the grid has a header and no account, and its current row is
        // the header. A delete that removed the current row would take the header away.
        FrmInfoList* w = open("UserName", "无此人");
        QCOMPARE(w->GrdTBL->Row(), 0);
        w->TxtID->setText("060101");
        MsgRecorder msgs(MsgAnswer::Yes);
        w->CmdDelect->click();
        QCOMPARE(msgs.last(), QString("删除用户成功！"));
        QCOMPARE(w->GrdTBL->Rows(), 2);
        QCOMPARE(w->GrdTBL->TextMatrix(0, 1), QString("学号"));
    }

    // The class 06级1班 holds the plain account 060101 and the administrator 060102. For kAdmin2 the
    // latter is the own account, for the teacher it is somebody else's, and that one account is
    // enough to refuse the whole class.
    void deleteClass_data()
    {
        QTest::addColumn<QString>("signer");
        QTest::addColumn<bool>("refused");
        QTest::newRow("super") << "super" << false;
        QTest::newRow("admin of the class, own account") << "admin2" << false;
        QTest::newRow("class holds another admin") << "teacher" << true;
    }
    void deleteClass()
    {
        QFETCH(QString, signer);
        QFETCH(bool, refused);
        SignIn(signer == "super" ? kSuper : signer == "admin2" ? kAdmin2 : kTeacher);
        FrmInfoList* w = open("Department", "数学系");
        const int rowsBefore = w->GrdTBL->Rows();
        MsgRecorder msgs(MsgAnswer::Yes);
        // The blanks around the class name are trimmed before it is looked up.
        w->DeleteClass(" 06级1班 ");
        const QStringList classList = DeleteTables(DeleteList::Class);
        for (const QString& id : {"060101", "060102"})
            for (const QString& t : CatalogTables())
                QCOMPARE(Count(t, id), !refused && classList.contains(t) ? 0 : 1);
        // 0012 is in 06级2班 and keeps its account, even though its row leaves the grid with the
        // others.
        QCOMPARE(Count("user_info", "0012"), 1);
        if (refused) {
            QCOMPARE(msgs.texts().mid(1), QStringList{kRefusal});
            QCOMPARE(w->GrdTBL->Rows(), rowsBefore);
            return;
        }
        QCOMPARE(msgs.texts().mid(1), QStringList{"删除用户成功！"});
        // Every row with an ID goes, whatever its class; the empty row stays.
        QCOMPARE(w->GrdTBL->Rows(), 2);
        QCOMPARE(w->GrdTBL->TextMatrix(0, 1), QString("学号"));
    }

    void printCopiesGrid()
    {
        SignIn(kSuper);
        FrmInfoList* w = open("UserID", "0012");
        // In place before the click, so that the sheet is recorded and can be examined.
        ExportRecorder rec;
        w->cmdBaobiao->click();
        QCOMPARE(rec.records.size(), 1);
        const SheetModel& s = rec.records[0].sheet;
        // The grid starts at row 3 and column 1 of the sheet: grid cell 0, 1 becomes 3, 2, and the
        // first account in grid row 2 lands in sheet row 5.
        QCOMPARE(s.displayText(3, 2), QString("学号"));
        QCOMPARE(s.displayText(5, 2), QString("0012"));
        QCOMPARE(s.displayText(5, 1), QString());
        // The grid's column 0 is empty, but its cell is written to the sheet all the same, as
        // quoted text.
        QVERIFY(s.cell(5, 1)->quoted);
    }

    // Opens the window through its registered name and not its type. The globals are set by hand,
    // as open() would use the type; the name given must also be the window's object name.
    void registeredByName()
    {
        SignIn(kSuper);
        QryType = "UserID";
        QryID = "0012";
        QWidget* w = ShowFormByName("FrmInfoList");
        QVERIFY(w);
        QCOMPARE(w->objectName(), QString("FrmInfoList"));
        QCOMPARE(w->windowTitle(), QString("学生信息报表"));
    }
};

// Supplies main(), which makes the application object and runs the slots of the class. Since the
// class with Q_OBJECT stands in a .cpp file, the generated .moc file has to be included after it,
// or the link fails.
QTEST_MAIN(TstFrmInfoList)
#include "tst_frminfolist.moc"
