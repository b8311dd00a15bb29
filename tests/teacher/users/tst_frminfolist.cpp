#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "shell/db.h"
#include "shell/db_catalog.h"
#include "shell/session.h"
#include "shell/ui/msgbox.h"
#include "testkit.h"
#include "teacher/users/export.h"
#include "teacher/users/flexgrid.h"
#include "teacher/users/frminfolist.h"
#include "teacher/users/user_admin.h"

namespace {

const QString kSuperID = "900001";
const QString kSuperName = "超级管理员";
const QString kRefusal = "只有超级管理员才能修改其他管理员信息！";

struct Account {
    QString id, name, pwd, department, cls;
    int admin;
};

// Listed in insertion order: the listing keeps the database's order.
const QList<Account> kAccounts = {
    {"060101", "张三", "p1", "数学系", "06级1班", 0},
    {"060102", "李四", "p2", "数学系", "06级1班", 1},
    {"0012", "O'Brien%", "p3", "数学系", "06级2班", 0},
    {"070101", "赵六", "p4", "物理系", "07级1班", 0},
    {"900001", "超级管理员", "p5", "数学系", "管理", 1},
};

struct User {
    QString id, name;
    int level;
    QString prefix;
};
const User kSuper{kSuperID, kSuperName, 2, ""};
const User kTeacher{"060900", "教师甲", 1, "06"};
const User kAdmin2{"060102", "李四", 2, "06"};
const User kOtherAdmin{"070900", "管理员乙", 2, "06"};

void SignIn(const User& u)
{
    LoginID = u.id;
    LoginName = u.name;
    LoginLevel = int16_t(u.level);
    IDPrefix = u.prefix;
}

int Count(const QString& table, const QString& id)
{
    const QString sql = DeleteStatement(DeleteList::Short, table).replace("DELETE FROM", "SELECT COUNT(*) FROM");
    OpenConn();
    if (!OpenRs(sql, {id}) || !Rs().moveFirst()) return -1;
    return Rs().value(0).toInt();
}

QVariant Stored(const QString& id, const char* field)
{
    OpenConn();
    if (!OpenRs("SELECT * FROM user_info WHERE UserID = ?", {id}) || !Rs().moveFirst()) return {};
    return Rs().value(QLatin1String(field));
}

QStringList ListedIds(FlexGrid* g)
{
    QStringList ids;
    for (int r = 2; r < g->Rows(); ++r) ids << g->TextMatrix(r, 1);
    return ids;
}

} // namespace

void RegisterUsersWindows();

class TstFrmInfoList : public QObject {
    Q_OBJECT
    QTemporaryDir home_;

    void resetData()
    {
        CloseConn();
        QVERIFY(OpenConn());
        for (const QString& t : CatalogTables()) QVERIFY(ExecSql("DELETE FROM " + t));
        for (const Account& a : kAccounts) {
            QVERIFY(ExecSql("INSERT INTO user_info (UserID, UserName, Pwd, Department, Class, Ifadmin) "
                            "VALUES (?, ?, ?, ?, ?, ?)",
                            {a.id, a.name, a.pwd, a.department, a.cls, a.admin}));
            for (const QString& t : CatalogTables().mid(1))
                QVERIFY(ExecSql(DeleteStatement(DeleteList::Short, t)
                                    .replace("DELETE FROM", "INSERT INTO")
                                    .replace(" WHERE Userid = ?", " (Userid, Testid, score) VALUES (?, ?, ?)"),
                                {a.id, "t", 80}));
        }
        CloseConn();
    }

    FrmInfoList* open(const QString& type, const QString& criterion = {}, const QString& department = {})
    {
        if (IsFormLoaded<FrmInfoList>()) {
            LoadForm<FrmInfoList>()->close();
            Settle();
        }
        QryType = type;
        QryID = QryName = QryClass = criterion;
        QryDepartment = department.isEmpty() ? criterion : department;
        return ShowForm<FrmInfoList>();
    }

    static void click(FrmInfoList* w, int row, int col = 3)
    {
        QVERIFY(Exposed(w));
        FlexGrid* g = w->GrdTBL;
        g->scrollToItem(g->item(row, col));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(row, col)).center());
        QCOMPARE(g->Row(), row);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        qputenv("XDG_DATA_HOME", home_.filePath("data").toUtf8());
        qputenv("XDG_CONFIG_HOME", home_.filePath("config").toUtf8());
        const QString ini = home_.filePath("lumidex.ini");
        qputenv("LUMIDEX_SETTINGS", ini.toUtf8());
        QSettings s(ini, QSettings::IniFormat);
        s.setValue("Database/Driver", "QSQLITE");
        s.setValue("Database/Catalog", "tst_users");
        s.setValue("Admin/SuperAdminID", kSuperID);
        s.setValue("Admin/SuperAdminName", kSuperName);
        s.sync();
        RegisterUsersWindows();
    }
    void init() { resetData(); }
    void cleanup()
    {
        if (IsFormLoaded<FrmInfoList>()) LoadForm<FrmInfoList>()->close();
        Settle();
    }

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
                                           << QStringList{"060101", "060102", "0012", "900001"} << false;
        QTest::newRow("super, class in department") << "super" << "Class" << "06级1班" << "数学系" << ""
                                                    << QStringList{"060101", "060102"} << false;
        QTest::newRow("super, class in other department") << "super" << "Class" << "06级1班" << "物理系" << ""
                                                          << QStringList{} << false;
        QTest::newRow("level 2 by prefix, admins too") << "admin" << "Department" << "数学系" << "" << "06"
                                                       << QStringList{"060101", "060102"} << false;
        QTest::newRow("level 2, empty prefix") << "admin" << "Department" << "数学系" << "" << ""
                                               << QStringList{"060101", "060102", "0012", "900001"} << false;
        QTest::newRow("level 1: no administrators") << "teacher" << "Department" << "数学系" << "" << "06"
                                                    << QStringList{"060101"} << false;
        QTest::newRow("super ID at level 1") << "super1" << "Department" << "数学系" << "" << "06"
                                             << QStringList{"060101"} << false;
        QTest::newRow("prefix wildcard is data") << "admin" << "Department" << "数学系" << "" << "0_"
                                                 << QStringList{} << false;
        QTest::newRow("prefix percent is data") << "admin" << "Department" << "数学系" << "" << "%"
                                                << QStringList{} << false;
        QTest::newRow("id trimmed") << "super" << "UserID" << " 0012 " << "" << "" << QStringList{"0012"} << false;
        QTest::newRow("name with quote and percent") << "super" << "UserName" << "O'Brien%" << "" << ""
                                                     << QStringList{"0012"} << false;
        QTest::newRow("no such name") << "super" << "UserName" << "O'" << "" << "" << QStringList{} << false;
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
        User u = signer == "teacher" ? kTeacher : signer == "admin" ? kOtherAdmin : kSuper;
        if (signer == "super1") u.level = 1;
        if (signer == "level0") u.level = 0;
        u.prefix = prefix;
        SignIn(u);
        MsgRecorder msgs;
        FrmInfoList* w = open(type, criterion, department);
        FlexGrid* g = w->GrdTBL;
        QCOMPARE(msgs.texts(), typeMessage ? QStringList{"请选择查询类型！"} : QStringList{});
        if (typeMessage) QCOMPARE(msgs.records[0].title, ApplicationTitle());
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
        QCOMPARE(g->Row(), ids.isEmpty() ? 0 : g->Rows() - 1);
        QCOMPARE(g->Col(), 6);
    }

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
        QCOMPARE(g->TextMatrix(2, 3), QString("张三"));
        QCOMPARE(g->TextMatrix(2, 6), QString("×"));
        QCOMPARE(g->TextMatrix(3, 6), QString("√"));
        QCOMPARE(g->TextMatrix(4, 1), QString("0012"));
        QCOMPARE(g->TextMatrix(4, 3), QString("O'Brien%"));
        QCOMPARE(g->TextMatrix(4, 4), QString("数学系"));
        QCOMPARE(g->TextMatrix(4, 5), QString("06级2班"));
        for (int r = 2; r < g->Rows(); ++r) {
            QCOMPARE(g->TextMatrix(r, 2), QString());   // no password shown
            QCOMPARE(g->TextMatrix(r, 0), QString());
            QVERIFY(g->item(r, 3)->textAlignment() & Qt::AlignHCenter);
        }
        QCOMPARE(g->RowData(2), qint64(60101));
        QCOMPARE(g->RowData(4), qint64(12));
        QVERIFY(g->item(0, 1)->textAlignment() & Qt::AlignHCenter);
        QCOMPARE(w->TxtPWD->text(), QString());
        Shot(w, "frminfolist");
    }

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
        SignIn({id, "某人", level, "06"});
        MsgRecorder msgs;
        FrmInfoList* w = open(type, "数学系");
        QCOMPARE(w->TxtPWD->isEnabled(), enabled);
    }

    void clickFillsBoxes()
    {
        SignIn(kSuper);
        FrmInfoList* w = open("Department", "数学系");
        click(w, 3);
        QCOMPARE(w->TxtID->text(), QString("060102"));
        QCOMPARE(w->TxtName->text(), QString("李四"));
        QCOMPARE(w->TxtPWD->text(), QString());
        QCOMPARE(w->TxtDepartment->text(), QString("数学系"));
        QCOMPARE(w->TxtClass->text(), QString("06级1班"));
        QCOMPARE(w->TxtIf->text(), QString("是"));
        QCOMPARE(w->GrdTBL->Col(), 6);
        click(w, 1, 2);
        for (QLineEdit* b : {w->TxtID, w->TxtName, w->TxtPWD, w->TxtDepartment, w->TxtClass})
            QCOMPARE(b->text(), QString());
        QCOMPARE(w->TxtIf->text(), QString("否"));
        QCOMPARE(w->GrdTBL->Col(), 6);
    }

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
        QTest::newRow("flag in English") << "super" << "060102" << "06级3班" << "yes" << "" << ok << true;
        QTest::newRow("other admin refused") << "teacher" << "060102" << "06级3班" << "是" << "" << kRefusal << false;
        QTest::newRow("own admin account by ID") << "admin2" << "060102" << "06级3班" << "是" << "" << ok << true;
        QTest::newRow("own admin account by name") << "admin2name" << "060102" << "06级3班" << "是" << "" << ok
                                                   << true;
        QTest::newRow("super sets a password") << "super" << "060102" << "06级1班" << "是" << "n'ew%" << ok << true;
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
        const int row = ListedIds(w->GrdTBL).indexOf(id) + 2;
        if (row >= 2) click(w, row);
        const QString listedName = w->GrdTBL->TextMatrix(row, 3);
        const QString oldName = Stored(id, "UserName").toString();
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
        if (id.isEmpty() || id == "123") return;
        QCOMPARE(Stored(id, "Class").toString(), saved ? cls.trimmed() : oldClass);
        QCOMPARE(Stored(id, "UserName").toString(), saved ? QString("新名字") : oldName);
        if (saved) QCOMPARE(Stored(id, "Ifadmin").toInt(), ifAdmin.trimmed() == "是" ? 1 : 0);
        QCOMPARE(Stored(id, "Pwd").toString(), saved && !pwd.isEmpty() ? pwd : oldPwd);
        // The grid keeps what it listed.
        if (row >= 2) QCOMPARE(w->GrdTBL->TextMatrix(row, 3), listedName);
        // The boxes keep what was typed.
        QCOMPARE(w->TxtName->text(), QString(" 新名字 "));
    }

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
        MsgRecorder msgs(MsgAnswer::Yes);
        w->CmdDelect->click();
        QCOMPARE(msgs.records.value(0).text, QString("数据删除后将不能恢复，确认要删除当前数据吗？"));
        QCOMPARE(msgs.records.value(0).title, QString("删除数据"));
        QCOMPARE(msgs.records.value(0).kind, MsgKind::Question);
        const QStringList full = DeleteTables(DeleteList::Full);
        const QStringList shortList = DeleteTables(DeleteList::Short);
        for (const QString& t : CatalogTables()) {
            const bool gone = list == "full" || (list == "short" && shortList.contains(t));
            QCOMPARE(Count(t, id), gone ? 0 : 1);
            QCOMPARE(Count(t, "070101"), 1);   // nobody else's rows go
        }
        QCOMPARE(full.size(), 19);
        if (list == "none") {
            QCOMPARE(msgs.texts().mid(1), QStringList{kRefusal});
            QCOMPARE(ListedIds(g), before);
            QCOMPARE(w->TxtID->text(), id);
            return;
        }
        QCOMPARE(msgs.texts().mid(1), QStringList{"删除用户成功！"});
        QCOMPARE(msgs.records[1].title, QString("提示"));
        QStringList after = before;
        after.removeAt(row - 2);
        QCOMPARE(ListedIds(g), after);
        for (QLineEdit* b : {w->TxtID, w->TxtName, w->TxtPWD, w->TxtDepartment, w->TxtClass, w->TxtIf})
            QCOMPARE(b->text(), QString());
    }

    void deleteAnswerNoDoesNothing()
    {
        SignIn(kSuper);
        FrmInfoList* w = open("Department", "数学系");
        click(w, 2);
        MsgRecorder msgs(MsgAnswer::No);
        w->CmdDelect->click();
        QCOMPARE(msgs.records.size(), 1);
        QCOMPARE(Count("user_info", "060101"), 1);
        QCOMPARE(w->GrdTBL->Rows(), 6);
    }

    void deleteTypedAdminIdRefused()
    {
        // The rule concerns the account that would go, not the selected row.
        SignIn(kTeacher);
        FrmInfoList* w = open("Department", "数学系");
        click(w, 2);
        w->TxtID->setText("060102");
        MsgRecorder msgs(MsgAnswer::Yes);
        w->CmdDelect->click();
        QCOMPARE(msgs.texts().mid(1), QStringList{kRefusal});
        QCOMPARE(Count("user_info", "060102"), 1);
    }

    void deleteEmptyIdRemovesCurrentRow()
    {
        SignIn(kSuper);
        FrmInfoList* w = open("Department", "数学系");
        click(w, 2);
        w->TxtID->clear();
        MsgRecorder msgs(MsgAnswer::Yes);
        w->CmdDelect->click();
        QCOMPARE(msgs.texts().mid(1), QStringList{"删除用户成功！"});
        QCOMPARE(ListedIds(w->GrdTBL), (QStringList{"060102", "0012", "900001"}));
        QCOMPARE(Count("user_info", "060101"), 1);
    }

    void deleteLastRowsOfGrid_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("criterion");
        QTest::addColumn<int>("rowsAfter");
        // Header, empty row, one account: the account's row goes.
        QTest::newRow("one account listed") << "UserID" << "060101" << 2;
        // Nothing listed: the default row 1 stays, its cells cleared.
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
        w->TxtID->setText("060101");
        w->GrdTBL->setTextMatrix(1, 1, "stale");
        w->CmdDelect->click();
        QCOMPARE(msgs.last(), QString("删除用户成功！"));
        QCOMPARE(w->GrdTBL->Rows(), rowsAfter);
        QCOMPARE(Count("user_info", "060101"), 0);
        if (type == "x") QCOMPARE(w->GrdTBL->TextMatrix(1, 1), QString());
        else QCOMPARE(w->GrdTBL->TextMatrix(1, 1), QString("stale"));
    }

    void deleteWithHeaderCurrentLeavesGrid()
    {
        SignIn(kSuper);
        FrmInfoList* w = open("UserName", "无此人");
        QCOMPARE(w->GrdTBL->Row(), 0);
        w->TxtID->setText("060101");
        MsgRecorder msgs(MsgAnswer::Yes);
        w->CmdDelect->click();
        QCOMPARE(msgs.last(), QString("删除用户成功！"));
        QCOMPARE(w->GrdTBL->Rows(), 2);
        QCOMPARE(w->GrdTBL->TextMatrix(0, 1), QString("学号"));
    }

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
        w->DeleteClass(" 06级1班 ");
        const QStringList classList = DeleteTables(DeleteList::Class);
        for (const QString& id : {"060101", "060102"})
            for (const QString& t : CatalogTables())
                QCOMPARE(Count(t, id), !refused && classList.contains(t) ? 0 : 1);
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
        ExportRecorder rec;
        w->cmdBaobiao->click();
        QCOMPARE(rec.records.size(), 1);
        const SheetModel& s = rec.records[0].sheet;
        QCOMPARE(s.displayText(3, 2), QString("学号"));
        QCOMPARE(s.displayText(5, 2), QString("0012"));
        QCOMPARE(s.displayText(5, 1), QString());
        QVERIFY(s.cell(5, 1)->quoted);
    }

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

QTEST_MAIN(TstFrmInfoList)
#include "tst_frminfolist.moc"
