// Every teacher window that reads the score catalog says once, when its read
// fails, that it cannot read the database, whatever the cause, and shows no
// rows as if the class were empty. When the settings file is the cause, the
// box names the file (and the line) below its text, so that whoever started
// the program from the desktop knows where to look.
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "dbkit.h"
#include "shell/app/windows.h"
#include "shell/db.h"
#include "shell/session.h"
#include "shell/ui/forms.h"
#include "shell/ui/msgbox.h"
#include "teacher/grades/maths/grade_logic.h"
#include "teacher/users/flexgrid.h"
#include "testkit.h"

// Crosses the teacher windows with the ways a read can fail. Each row first sets up its cause
// through the settings file, the environment variable or the catalog, then fills the login and
// query globals, opens the window by name and checks the one recorded box and the grid. Rows share
// the settings path and the database connection, so cleanup closes the connection and points the
// variable back after each.
class TestTeacherReads : public QObject {
    Q_OBJECT
    QTemporaryDir home_;
    QString ini_;

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        ini_ = UseTestHome(home_);
        RegisterAllWindows();
    }
    void cleanup()
    {
        // Windows close and settle before the connection does, so none is still open when it goes.
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        Settle();
        CloseConn();
        qputenv("LUMIDEX_SETTINGS", ini_.toUtf8());
    }

    void failedReadIsSaid_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("kind");   // the report kind, for the score report
        QTest::addColumn<QString>("cause");
        const QList<std::pair<const char*, const char*>> windows{
            {"FrmInfoList", ""},          {"FrmScoreList", "Class1"},        {"FrmScoreList", "Only11"},
            {"FrmPingShiChengJi", ""},    {"frmZongPingChengJi", ""},        {"frmZongPingChengJi1", ""},
            {"FrmPingShiChengJi1", ""}};
        // Seven windows by five causes give 35 rows. The cause text is also what the test branches
        // on: a text matching none of the first four falls through to the unreadable catalog.
        for (const auto& [form, kind] : windows)
            for (const char* cause : {"another program's lock", "a damaged line in the settings file",
                                      "a settings file that is not there", "a server that does not answer",
                                      "a catalog file that is no database"})
                QTest::addRow("%s %s, %s", form, kind, cause) << QString(form) << QString(kind) << QString(cause);
    }
    void failedReadIsSaid()
    {
        QFETCH(QString, form);
        QFETCH(QString, kind);
        QFETCH(QString, cause);
        CloseConn();
        // Stays empty unless the settings file is the cause, so for the other three causes the box
        // must add nothing.
        QString detail;  // what the box adds below its text
        // Declared out here so that the lock outlives its branch and is held until the last check.
        std::unique_ptr<SqliteWriter> lock;
        SilentServer server;
        // The catalog is opened and closed before the lock is taken, so the window must open its
        // own connection and meets the lock there.
        if (cause == "another program's lock") {
            QMap<QString, QString> v = TestDbSettings("sqlite", "tst_teacherreads");
            v.insert("Database/Timeout", "1");
            WriteSettingsFile(ini_, v);
            QVERIFY(OpenConn());  // the catalog made whole
            CloseConn();
            lock = std::make_unique<SqliteWriter>(SqliteFilePath("tst_teacherreads"), true);
            QVERIFY(lock->holds());
        } else if (cause == "a damaged line in the settings file") {
            QFile f(ini_);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("# the school's server\n[Database]\nSever=db1\n");
            f.close();
            detail = QString("设置文件：%1（第 3 行）").arg(ini_);
        } else if (cause == "a settings file that is not there") {
            const QString missing = home_.filePath("share/lumidex.ini");
            qputenv("LUMIDEX_SETTINGS", missing.toUtf8());
            detail = "设置文件：" + missing;
        } else if (cause == "a server that does not answer") {
            QVERIFY(server.port > 0);
            WriteSettingsFile(ini_, server.settings("QPSQL", 1));
        } else {
            QVERIFY(UseUnreadableCatalog(ini_));
        }
        LoginID = "060900";
        LoginName = "教师甲";
        LoginLevel = 2;
        IDPrefix = "06";
        QryType = kind.isEmpty() ? QString("Department") : kind;
        QryDepartment = "数学系";
        QryName = "张三";
        QryClass = ChosenClass = "06级1班";
        // Must exist before the window opens, to catch a box shown while it loads.
        MsgRecorder rec;
        QWidget* w = ShowFormByName(form);
        QVERIFY(w);
        QVERIFY(Exposed(w));
        QTRY_COMPARE(rec.texts(), QStringList{"无法读取数据库！"});
        // Lets a late second box arrive before the count is checked.
        Settle();
        QCOMPARE(rec.records.size(), 1);
        QCOMPARE(rec.records[0].informative, detail);
        const bool report = form == "FrmScoreList";
        QCOMPARE(rec.records[0].kind, report ? MsgKind::Plain : MsgKind::Information);
        QCOMPARE(rec.records[0].title, report ? QString("Lumidex") : QString("提示"));
        const FlexGrid* g = w->findChild<FlexGrid*>("GrdTBL");
        QVERIFY(g);
        // Row 0 is skipped as the heading; a grid with no further rows passes too.
        for (int r = 1; r < g->Rows(); ++r)
            for (int c = 0; c < g->Cols(); ++c) QCOMPARE(g->TextMatrix(r, c), QString());
    }
};

QTEST_MAIN(TestTeacherReads)
#include "tst_teacherreads.moc"
