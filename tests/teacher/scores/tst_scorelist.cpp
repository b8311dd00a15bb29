// The score report window on a small SQLite catalog: every report kind, the
// class averages, empty and failing queries, the messages and the layout.
#include "shell/db.h"
#include "shell/db_catalog.h"
#include "shell/session.h"
#include "shell/twips.h"
#include "shell/ui/msgbox.h"
#include "teacher/scores/frmscorelist.h"
#include "teacher/scores/score_report.h"
#include "teacher/users/export.h"
#include "teacher/users/flexgrid.h"
#include "dbkit.h"
#include "testkit.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

namespace {

const QString kId = QStringLiteral("20230001");
const QString kName = QStringLiteral("张三");
const QString kClass = QStringLiteral("数学1班");

const QString kPgDatabase = QStringLiteral("lumidex_tst_scorelist");

const ReportKind* KindOf(const QString& type)
{
    return FirstPartKind(type) ? FirstPartKind(type) : SecondPartKind(type);
}

QStringList KindTypes(bool classKinds)
{
    QStringList t;
    for (const ReportKind* k : AllReportKinds())
        if (k->hasAverage() == classKinds) t << k->type;
    return t;
}

}  // namespace

void RegisterScoresWindows();

class TestScoreList : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    QString ini_;

    void writeSettings(const QString& catalog)
    {
        CloseConn();
        WriteSettingsFile(ini_, TestDbSettings(QStringLiteral("sqlite"), catalog));
    }

    // Points the settings at a back end with an empty catalog, connection
    // open; false when that back end is not available here.
    bool useBackend(const QString& backend)
    {
        if (backend == QLatin1String("sqlite")) return true;  // init() made it ready
        const QMap<QString, QString> settings = TestDbSettings(backend, kPgDatabase);
        if (settings.isEmpty()) return false;
        CloseConn();
        WriteSettingsFile(ini_, settings);
        UseTestPgPassword();
        return OpenCatalog() && ClearCatalog();
    }

    static void addUser(const QString& id, const QString& name, const QString& cls)
    {
        QVERIFY(ExecSql(QStringLiteral("INSERT INTO user_info (UserID, UserName, Pwd, Department, Class, Ifadmin) "
                                       "VALUES (?, ?, '', '', ?, 0)"),
                        {id, name, cls}));
    }

    // One mark row in the kind's table; topics fill its knowledge-point columns in order.
    static void addMark(const ReportKind& kind, const QString& id, const QVariant& score, const QVariantList& topics = {})
    {
        QString cols = QStringLiteral("Userid, Testid, score");
        QString marks = QStringLiteral("?, 'T', ?");
        QVariantList params{id, score};
        for (int i = 0; i < kind.topics.size(); ++i) {
            cols += QStringLiteral(", ") + kind.topics[i];
            marks += QStringLiteral(", ?");
            params << topics.value(i);
        }
        QVERIFY(ExecSql(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(kind.table, cols, marks), params));
    }

    static FrmScoreList* open(const QString& type, const QString& name, const QString& cls)
    {
        QryType = type;
        QryName = name;
        QryClass = cls;
        return LoadForm<FrmScoreList>();
    }
    // The report on screen, with whatever it has to say said.
    static FrmScoreList* shown(const QString& type, const QString& name, const QString& cls)
    {
        return onScreen(open(type, name, cls));
    }
    // A loaded report brought on screen, with whatever it has to say said.
    static FrmScoreList* onScreen(FrmScoreList* w)
    {
        ShowForm<FrmScoreList>();
        ExpectOnScreen(w);
        Settle();
        return w;
    }

    // The report of a kind on screen; `ms` receives the time of its loading,
    // where the catalog is read, not the wait for the window system, which a
    // loaded machine can make long.
    static const FlexGrid* shownTimed(const QString& type, qint64* ms)
    {
        QElapsedTimer clock;
        clock.start();
        FrmScoreList* w = open(type, kName, kClass);
        *ms = clock.elapsed();
        return onScreen(w)->GrdTBL;
    }

    // The record rows (from row 2 on, the average row left out) in a fixed order.
    static QList<QStringList> recordRows(const FlexGrid* g, bool withAverage)
    {
        QList<QStringList> rows;
        for (int r = 2; r < g->Rows() - (withAverage ? 1 : 0); ++r) rows << GridRowTexts(g, r);
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    static void verifyHeader(const FlexGrid* g, const ReportKind& k)
    {
        QCOMPARE(g->Cols(), k.columnCount());
        for (int c = 0; c < k.columnCount(); ++c) {
            QCOMPARE(g->TextMatrix(0, c), k.columns[c].header);
            QCOMPARE(g->ColWidth(c), k.columns[c].widthTw);
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        ini_ = UseTestHome(home_);
        RegisterScoresWindows();
        // This program's own database on the shared test server.
        if (HaveTestPg()) QVERIFY2(EnsureTestPgDatabase(kPgDatabase), "cannot reach the PostgreSQL test server");
    }

    void init()
    {
        qunsetenv("LUMIDEX_DB_PASSWORD");
        writeSettings(QStringLiteral("tst_scorelist"));
        QVERIFY(OpenConn());
        QVERIFY(ClearCatalog());
        CloseConn();
        QVERIFY(OpenConn());
    }

    void cleanup()
    {
        if (IsFormLoaded<FrmScoreList>()) LoadForm<FrmScoreList>()->close();
        Settle();
        CloseConn();
        SetScreenOverride({});
    }

    // Each kind lists exactly the marks of its student or class, from row 2 on.
    void everyKind_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QString>("type");
        for (const char* backend : {"sqlite", "qpsql"})
            for (const ReportKind* k : AllReportKinds())
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(backend), k->type)))
                    << QString::fromLatin1(backend) << k->type;
    }
    void everyKind()
    {
        QFETCH(QString, backend);
        QFETCH(QString, type);
        if (!useBackend(backend)) QSKIP("no PostgreSQL test server (scripts/services.sh)");
        const ReportKind& k = *KindOf(type);
        addUser(kId, kName, kClass);
        addUser("20230002", "李四", kClass);
        addUser("20230003", kName, "数学2班");  // same name, another class
        QVariantList mine, theirs;
        for (int i = 0; i < k.topics.size(); ++i) {
            mine << 70 + i;
            theirs << 60 + i;
        }
        addMark(k, kId, 85, mine);
        addMark(k, "20230002", 90, theirs);
        addMark(k, "20230003", 40, theirs);
        // The same student's mark in another test must not show.
        const ReportKind& other = *KindOf(k.table == ExperimentTable(1) ? "Only12" : "Only11");
        addMark(other, kId, 11);
        CloseConn();

        MsgRecorder boxes;
        FrmScoreList* w = shown(type, QStringLiteral(" ") + kName + QStringLiteral(" "), kClass + QStringLiteral("  "));
        const FlexGrid* g = w->GrdTBL;
        QCOMPARE(boxes.texts(), QStringList());
        verifyHeader(g, k);
        QCOMPARE(GridRowTexts(g, 1), QStringList(k.columnCount(), QString()));

        QStringList me{kId, kName, kClass, k.label, "85"};
        QStringList li{"20230002", "李四", kClass, k.label, "90"};
        QStringList avg{"平均分", "", "", k.label, "87"};
        for (int i = 0; i < k.topics.size(); ++i) {
            me << QString::number(70 + i) + "%";
            li << QString::number(60 + i) + "%";
            avg << QString::number(65 + i) + "%";
        }
        if (k.hasAverage()) {
            QCOMPARE(g->Rows(), 5);
            QCOMPARE(recordRows(g, true), (QList<QStringList>{me, li}));
            QCOMPARE(GridRowTexts(g, 4), avg);
            QCOMPARE(g->RowData(4), 0);
            QCOMPARE(QSet<qint64>({g->RowData(2), g->RowData(3)}), QSet<qint64>({20230001, 20230002}));
        } else {
            QCOMPARE(g->Rows(), 3);
            QCOMPARE(GridRowTexts(g, 2), me);
            QCOMPARE(g->RowData(2), 20230001);
        }
        QVERIFY(!Conn().isOpen());  // closed after a complete read
    }

    void classAverages_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QVariantList>("scores");
        QTest::addColumn<QString>("average");
        QTest::newRow("chapter 80 85 89") << "Class1" << QVariantList{80, 85, 89} << "84";
        QTest::newRow("paper 85.5 70.5") << "Class6" << QVariantList{85.5, 70.5} << "78";
        // Whole-number sums rounded at every step against a plain double sum.
        QTest::newRow("paper 1.5 1.5") << "Class6" << QVariantList{1.5, 1.5} << "2";
        QTest::newRow("experiment 1.5 1.5") << "Class11" << QVariantList{1.5, 1.5} << "1";
        QTest::newRow("experiment 8 1.5 1.5") << "Class18" << QVariantList{1.5, 1.5} << "2";
        QTest::newRow("experiment 80 85 85") << "Class12" << QVariantList{80, 85, 85} << "83";
        QTest::newRow("experiment 83 84") << "Class13" << QVariantList{83, 84} << "83";
        QTest::newRow("experiment 90 85") << "Class20" << QVariantList{90, 85} << "87";
        QTest::newRow("experiment one mark") << "Class19" << QVariantList{60} << "60";
        // A missing mark, or one that is no number, counts and adds nothing.
        QTest::newRow("chapter null mark") << "Class2" << QVariantList{QVariant(), 90} << "45";
        QTest::newRow("experiment null mark") << "Class15" << QVariantList{QVariant(), 90} << "45";
        QTest::newRow("experiment text mark") << "Class16" << QVariantList{"缺考", 90} << "45";
    }
    void classAverages()
    {
        QFETCH(QString, type);
        QFETCH(QVariantList, scores);
        QFETCH(QString, average);
        const ReportKind& k = *KindOf(type);
        QStringList shownMarks;
        for (int i = 0; i < scores.size(); ++i) {
            const QString id = QString::number(20230101 + i);
            addUser(id, QStringLiteral("学生%1").arg(i), kClass);
            addMark(k, id, scores[i]);
            shownMarks << FieldText(scores[i]).value_or(QString());
        }
        CloseConn();
        FrmScoreList* w = open(type, QString(), kClass);
        const FlexGrid* g = w->GrdTBL;
        QCOMPARE(g->Rows(), 2 + scores.size() + 1);
        QStringList marks;
        for (int r = 2; r < g->Rows() - 1; ++r) marks << g->TextMatrix(r, 4);
        std::sort(marks.begin(), marks.end());
        std::sort(shownMarks.begin(), shownMarks.end());
        QCOMPARE(marks, shownMarks);
        QCOMPARE(GridRowTexts(g, g->Rows() - 1).mid(0, 5), (QStringList{"平均分", "", "", k.label, average}));
    }

    // Percentages: a missing one shows "%" alone and lowers the average; a
    // sum too large for the average's product leaves that cell empty.
    void topicAverages()
    {
        const ReportKind& k = *FirstPartKind("Class3");  // T3_1 … T3_4, T3_0
        addUser("1", "甲", kClass);
        addUser("2", "乙", kClass);
        addUser("3", "丙", kClass);
        addMark(k, "1", 80, {78, QVariant(), 30000000, 10.5, 100});
        addMark(k, "2", 85, {78, 90, 1, 10.5, 100});
        addMark(k, "3", 89, {79, 90, 1, 10.5, 100});
        CloseConn();
        const FlexGrid* g = open("Class3", QString(), kClass)->GrdTBL;
        QCOMPARE(g->Rows(), 6);
        bool sawMissing = false;
        for (int r = 2; r <= 4; ++r)
            if (g->TextMatrix(r, 0) == "1") {
                QCOMPARE(GridRowTexts(g, r), (QStringList{"1", "甲", kClass, "第三章", "80", "78%", "%", "30000000%", "10.5%", "100%"}));
                sawMissing = true;
            }
        QVERIFY(sawMissing);
        // 10.5 rounds to 10, then 20.5 to 20, then 30.5 to 30: 30 / 3 = 10.
        QCOMPARE(GridRowTexts(g, 5), (QStringList{"平均分", "", "", "第三章", "84", "78%", "60%", "", "10%", "100%"}));
    }

    // Marks and IDs the database holds in odd shapes.
    void oddFields()
    {
        const ReportKind& k = *SecondPartKind("Only11");
        addUser("20230000001", kName, kClass);  // eleven digits: no row data value
        addUser("A17", kName, kClass);
        addMark(k, "20230000001", QVariant());
        addMark(k, "A17", " 77 ");
        CloseConn();
        const FlexGrid* g = open("Only11", kName, kClass)->GrdTBL;
        QCOMPARE(g->Rows(), 4);
        QCOMPARE(recordRows(g, false), (QList<QStringList>{{"20230000001", kName, kClass, "实验一", ""},
                                                           {"A17", kName, kClass, "实验一", "77"}}));
        QCOMPARE(g->RowData(2), 0);
        QCOMPARE(g->RowData(3), 0);
    }

    // One row per record: a student who took the test twice, two students of one name.
    void repeatedRecords_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("Only2") << "Only2";
        QTest::newRow("Only16") << "Only16";
        QTest::newRow("Only6") << "Only6";
    }
    void repeatedRecords()
    {
        QFETCH(QString, type);
        const ReportKind& k = *KindOf(type);
        addUser(kId, kName, kClass);
        addUser("20230009", kName, kClass);
        addMark(k, kId, 50);
        addMark(k, kId, 60);
        addMark(k, "20230009", 70);
        CloseConn();
        const FlexGrid* g = open(type, kName, kClass)->GrdTBL;
        QCOMPARE(g->Rows(), 5);
        QStringList marks;
        for (int r = 2; r < 5; ++r) {
            marks << g->TextMatrix(r, 4);
            QCOMPARE(g->TextMatrix(r, 3), k.label);
        }
        std::sort(marks.begin(), marks.end());
        QCOMPARE(marks, (QStringList{"50", "60", "70"}));
    }

    // Quotes and "%" in a name or class are plain data, never pattern or SQL.
    void quotesTravelAsData_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QString>("type");
        for (const char* backend : {"sqlite", "qpsql"})
            for (const char* type : {"Only1", "Class1", "Only13", "Class13"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(backend), QLatin1String(type))))
                    << QString::fromLatin1(backend) << QString::fromLatin1(type);
    }
    void quotesTravelAsData()
    {
        QFETCH(QString, backend);
        QFETCH(QString, type);
        if (!useBackend(backend)) QSKIP("no PostgreSQL test server (scripts/services.sh)");
        const ReportKind& k = *KindOf(type);
        const QString name = QStringLiteral("O'Brien%");
        const QString cls = QStringLiteral("1'班 % --");
        addUser("7", name, cls);
        addUser("8", QStringLiteral("O'Brien-Smith"), cls);
        addUser("9", name, QStringLiteral("1'班 % -- x"));
        addMark(k, "7", 61);
        addMark(k, "8", 62);
        addMark(k, "9", 63);
        CloseConn();
        const FlexGrid* g = open(type, name, cls)->GrdTBL;
        QStringList ids;
        for (int r = 2; r < g->Rows() - (k.hasAverage() ? 1 : 0); ++r) ids << g->TextMatrix(r, 0);
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids, (k.hasAverage() ? QStringList{"7", "8"} : QStringList{"7"}));
        QCOMPARE(g->TextMatrix(2, 2), cls);
    }

    // No record: the header alone, no message, and the connection stays open.
    void emptyResult_data()
    {
        QTest::addColumn<QString>("type");
        for (const char* t : {"Only1", "Only0", "Class1", "Class6", "Class18", "Only6", "Only11", "Class11", "Class20"})
            QTest::newRow(t) << QString::fromLatin1(t);
    }
    void emptyResult()
    {
        QFETCH(QString, type);
        addUser(kId, kName, kClass);
        addMark(*KindOf(type), "20230005", 90);  // a mark of nobody's account
        CloseConn();
        MsgRecorder boxes;
        const FlexGrid* g = shown(type, kName, kClass)->GrdTBL;
        QCOMPARE(boxes.texts(), QStringList());
        verifyHeader(g, *KindOf(type));
        QCOMPARE(g->Rows(), 2);
        QVERIFY(Conn().isOpen());
    }

    // Anything but a kind of the report: two boxes, the connection closed, the grid untouched.
    void unmatchedKind_data()
    {
        QTest::addColumn<QString>("type");
        for (const char* t : {"", "only6", "Only6 ", "Class6 ", "class6", "CLASS18", "Class8", "Only7", "UserID"})
            QTest::newRow(qPrintable(QStringLiteral("'%1'").arg(QString::fromLatin1(t)))) << QString::fromLatin1(t);
    }
    void unmatchedKind()
    {
        QFETCH(QString, type);
        addUser(kId, kName, kClass);
        CloseConn();
        MsgRecorder boxes;
        const FlexGrid* g = shown(type, kName, kClass)->GrdTBL;
        QCOMPARE(boxes.texts(), (QStringList{"请选择查询类型！", "查询的学生不存在或者此学生没有参加本章的考试！"}));
        QCOMPARE(boxes.records.first().title, ApplicationTitle());
        QCOMPARE(boxes.records.first().kind, MsgKind::Plain);
        QCOMPARE(g->Rows(), 2);
        QCOMPARE(g->Cols(), 2);
        for (int r = 0; r < 2; ++r) QCOMPARE(GridRowTexts(g, r), (QStringList{"", ""}));
        QVERIFY(!Conn().isOpen());
    }

    // The database cannot be reached: one box says so, whichever part answers
    // the kind, unlike an empty result (no box at all).
    void unreachableDatabase_data()
    {
        QTest::addColumn<QString>("type");
        for (const char* t : {"Only1", "Only0", "Class6", "Class18", "Only6", "Only11", "Class17"})
            QTest::newRow(t) << QString::fromLatin1(t);
    }
    void unreachableDatabase()
    {
        QFETCH(QString, type);
        QVERIFY(UseUnreadableCatalog(ini_));
        MsgRecorder boxes;
        const FlexGrid* g = shown(type, kName, kClass)->GrdTBL;
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("无法读取数据库！")});
        QCOMPARE(boxes.records.first().kind, MsgKind::Plain);
        QCOMPARE(boxes.records.first().informative, QString());
        QCOMPARE(g->Rows(), 2);
        QCOMPARE(g->Cols(), 2);
        for (int r = 0; r < 2; ++r) QCOMPARE(GridRowTexts(g, r), (QStringList{"", ""}));
        QVERIFY(!Conn().isOpen());
    }

    // A server that accepts the connection and never answers: the report
    // waits once, at most the time-out, and says it cannot read the database.
    void silentServer_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::newRow("qpsql") << "QPSQL";
        QTest::newRow("qodbc") << "QODBC";
    }
    void silentServer()
    {
        QFETCH(QString, driver);
        if (!QSqlDatabase::isDriverAvailable(driver)) QSKIP("Qt SQL driver not installed");
        SilentServer server;
        QVERIFY(server.port > 0);
        CloseConn();
        WriteSettingsFile(ini_, server.settings(driver, kWaitTimeoutS));
        LogRecorder log;
        MsgRecorder boxes;
        // Timed: the loading, where the connection is tried.
        QElapsedTimer clock;
        clock.start();
        FrmScoreList* w = open(QStringLiteral("Class1"), QString(), kClass);
        const qint64 ms = clock.elapsed();
        const FlexGrid* g = onScreen(w)->GrdTBL;
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("无法读取数据库！")});
        QVERIFY2(ms < 2 * kWaitTimeoutS * 1000, qPrintable(QString::number(ms)));  // one wait, not two
        // One warning names the server and gives the client library's cause.
        QStringList named;
        for (const QString& w : log.matching(QStringLiteral("lumidex.db"), QStringLiteral("timeout expired")))
            if (w.contains(QStringLiteral("127.0.0.1:%1").arg(server.port))) named << w;
        QVERIFY2(named.size() == 1, qPrintable(log.all()));
        QCOMPARE(g->Rows(), 2);
    }

    // Another program's unfinished delete holds the SQLite catalog's write
    // lock: a report opened meanwhile shows the committed rows at once, not
    // "无法读取数据库！" after the whole time-out.
    void reportBesideAWriter()
    {
        const ReportKind& k = *KindOf(QStringLiteral("Only11"));
        QVERIFY(k.topics.isEmpty());
        addUser(kId, kName, kClass);
        addMark(k, kId, 85);
        CloseConn();
        QMap<QString, QString> settings = TestDbSettings(QStringLiteral("sqlite"), QStringLiteral("tst_scorelist"));
        constexpr int kTimeoutS = 20;
        settings.insert(QStringLiteral("Database/Timeout"), QString::number(kTimeoutS));
        WriteSettingsFile(ini_, settings);
        SqliteWriter writer(SqliteFilePath(QStringLiteral("tst_scorelist")));
        QVERIFY(writer.holds());
        MsgRecorder boxes;
        qint64 ms = 0;
        const FlexGrid* g = shownTimed(QStringLiteral("Only11"), &ms);
        QCOMPARE(boxes.texts(), QStringList());
        QCOMPARE(g->Rows(), 3);
        QCOMPARE(GridRowTexts(g, 2), (QStringList{kId, kName, kClass, k.label, QStringLiteral("85")}));
        QVERIFY2(ms < kTimeoutS * 1000, qPrintable(QString::number(ms)));  // no wait for the lock
    }

    // Another program holds a lock that keeps readers out of the tables the
    // report reads (SQLite: BEGIN EXCLUSIVE on the file; PostgreSQL: ACCESS
    // EXCLUSIVE on the tables): the report answers within about one
    // time-out with one message, and shows its rows once the lock is gone.
    void reportBesideALock_data()
    {
        QTest::addColumn<QString>("backend");
        for (const char* backend : {"sqlite", "qpsql", "qodbc"}) QTest::newRow(backend) << QString::fromLatin1(backend);
    }
    void reportBesideALock()
    {
        QFETCH(QString, backend);
        if (!useBackend(backend)) QSKIP("no PostgreSQL test server (scripts/services.sh)");
        const ReportKind& k = *KindOf(QStringLiteral("Only11"));
        addUser(kId, kName, kClass);
        addMark(k, kId, 85);
        CloseConn();
        const QString catalog = backend == QLatin1String("sqlite") ? QStringLiteral("tst_scorelist") : kPgDatabase;
        QMap<QString, QString> settings = TestDbSettings(backend, catalog);
        settings.insert(QStringLiteral("Database/Timeout"), QString::number(kWaitTimeoutS));
        WriteSettingsFile(ini_, settings);
        {
            CatalogLock lock(backend, catalog, true,
                             QStringLiteral("LOCK TABLE user_info, %1 IN ACCESS EXCLUSIVE MODE").arg(k.table));
            QVERIFY(lock.holds());
            LogRecorder log;
            MsgRecorder boxes;
            qint64 ms = 0;
            const FlexGrid* g = shownTimed(QStringLiteral("Only11"), &ms);
            QCOMPARE(boxes.texts(), QStringList{QStringLiteral("无法读取数据库！")});
            QCOMPARE(boxes.records.first().informative, QString());  // the settings file is not the cause
            QVERIFY2(OneLockWait(ms, kWaitTimeoutS), qPrintable(QString::number(ms)));
            QCOMPARE(g->Rows(), 2);
            QVERIFY2(!log.all().contains(QLatin1String("creat")), qPrintable(log.all()));
            LoadForm<FrmScoreList>()->close();
            Settle();
        }
        MsgRecorder boxes;
        const FlexGrid* g = shown(QStringLiteral("Only11"), kName, kClass)->GrdTBL;
        QCOMPARE(boxes.texts(), QStringList());
        QCOMPARE(g->Rows(), 3);
        QCOMPARE(GridRowTexts(g, 2), (QStringList{kId, kName, kClass, k.label, QStringLiteral("85")}));
    }

    // A settings file that exists but cannot be used: the message of a
    // database that cannot be read, and no local catalog from the defaults.
    void unusableSettingsFile_data() { AddBrokenSettingsRows(); }
    void unusableSettingsFile()
    {
        QFETCH(QString, how);
        const QString defaultCatalog = UseBrokenSettings(ini_, how);
        QVERIFY(!defaultCatalog.isEmpty());
        LogRecorder log;
        MsgRecorder boxes;
        const FlexGrid* g = shown(QStringLiteral("Only11"), kName, kClass)->GrdTBL;
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("无法读取数据库！")});
        QVERIFY2(boxes.records.first().informative.startsWith(QStringLiteral("设置文件：") + ini_),
                 qPrintable(boxes.records.first().informative));
        QCOMPARE(g->Rows(), 2);
        QCOMPARE(g->Cols(), 2);
        QCOMPARE(log.matching(QStringLiteral("lumidex.db"), ini_).size(), 1);
        QVERIFY(!QFileInfo::exists(defaultCatalog));
    }

    // A name or class with a control character matches no record: the
    // header alone, no message, no statement run with it.
    void controlCharacterCriterion_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("inName");
        for (const char* t : {"Only1", "Only13"}) QTest::newRow(t) << QString::fromLatin1(t) << true;
        for (const char* t : {"Class1", "Class13"}) QTest::newRow(t) << QString::fromLatin1(t) << false;
    }
    void controlCharacterCriterion()
    {
        QFETCH(QString, type);
        QFETCH(bool, inName);
        const ReportKind& k = *KindOf(type);
        addUser(kId, kName, kClass);
        addMark(k, kId, 85);
        CloseConn();
        const QString nul(QChar(0));
        LogRecorder log;
        MsgRecorder boxes;
        const FlexGrid* g = shown(type, inName ? kName + nul : kName, inName ? kClass : kClass + nul)->GrdTBL;
        QCOMPARE(boxes.texts(), QStringList());
        verifyHeader(g, k);
        QCOMPARE(g->Rows(), 2);
        QCOMPARE(log.matching(QStringLiteral("lumidex.db")), QStringList());
    }

    // A long class report opens at its first row; scrolled to its end, the
    // header row is still there, unchanged, above the last rows.
    void longReportKeepsItsHeader()
    {
        SetScreenOverride(QSize(800, 600));
        const ReportKind& k = *FirstPartKind("Class6");
        for (int i = 0; i < 40; ++i) {
            const QString id = QString::number(20230101 + i);
            addUser(id, QStringLiteral("学生%1").arg(i), kClass);
            addMark(k, id, 50 + i);
        }
        CloseConn();
        FrmScoreList* w = open("Class6", QString(), kClass);
        ShowForm<FrmScoreList>();
        QVERIFY(Exposed(w));
        FlexGrid* g = w->GrdTBL;
        QCOMPARE(g->Rows(), 43);
        // No cell is highlighted: not the last one the report wrote.
        QVERIFY(!g->selectionModel()->hasSelection());
        QVERIFY(!g->currentMovedByUser());
        QScrollBar* bar = g->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(g->horizontalScrollBar()->value(), 0);
        const int frame = g->frameWidth();
        const QRect header(frame, frame, g->viewport()->width(), g->rowHeight(0));
        const QImage before = g->grab(header).toImage();
        Shot(w, QStringLiteral("scorelist_40_top"));

        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(2, 1)).center());
        QCOMPARE(g->Row(), 2);
        QCOMPARE(bar->value(), 0);
        QTest::keyClick(g, Qt::Key_End, Qt::ControlModifier);
        QTRY_COMPARE(bar->value(), bar->maximum());
        QCOMPARE(g->Row(), 42);
        QCOMPARE(g->TextMatrix(42, 0), QStringLiteral("平均分"));
        QCOMPARE(g->grab(header).toImage(), before);
        // The last row shows in full below the header.
        const QRect last = g->visualItemRect(g->item(42, 1));
        QVERIFY(last.top() >= g->rowHeight(0));
        QVERIFY(last.bottom() < g->viewport()->height());
        Shot(w, QStringLiteral("scorelist_40_end"));

        // The wheel scrolls the body back, whether it turns over the body or the header.
        QWheelEvent wheel(QPointF(header.center()), g->mapToGlobal(QPointF(header.center())), {}, {0, 120 * 3},
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QWidget* under = g->childAt(header.center());
        QVERIFY(under);
        QCoreApplication::sendEvent(under, &wheel);
        QTRY_VERIFY(bar->value() < bar->maximum());
        QCOMPARE(g->grab(header).toImage(), before);
    }

    // The report is made once per load; a new load starts from zero.
    void reloadStartsAfresh()
    {
        const ReportKind& k = *FirstPartKind("Class6");
        addUser(kId, kName, kClass);
        addMark(k, kId, 70);
        CloseConn();
        FrmScoreList* w = open("Class6", QString(), kClass);
        QCOMPARE(w->GrdTBL->Rows(), 4);
        QryType = QStringLiteral("Only1");
        QCOMPARE(ShowFormByName("FrmScoreList"), w);  // still loaded: nothing is queried again
        QCOMPARE(w->GrdTBL->Rows(), 4);
        QTest::mouseClick(w->cmdExit, Qt::LeftButton);
        Settle();
        QVERIFY(!IsFormLoaded<FrmScoreList>());
        w = open("Class6", QString(), kClass);
        QCOMPARE(w->GrdTBL->Rows(), 4);
        QCOMPARE(GridRowTexts(w->GrdTBL, 3), (QStringList{"平均分", "", "", "卷面成绩", "70"}));
    }

    void layout_data() { AddScreenSizes(); }
    void layout()
    {
        QFETCH(QSize, screen);
        SetScreenOverride(screen);
        const ReportKind& k = *FirstPartKind("Class5");
        const char* names[] = {"王小明", "欧阳娜娜", "李四", "赵六"};
        for (int i = 0; i < 4; ++i) {
            const QString id = QString::number(20230101 + i);
            addUser(id, QString::fromUtf8(names[i]), kClass);
            addMark(k, id, 70 + 7 * i, {81 + i, 62 + i, 93 - i, 55 + 2 * i, 100, 47.5});
        }
        CloseConn();
        FrmScoreList* w = open("Class5", QString(), kClass);
        QCOMPARE(w->objectName(), QStringLiteral("FrmScoreList"));
        QCOMPARE(w->windowTitle(), QStringLiteral("学生成绩报表"));
        const int wpx = Tw(PxToTw(screen.width()) - 1400);
        const int hpx = Tw(PxToTw(screen.height()) - 400);
        QCOMPARE(w->size(), QSize(wpx, hpx));
        QCOMPARE(w->GrdTBL->geometry(), TwRect(100, 100, PxToTw(wpx) - 200, PxToTw(hpx) - 1200));
        QCOMPARE(w->cmdExit->text(), QStringLiteral("退  出"));
        QCOMPARE(w->cmdBaobiao->text(), QStringLiteral("打  印"));
        QCOMPARE(w->cmdExit->geometry(), TwRect(PxToTw(wpx) - 2515, PxToTw(hpx) - 875, 1215, 375));
        QCOMPARE(w->cmdBaobiao->geometry(), TwRect(PxToTw(wpx) - 3730, PxToTw(hpx) - 875, 1215, 375));
        QCOMPARE(w->cmdBaobiao->geometry().right() + 1, w->cmdExit->geometry().left());
        QVERIFY(w->GrdTBL->geometry().bottom() < w->cmdBaobiao->geometry().top());
        // Tab order: the grid, the print button, the exit button.
        QList<QWidget*> chain;
        for (QWidget* f = w->GrdTBL->nextInFocusChain(); f != w->GrdTBL && chain.size() < 2; f = f->nextInFocusChain())
            if (f->focusPolicy() & Qt::TabFocus && !w->GrdTBL->isAncestorOf(f)) chain << f;
        QCOMPARE(chain, (QList<QWidget*>{w->cmdBaobiao, w->cmdExit}));
        ShowForm<FrmScoreList>();
        QVERIFY(Exposed(w));
        Shot(w, QStringLiteral("scorelist_%1x%2").arg(screen.width()).arg(screen.height()));
        // The print button hands the whole report to the export and leaves it as it is.
        ExportRecorder exports;
        QTest::mouseClick(w->cmdBaobiao, Qt::LeftButton);
        QCOMPARE(exports.records.size(), 1);
        const SheetModel& sheet = exports.records.first().sheet;
        QCOMPARE(sheet.displayText(3, 6), QStringLiteral("正交向量组与正交矩阵"));
        QCOMPARE(sheet.displayText(9, 1), QStringLiteral("平均分"));
        QCOMPARE(sheet.lastRow(), 9);
        QCOMPARE(w->GrdTBL->Rows(), 7);
        QCOMPARE(w->GrdTBL->TextMatrix(6, 0), QStringLiteral("平均分"));
    }
};

QTEST_MAIN(TestScoreList)
#include "tst_scorelist.moc"
