// Windows that go while one of their message boxes is open (a close or a
// deferred delete from a queued call, as a timer or a second click would
// cause): the boxes close, the handler that asked goes no further, and the
// window is deleted only once nothing of it is running. Run on the
// AddressSanitizer build, any use of the deleted window is a failure.
#include "dbkit.h"
#include "testkit.h"

#include "experiments/plane/frmbhshiyan.h"
#include "experiments/transform3d/xuanzhuan.h"
#include "shell/ui/msgbox.h"
#include "teacher/users/frminfolist.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

const QString kAccount = "060101";

int RowsOf(const QString& table, const QString& id)
{
    // The table names come from the catalog's fixed list.
    if (!OpenConn() || !OpenRs(QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE Userid = ?"), {id})
        || !Rs().moveFirst())
        return -1;
    return Rs().value(0).toInt();
}

// Lets `window` go from a queued call, the way a timer would.
void GoLater(QWidget* window, bool close)
{
    QTimer::singleShot(0, window, [window, close] {
        if (close) window->close();
        else window->deleteLater();
    });
}

}  // namespace

class TestWindowGoes : public QObject {
    Q_OBJECT
    QTemporaryDir home_;

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        const QString ini = UseTestHome(home_);
        QMap<QString, QString> v = TestDbSettings("sqlite", "tst_windowgoes");
        v.insert("Admin/SuperAdminID", "900001");
        v.insert("Admin/SuperAdminName", "超级管理员");
        WriteSettingsFile(ini, v);
    }
    void init() { SetScreenOverride(QSize(1024, 768)); }
    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        Settle();
        CloseConn();
        SetScreenOverride(QSize());
    }

    // Experiment 10's rotation dialog with "参数不全" open: "旋转" clicked
    // again with a whole axis closes the dialog, or a queued call deletes it.
    void rotationDialog_data()
    {
        QTest::addColumn<bool>("secondClick");
        QTest::newRow("旋转 again with a whole axis") << true;
        QTest::newRow("deleted from a queued call") << false;
    }
    void rotationDialog()
    {
        QFETCH(bool, secondClick);
        xuanzhuan* d = OpenForm<xuanzhuan>();
        QPointer<xuanzhuan> alive(d);
        ModalWatchdog dog;
        MsgRecorder rec;
        bool shown = false;
        rec.whileOpen = [&](QMessageBox* box) {
            shown = box->isVisible();
            if (!secondClick) return GoLater(d, false);
            d->Text1->setText("0");
            d->Text2->setText("0");
            d->Text3->setText("1");
            d->Text4->setText("90");
            d->Command1->click();
        };
        d->Command1->click();
        QVERIFY(!dog.fired);
        QVERIFY(shown);
        QCOMPARE(rec.texts(), QStringList{"参数不全，无法进行旋转"});
        Settle();
        QVERIFY(alive.isNull());
    }

    // Experiment 4's lab with two warning boxes stacked (the second typed in
    // while the first is open), closed from a queued call while both are open.
    void labWithStackedWarnings()
    {
        Frmbhshiyan* lab = OpenForm<Frmbhshiyan>();
        QPointer<Frmbhshiyan> alive(lab);
        ModalWatchdog dog;
        MsgRecorder rec;
        int open = 0, mostOpen = 0;
        bool allShown = true;
        rec.whileOpen = [&](QMessageBox* box) {
            mostOpen = std::max(mostOpen, ++open);
            allShown = allShown && box->isVisible();
            if (rec.records.size() == 1) QTest::keyClicks(lab->Text1[1], "5");
            else GoLater(lab, true);
            --open;
        };
        QTest::keyClicks(lab->Text1[0], "3");
        QVERIFY(!dog.fired);
        QVERIFY(allShown);
        QCOMPARE(mostOpen, 2);
        const QString warning = "输入的矩阵元素的绝对值最好不要超 2，否则图形会显示不完整！！";
        QCOMPARE(rec.texts(), (QStringList{warning, warning}));
        Settle();
        QVERIFY(alive.isNull());
    }

    // The user list deleted from a queued call while it asks whether to
    // delete: the question closes with No and nothing leaves the database.
    void userListDuringDeleteQuestion()
    {
        QVERIFY(OpenCatalog());
        QVERIFY(ClearCatalog());
        QVERIFY(ExecSql("INSERT INTO user_info (UserID, UserName, Pwd, Department, Class, Ifadmin) "
                        "VALUES (?, ?, ?, ?, ?, ?)",
                        {kAccount, "张三", "p1", "数学系", "06级1班", 0}));
        for (const QString& t : CatalogTables().mid(1))
            QVERIFY(ExecSql("INSERT INTO " + t + " (Userid, Testid, score) VALUES (?, ?, ?)", {kAccount, "t", 80}));
        LoginID = "900001";
        LoginName = "超级管理员";
        LoginLevel = 2;
        QryType = "Department";
        QryDepartment = "数学系";
        FrmInfoList* w = OpenForm<FrmInfoList>();
        QPointer<FrmInfoList> alive(w);
        w->TxtID->setText(kAccount);
        ModalWatchdog dog;
        MsgRecorder rec(MsgAnswer::Yes);
        rec.whileOpen = [&](QMessageBox* box) {
            QCOMPARE(box->text(), QString("数据删除后将不能恢复，确认要删除当前数据吗？"));
            GoLater(w, false);
        };
        w->CmdDelect->click();
        QVERIFY(!dog.fired);
        // The question and nothing after it.
        QCOMPARE(rec.texts(), QStringList{"数据删除后将不能恢复，确认要删除当前数据吗？"});
        Settle();
        QVERIFY(alive.isNull());
        for (const QString& t : CatalogTables()) QCOMPARE(RowsOf(t, kAccount), 1);
    }
};

QTEST_MAIN(TestWindowGoes)
#include "tst_windowgoes.moc"
