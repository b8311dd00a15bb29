// Windows that go while one of their message boxes or dialogs is open (a
// close or a deferred delete from a queued call, as a timer or a second click
// would cause): the boxes and dialogs close, the handler that asked goes no
// further and shows nothing more, and the window is deleted only once nothing
// of it is running. Run on the AddressSanitizer build, any use of the deleted
// window is a failure.
#include "userlistkit.h"

#include "experiments/linsys/frmfangchengzu.h"
#include "experiments/plane/frmbhshiyan.h"
#include "experiments/transform3d/xuanzhuan.h"
#include "shell/ui/msgbox.h"
#include "teacher/users/frminfolist.h"

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

int RowsOf(const QString& table, const QString& id)
{
    // The table names come from the catalog's fixed list.
    if (!OpenConn() || !OpenRs(QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE Userid = ?"), {id})
        || !Rs().moveFirst())
        return -1;
    return Rs().value(0).toInt();
}

// Calls `f` with every window the application shows while it lives.
class OnWindowShown : public QObject {
public:
    explicit OnWindowShown(std::function<void(QWidget*)> f) : m_f(std::move(f)) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
            m_f(static_cast<QWidget*>(o));
        return false;
    }

private:
    std::function<void(QWidget*)> m_f;
};

}  // namespace

class TestWindowGoes : public QObject {
    Q_OBJECT
    QTemporaryDir home_;

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        UseUserListHome(home_, "tst_windowgoes");
    }
    void init() { SetScreenOverride(QSize(1024, 768)); }
    void cleanup() { CloseWindowsAndConnection(); }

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
            if (!secondClick) return GoLater(d, GoneBy::DeferredDelete);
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
            else GoLater(lab, GoneBy::Close);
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
        FrmInfoList* w = OpenUserList();
        QVERIFY(w);
        QPointer<FrmInfoList> alive(w);
        w->TxtID->setText(kUserListAccount);
        ModalWatchdog dog;
        MsgRecorder rec(MsgAnswer::Yes);
        rec.whileOpen = [&](QMessageBox* box) {
            QCOMPARE(box->text(), QString("数据删除后将不能恢复，确认要删除当前数据吗？"));
            GoLater(w, GoneBy::DeferredDelete);
        };
        w->CmdDelect->click();
        QVERIFY(!dog.fired);
        // The question and nothing after it.
        QCOMPARE(rec.texts(), QStringList{"数据删除后将不能恢复，确认要删除当前数据吗？"});
        Settle();
        QVERIFY(alive.isNull());
        for (const QString& t : CatalogTables()) QCOMPARE(RowsOf(t, kUserListAccount), 1);
    }

    // The user list told to go while the print button's preview is open, or
    // the preview's "另存为" file dialog over it: every dialog over the list
    // closes, and the list is deleted only after they and the click are done.
    void userListDuringExport_data()
    {
        QTest::addColumn<bool>("saveAs");
        QTest::addColumn<GoneBy>("how");
        QTest::newRow("preview, deferred delete") << false << GoneBy::DeferredDelete;
        QTest::newRow("preview, closed") << false << GoneBy::Close;
        QTest::newRow("另存为 over the preview, deferred delete") << true << GoneBy::DeferredDelete;
    }
    void userListDuringExport()
    {
        QFETCH(bool, saveAs);
        QFETCH(GoneBy, how);
        FrmInfoList* w = OpenUserList();
        QVERIFY(w);
        QPointer<FrmInfoList> alive(w);
        ModalWatchdog dog;
        QStringList steps;
        // The dialogs' connections end with this object, so a dialog that
        // outlives the test (a failure) writes nothing into steps.
        QObject watching;
        OnWindowShown shown([&](QWidget* window) {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(window);
            auto* files = qobject_cast<QFileDialog*>(window);
            if (!preview && !files) return;
            steps << (preview ? "preview shown" : "file dialog shown");
            connect(window, &QObject::destroyed, &watching, [&, preview] {
                steps << QString(preview ? "preview" : "file dialog") + (alive ? " gone, list kept" : " gone, list deleted");
            });
            if (preview && saveAs) {
                QAction* save = preview->findChild<QAction*>("SaveAs");
                QTimer::singleShot(0, preview, [save] { save->trigger(); });
            } else {
                GoLater(w, how);
            }
        });
        w->cmdBaobiao->click();
        steps << (alive ? "click done, list kept" : "click done, list deleted");
        QVERIFY(!dog.fired);
        QStringList expected{"preview shown"};
        if (saveAs) expected << "file dialog shown" << "file dialog gone, list kept";
        expected << "preview gone, list kept" << "click done, list kept";
        QCOMPARE(steps, expected);
        Settle();
        QVERIFY(alive.isNull());
    }

    // Experiment 3's sheet told to go while "您修改的数据已超过3个" is open,
    // with the second "7" of one key sequence still to come: that key's box is
    // refused without being shown, no flow is written back, and the sheet is
    // deleted once the keys are done.
    void sheetAsksAgainAfterGoing_data()
    {
        QTest::addColumn<GoneBy>("how");
        QTest::newRow("deferred delete") << GoneBy::DeferredDelete;
        QTest::newRow("closed") << GoneBy::Close;
    }
    void sheetAsksAgainAfterGoing()
    {
        QFETCH(GoneBy, how);
        Frmfangchengzu* w = OpenForm<Frmfangchengzu>();
        w->Command1->click();
        QPointer<Frmfangchengzu> alive(w);
        ModalWatchdog dog;
        MsgRecorder rec;
        GoOnFirstBox(rec, w, how);
        // Three flows changed are allowed; each typed digit changes a flow.
        QStringList typed;
        for (QLineEdit* t : w->Text3) typed << t->text();
        for (int k = 0; k < 3; ++k) {
            w->Text3[k]->end(false);
            QTest::keyClicks(w->Text3[k], "1");
            typed[k] += "1";
        }
        QVERIFY(rec.records.isEmpty());
        w->Text3[3]->end(false);
        FromEventLoop([&] { QTest::keyClicks(w->Text3[3], "77"); });
        typed[3] += "77";
        QVERIFY(!dog.fired);
        QCOMPARE(rec.texts(), QStringList{"您修改的数据已超过3个，请重新修改！！"});
        QVERIFY(alive);
        QStringList shown;
        for (QLineEdit* t : w->Text3) shown << t->text();
        QCOMPARE(shown, typed);
        Settle();
        QVERIFY(alive.isNull());
    }
};

QTEST_MAIN(TestWindowGoes)
#include "tst_windowgoes.moc"
