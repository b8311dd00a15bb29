// The shared test helpers of testkit.h, dbkit.h and exactkit.h.
#include "dbkit.h"
#include "exactkit.h"
#include "shell/settings.h"
#include "testkit.h"

#include <optional>

namespace {
struct First : QWidget {
    First() { setObjectName(QStringLiteral("First")); }
};
struct Second : QWidget {};

// The variables of the PostgreSQL test server that the cases below set.
const char* const kPgVars[] = {"LUMIDEX_TEST_PG_HOST", "LUMIDEX_TEST_PG_PORT", "LUMIDEX_TEST_PG_USER",
                               "LUMIDEX_TEST_PG_PASSWORD", "LUMIDEX_TEST_ODBC_DRIVER", "LUMIDEX_DB_PASSWORD"};

// Sets a variable, or removes it for an empty value.
void SetVar(const char* name, const QString& value)
{
    if (value.isEmpty()) qunsetenv(name);
    else qputenv(name, value.toUtf8());
}

// A grid of fixed texts, "r,c" in each cell.
struct FakeGrid {
    int cols;
    int Cols() const { return cols; }
    QString TextMatrix(int r, int c) const { return QStringLiteral("%1,%2").arg(r).arg(c); }
};

int CountRows(const QString& table)
{
    if (!OpenRs(QStringLiteral("SELECT COUNT(*) FROM ") + table) || !Rs().moveFirst()) return -1;
    return Rs().value(0).toInt();
}
}  // namespace

class TestTestkit : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    QString ini_;
    QList<std::optional<QByteArray>> savedVars_;

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        for (const char* v : kPgVars)
            savedVars_ << (qEnvironmentVariableIsSet(v) ? std::optional(qgetenv(v)) : std::nullopt);
        ini_ = UseTestHome(home_);
    }

    // The real test server's variables come back after each case that changed them.
    void cleanup()
    {
        for (int i = 0; i < savedVars_.size(); ++i) {
            if (savedVars_[i]) qputenv(kPgVars[i], *savedVars_[i]);
            else qunsetenv(kPgVars[i]);
        }
        CloseConn();
    }

    // The program's data, configuration and settings file all lie in the given folder.
    void useTestHome()
    {
        QCOMPARE(ini_, home_.path() + QStringLiteral("/lumidex.ini"));
        QCOMPARE(qEnvironmentVariable("LUMIDEX_SETTINGS"), ini_);
        QCOMPARE(qEnvironmentVariable("XDG_DATA_HOME"), home_.path() + QStringLiteral("/data"));
        QCOMPARE(qEnvironmentVariable("XDG_CONFIG_HOME"), home_.path() + QStringLiteral("/config"));
        QVERIFY(DataFolder().startsWith(home_.path() + QStringLiteral("/data/")));
    }

    void haveTestPg_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port");
        QTest::addColumn<bool>("have");
        QTest::newRow("both") << "127.0.0.1" << "5544" << true;
        QTest::newRow("no port") << "127.0.0.1" << "" << false;
        QTest::newRow("no host") << "" << "5544" << false;
        QTest::newRow("neither") << "" << "" << false;
    }
    void haveTestPg()
    {
        QFETCH(QString, host);
        QFETCH(QString, port);
        QFETCH(bool, have);
        SetVar("LUMIDEX_TEST_PG_HOST", host);
        SetVar("LUMIDEX_TEST_PG_PORT", port);
        QCOMPARE(HaveTestPg(), have);
    }

    // What the program reads back from the settings a back end's row writes;
    // the server's password reaches it through the environment only.
    void testDbSettings_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<bool>("server");       // the test server's variables set
        QTest::addColumn<QString>("odbc");      // LUMIDEX_TEST_ODBC_DRIVER
        QTest::addColumn<bool>("available");
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("odbcDriver");
        QTest::newRow("sqlite, no server") << "sqlite" << false << "" << true << "QSQLITE" << "" << 0 << "sa" << "FreeTDS";
        QTest::newRow("sqlite, server") << "sqlite" << true << "" << true << "QSQLITE" << "" << 0 << "sa" << "FreeTDS";
        QTest::newRow("qpsql") << "qpsql" << true << "" << true << "QPSQL" << "pg.test" << 5544 << "tester" << "FreeTDS";
        QTest::newRow("qpsql, no server") << "qpsql" << false << "" << false << "" << "" << 0 << "" << "";
        QTest::newRow("qodbc") << "qodbc" << true << "PostgreSQL Unicode" << true << "QODBC" << "pg.test" << 5544
                               << "tester" << "PostgreSQL Unicode";
        QTest::newRow("qodbc, no ODBC driver") << "qodbc" << true << "" << false << "" << "" << 0 << "" << "";
        QTest::newRow("qodbc, no server") << "qodbc" << false << "PostgreSQL Unicode" << false << "" << "" << 0 << "" << "";
        QTest::newRow("unknown back end") << "qmysql" << true << "MySQL" << false << "" << "" << 0 << "" << "";
    }
    void testDbSettings()
    {
        QFETCH(QString, backend);
        QFETCH(bool, server);
        QFETCH(QString, odbc);
        QFETCH(bool, available);
        QFETCH(QString, driver);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, login);
        QFETCH(QString, odbcDriver);
        const QString pw = QStringLiteral("kit;pw}7");
        SetVar("LUMIDEX_TEST_PG_HOST", server ? QStringLiteral("pg.test") : QString());
        SetVar("LUMIDEX_TEST_PG_PORT", server ? QStringLiteral("5544") : QString());
        SetVar("LUMIDEX_TEST_PG_USER", server ? QStringLiteral("tester") : QString());
        SetVar("LUMIDEX_TEST_PG_PASSWORD", server ? pw : QString());
        SetVar("LUMIDEX_TEST_ODBC_DRIVER", odbc);
        qunsetenv("LUMIDEX_DB_PASSWORD");
        const QMap<QString, QString> v = TestDbSettings(backend, QStringLiteral("kit_catalog"));
        QCOMPARE(!v.isEmpty(), available);
        if (!available) return;
        WriteSettingsFile(ini_, v);
        if (backend != QLatin1String("sqlite")) UseTestPgPassword();
        const DbSettings s = LoadDbSettings();
        QCOMPARE(s.driver, driver);
        QCOMPARE(s.server, host);
        QCOMPARE(s.port, port);
        QCOMPARE(s.catalog, QStringLiteral("kit_catalog"));
        QCOMPARE(s.login, login);
        QCOMPARE(s.odbcDriver, odbcDriver);
        QCOMPARE(s.password, backend == QLatin1String("sqlite") ? QString() : pw);
        QFile f(ini_);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(!f.readAll().contains("kit;pw"));
    }

    // The file holds the new values alone, whatever was in it before, each
    // read back by the program as the kit wrote it.
    void writeSettingsFile_data()
    {
        QTest::addColumn<bool>("before");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("no file yet") << false << QStringList{"Database/Server", "Admin/SuperAdminName"};
        QTest::newRow("old file replaced") << true << QStringList{"Database/Server", "Admin/SuperAdminName"};
        QTest::newRow("nothing to write") << true << QStringList{};
    }
    void writeSettingsFile()
    {
        QFETCH(bool, before);
        QFETCH(QStringList, keys);
        QFile::remove(ini_);
        if (before) {
            QFile old(ini_);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("[Admin]\nSuperAdminID=900001\n[Database]\nLogin=old\n");
        }
        // Values with what a settings file must quote: blanks, ";", quotes, backslashes.
        QMap<QString, QString> values;
        for (const QString& k : keys) values.insert(k, k.section(u'/', 1) + QStringLiteral(" \"value\"; \\ 值 "));
        WriteSettingsFile(ini_, values);
        const Settings s = LoadSettings();
        QCOMPARE(s.db.problem, QString());
        QCOMPARE(s.superAdminID, QString());
        QCOMPARE(s.db.login, QStringLiteral("sa"));
        QCOMPARE(s.db.server, values.value("Database/Server"));
        QCOMPARE(s.superAdminName, values.value("Admin/SuperAdminName"));
    }

    // Opening makes every table of the catalog, keeps one that is there, and
    // clearing leaves every table empty.
    void openAndClearCatalog_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<int>("rows");
        QTest::newRow("new catalog, empty") << false << 0;
        QTest::newRow("new catalog, rows") << false << 3;
        QTest::newRow("catalog there, rows") << true << 2;
    }
    void openAndClearCatalog()
    {
        QFETCH(bool, existing);
        QFETCH(int, rows);
        CloseConn();
        WriteSettingsFile(ini_, TestDbSettings(QStringLiteral("sqlite"), QStringLiteral("kit_catalog")));
        QFile::remove(SqliteFilePath(QStringLiteral("kit_catalog")));
        if (existing) {
            QVERIFY(OpenCatalog());
            QVERIFY(ExecSql(QStringLiteral("INSERT INTO user_info (UserID) VALUES ('kept')")));
            CloseConn();
        }
        QVERIFY(OpenCatalog());
        QSet<QString> have;
        for (const QString& t : Conn().tables()) have.insert(t.toLower());
        for (const QString& t : CatalogTables()) QVERIFY2(have.contains(t), qPrintable(t));
        QCOMPARE(CountRows(QStringLiteral("user_info")), existing ? 1 : 0);
        for (int i = 0; i < rows; ++i) {
            QVERIFY(ExecSql(QStringLiteral("INSERT INTO user_info (UserID) VALUES (?)"), {QString::number(i)}));
            QVERIFY(ExecSql(QStringLiteral("INSERT INTO exam_score (Userid, Testid, score) VALUES (?, 'T', 1)"),
                            {QString::number(i)}));
        }
        QCOMPARE(CountRows(QStringLiteral("exam_score")), rows);
        QVERIFY(ClearCatalog());
        for (const QString& t : CatalogTables()) QCOMPARE(CountRows(t), 0);
    }

    // The texts land in the boxes from the first one asked for on, and no
    // further than the last box.
    void fillBoxes_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("from the start") << 0 << QStringList{"1", "2"} << QStringList{"1", "2", "-", "-"};
        QTest::newRow("in the middle") << 1 << QStringList{"a", "", "c"} << QStringList{"-", "a", "", "c"};
        QTest::newRow("nothing") << 2 << QStringList{} << QStringList{"-", "-", "-", "-"};
        QTest::newRow("more than the boxes") << 3 << QStringList{"x", "y"} << QStringList{"-", "-", "-", "x"};
    }
    void fillBoxes()
    {
        QFETCH(int, first);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, after);
        QWidget host;
        QLineEdit* boxes[4];
        for (QLineEdit*& b : boxes) b = new QLineEdit(QStringLiteral("-"), &host);
        if (first + texts.size() > 4) QTest::ignoreMessage(QtWarningMsg, "more texts than boxes");
        FillBoxes(boxes, first, texts);
        QStringList got;
        for (QLineEdit* b : boxes) got << b->text();
        QCOMPARE(got, after);
    }

    // Whole units read digit by digit; anything that is no plain decimal with
    // at most the places asked for is refused, never rounded.
    void decimalUnits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("places");
        QTest::addColumn<std::optional<qint64>>("units");
        using U = std::optional<qint64>;
        QTest::newRow("hundredths at four places") << "0.05" << 4 << U(500);
        QTest::newRow("a whole number") << "1" << 2 << U(100);
        QTest::newRow("negative") << "-0.35" << 2 << U(-35);
        QTest::newRow("the blank of a sign") << " 10" << 2 << U(1000);
        QTest::newRow("no leading zero") << "-.5" << 2 << U(-50);
        QTest::newRow("whole percents") << "35" << 0 << U(35);
        QTest::newRow("a double's 28.999...") << "0.29" << 2 << U(29);
        QTest::newRow("beyond a double's digits") << "123456789012345.678" << 3 << U(123456789012345678);
        QTest::newRow("more places than asked") << "0.125" << 2 << U();
        QTest::newRow("decimals where none are asked") << "35.5" << 0 << U();
        QTest::newRow("empty") << "" << 2 << U();
        QTest::newRow("a sign alone") << "-" << 2 << U();
        QTest::newRow("a point alone") << "." << 2 << U();
        QTest::newRow("two points") << "1.2.3" << 2 << U();
        QTest::newRow("letters") << "1a" << 2 << U();
        QTest::newRow("an exponent") << "1E-02" << 2 << U();
        QTest::newRow("more digits than 64 bits hold") << "12345678901234567890" << 0 << U();
    }
    void decimalUnits()
    {
        QFETCH(QString, text);
        QFETCH(int, places);
        QFETCH(std::optional<qint64>, units);
        QCOMPARE(DecimalUnits(text, places), units);
    }

    // A rational number's finite decimal, written digit by digit.
    void decimalText_data()
    {
        QTest::addColumn<QString>("value");  // "p/q" for GMP
        QTest::addColumn<QString>("text");   // empty: no finite decimal
        QTest::newRow("whole") << "3" << "3";
        QTest::newRow("zero") << "0" << "0";
        QTest::newRow("fifths") << "-3/5" << "-0.6";
        QTest::newRow("a quarter") << "1/4" << "0.25";
        QTest::newRow("hundredths below a tenth") << "-1/20" << "-0.05";
        QTest::newRow("whole and eighths") << "-97/8" << "-12.125";
        QTest::newRow("a power of two") << "1/1024" << "0.0009765625";
        QTest::newRow("a third") << "1/3" << "";
        QTest::newRow("sevenths") << "-5/14" << "";
    }
    void decimalText()
    {
        QFETCH(QString, value);
        QFETCH(QString, text);
        const std::optional<QString> d = DecimalText(mpq_class(value.toStdString()));
        QCOMPARE(d.value_or(QString()), text);
    }

    // A right answer spelled another way: full-width forms, and a blank
    // inside a number that a reader skipping blanks would not see.
    void spellings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fullWidth");
        QTest::addColumn<QString>("blankInside");
        QTest::newRow("whole") << "12" << "１２" << "1 2";
        QTest::newRow("one digit") << "5" << "５" << "5 .0";
        QTest::newRow("signed decimal") << "-0.25" << "－０．２５" << "-0 .25";
        QTest::newRow("fraction") << "+1/3" << "＋１／３" << "+1 .0/3";
        QTest::newRow("apex") << "(0,3.5,0)" << "(０,３．５,０)" << "(0,3 .5,0)";
    }
    void spellings()
    {
        QFETCH(QString, text);
        QFETCH(QString, fullWidth);
        QFETCH(QString, blankInside);
        QCOMPARE(FullWidth(text), fullWidth);
        QCOMPARE(BlankInside(text), blankInside);
    }

    // A point of a 10 x 10 picture drawn at (8, 8), its scale one unit a
    // pixel: found from a point at most `reach` pixels away across and down,
    // whole pixels counted from the point's own; nothing beside the picture
    // is read (a pixel read there would be no valid colour).
    void pixelNear_data()
    {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<int>("reach");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("on it") << QPointF(8, 8) << 0 << true;
        QTest::newRow("two across and down, reach 2") << QPointF(6, 6) << 2 << true;
        QTest::newRow("two across, reach 1") << QPointF(6, 8) << 1 << false;
        QTest::newRow("in its pixel's far corner") << QPointF(8.9, 8.9) << 0 << true;
        QTest::newRow("at the picture's corner") << QPointF(0, 0) << 3 << false;
        QTest::newRow("at the opposite corner") << QPointF(9.5, 9.5) << 2 << true;
    }
    void pixelNear()
    {
        QFETCH(QPointF, at);
        QFETCH(int, reach);
        QFETCH(bool, drawn);
        PictureBox pb;
        pb.resize(10, 10);
        pb.cls();
        pb.setScale(0, 0, 10, 10);
        pb.pset(8, 8, Qt::black);
        QCOMPARE(pb.image().size(), QSize(10, 10));
        QCOMPARE(CountPixels(pb.image(), [](const QColor& c) { return c.lightness() < 128; }), 1);
        QCOMPARE(PixelNear(&pb, at.x(), at.y(), reach, [](const QColor& c) { return c.lightness() < 128; }), drawn);
        QVERIFY(!PixelNear(&pb, at.x(), at.y(), reach, [](const QColor& c) { return !c.isValid(); }));
    }

    // A pixel counts when every channel lies within the tolerance, the edge
    // included. The picture: one grey pixel, then one off it by 3 in red, by
    // 4 in green, by 12 in blue.
    void pixelsNear_data()
    {
        QTest::addColumn<int>("tolerance");
        QTest::addColumn<int>("count");
        QTest::newRow("exact") << 0 << 1;
        QTest::newRow("3") << 3 << 2;
        QTest::newRow("4") << 4 << 3;
        QTest::newRow("11") << 11 << 3;
        QTest::newRow("12") << 12 << 4;
    }
    void pixelsNear()
    {
        QFETCH(int, tolerance);
        QFETCH(int, count);
        QImage img(2, 2, QImage::Format_RGB32);
        img.setPixelColor(0, 0, QColor(100, 100, 100));
        img.setPixelColor(1, 0, QColor(103, 100, 100));
        img.setPixelColor(0, 1, QColor(100, 96, 100));
        img.setPixelColor(1, 1, QColor(100, 100, 112));
        QCOMPARE(PixelsNear(img, QColor(100, 100, 100), tolerance), count);
    }

    // A 40 x 40 picture, one unit a pixel, holding the level stroke from
    // (5, 20) to (35, 20) (its ink in pixel rows 19 and 20, whose centres lie
    // half a pixel from it) and maybe one dot. The ink is the given segments
    // when some lies within the reach every two pixels along each of them and
    // none lies more than 3 pixels from them all.
    void inkOnlyAlong_data()
    {
        QTest::addColumn<QList<QLineF>>("segments");
        QTest::addColumn<int>("reach");
        QTest::addColumn<QPoint>("dot");      // drawn where inside the picture
        QTest::addColumn<QString>("wrong");   // how the answer starts; empty: nothing wrong
        const QLineF stroke(5, 20, 35, 20);
        const QPoint none(-1, -1);
        QTest::newRow("the stroke") << QList<QLineF>{stroke} << 1 << none << "";
        QTest::newRow("the stroke in two halves") << QList<QLineF>{QLineF(5, 20, 20, 20), QLineF(20, 20, 35, 20)} << 1
                                                  << none << "";
        QTest::newRow("a segment with no ink") << QList<QLineF>{stroke, QLineF(5, 30, 35, 30)} << 1 << none
                                               << "no ink";
        QTest::newRow("longer than the stroke") << QList<QLineF>{QLineF(5, 20, 39, 20)} << 1 << none << "no ink";
        // Ink from x = 5 lies 7 pixels from (12, 20).
        QTest::newRow("part of the stroke") << QList<QLineF>{QLineF(12, 20, 35, 20)} << 1 << none << "ink at";
        // Pixel row 19 is 2.5 pixels from y = 22: near enough, but the rows
        // a reach of 1 looks at are 21 to 23.
        QTest::newRow("2 pixels beside, reach 2") << QList<QLineF>{QLineF(5, 22, 35, 22)} << 2 << none << "";
        QTest::newRow("2 pixels beside, reach 1") << QList<QLineF>{QLineF(5, 22, 35, 22)} << 1 << none << "no ink";
        // The dot's pixel centre 2.5 and 3.5 pixels below the stroke.
        QTest::newRow("a dot 2.5 pixels off") << QList<QLineF>{stroke} << 1 << QPoint(20, 22) << "";
        QTest::newRow("a dot 3.5 pixels off") << QList<QLineF>{stroke} << 1 << QPoint(20, 23) << "ink at";
        // Beyond an end the distance is to the end: 3.5 across and 0.5 down.
        QTest::newRow("a dot beyond the end") << QList<QLineF>{stroke} << 1 << QPoint(38, 20) << "ink at";
    }
    void inkOnlyAlong()
    {
        QFETCH(QList<QLineF>, segments);
        QFETCH(int, reach);
        QFETCH(QPoint, dot);
        QFETCH(QString, wrong);
        PictureBox pb;
        pb.resize(40, 40);
        pb.cls();
        pb.setScale(0, 0, 40, 40);
        pb.line(5, 20, 35, 20, Qt::black);
        auto ink = [](const QColor& c) { return c.lightness() < 250; };
        // The stroke's ink as described above.
        QCOMPARE(CountPixels(pb.image(), ink), CountPixels(pb.image().copy(0, 19, 40, 2), ink));
        if (dot.x() >= 0) pb.pset(dot.x(), dot.y(), Qt::black);
        const QString got = InkOnlyAlong(&pb, segments, reach, ink);
        QVERIFY2(wrong.isEmpty() ? got.isEmpty() : got.startsWith(wrong), qPrintable(got));
    }

    // A control counts as shown when its rectangle lies inside the window's,
    // edges included, and below the band where one is given. The window is
    // 200 x 100, its band the top 30 pixels; a holder at (100, 50) offsets
    // what it holds.
    void whollyShown_data()
    {
        QTest::addColumn<QRect>("place");  // in the window, or in the holder
        QTest::addColumn<bool>("inHolder");
        QTest::addColumn<bool>("band");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("shown");
        QTest::newRow("inside") << QRect(10, 40, 50, 20) << false << false << false << true;
        QTest::newRow("on the right edge") << QRect(150, 40, 50, 20) << false << false << false << true;
        QTest::newRow("a pixel past the right edge") << QRect(151, 40, 50, 20) << false << false << false << false;
        QTest::newRow("past the bottom") << QRect(10, 90, 50, 20) << false << false << false << false;
        QTest::newRow("left of the window") << QRect(-1, 40, 50, 20) << false << false << false << false;
        QTest::newRow("under the band") << QRect(10, 20, 50, 20) << false << true << false << false;
        QTest::newRow("just below the band") << QRect(10, 30, 50, 20) << false << true << false << true;
        QTest::newRow("where a band would be, none given") << QRect(10, 20, 50, 20) << false << false << false << true;
        QTest::newRow("hidden") << QRect(10, 40, 50, 20) << false << false << true << false;
        QTest::newRow("in a holder, inside") << QRect(0, 0, 100, 50) << true << false << false << true;
        QTest::newRow("in a holder, past the window") << QRect(60, 0, 50, 20) << true << false << false << false;
    }
    void whollyShown()
    {
        QFETCH(QRect, place);
        QFETCH(bool, inHolder);
        QFETCH(bool, band);
        QFETCH(bool, hidden);
        QFETCH(bool, shown);
        QWidget win;
        win.resize(200, 100);
        auto* bar = new QWidget(&win);
        bar->setGeometry(0, 0, 200, 30);
        auto* holder = new QWidget(&win);
        holder->setGeometry(100, 50, 100, 50);
        auto* c = new QWidget(inHolder ? holder : &win);
        c->setGeometry(place);
        if (hidden) c->hide();
        QCOMPARE(WhollyShown(c, band ? bar : nullptr), shown);
    }

    // A text is cut when one of its lines is wider than its control. The
    // control is half or one and a half times as wide as the widest line
    // (plus room for a box's frame); what lies off the window, wraps, is rich
    // text or sizes itself is not looked at.
    void cutTexts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("width");  // times the widest line
        QTest::addColumn<bool>("onWindow");
        QTest::addColumn<bool>("cut");
        const QString line = QStringLiteral("一二三四五六七八九十");
        const QString two = QStringLiteral("一二三四五\n六七八九十");
        QTest::newRow("a label that fits") << "label" << line << 1.5 << true << false;
        QTest::newRow("a narrow label") << "label" << line << 0.5 << true << true;
        QTest::newRow("two lines, each fits") << "label" << two << 1.5 << true << false;
        QTest::newRow("two lines, too narrow") << "label" << two << 0.5 << true << true;
        QTest::newRow("a long second line") << "label" << "一\n" + line << 0.5 << true << true;
        QTest::newRow("a narrow label off the window") << "label" << line << 0.5 << false << false;
        QTest::newRow("a narrow wrapped label") << "wrapped" << line << 0.5 << true << false;
        QTest::newRow("a narrow rich label") << "rich" << line << 0.5 << true << false;
        QTest::newRow("a narrow label that sizes itself") << "autoSize" << line << 0.5 << true << false;
        QTest::newRow("a box that fits") << "box" << line << 1.5 << true << false;
        QTest::newRow("a narrow box") << "box" << line << 0.5 << true << true;
    }
    void cutTexts()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(double, width);
        QFETCH(bool, onWindow);
        QFETCH(bool, cut);
        QWidget win;
        win.resize(400, 100);
        QWidget* c;
        if (kind == "box") {
            c = new QLineEdit(text, &win);
        } else {
            auto* l = new QLabel(text, &win);
            l->setWordWrap(kind == "wrapped");
            if (kind == "rich") l->setTextFormat(Qt::RichText);
            if (kind == "autoSize") l->setProperty("autoSize", true);
            c = l;
        }
        c->setObjectName(QStringLiteral("Probe"));
        double widest = 0;
        for (const QString& l : text.split(u'\n')) widest = std::max(widest, QFontMetricsF(c->font()).horizontalAdvance(l));
        c->setGeometry(onWindow ? 10 : 500, 10, int(width * widest) + (width > 1 ? 20 : 0), 60);
        QCOMPARE(CutTexts(&win), cut ? QStringList{"Probe: " + text} : QStringList{});
    }

    void gridRowTexts_data()
    {
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("no columns") << 0 << 0 << QStringList{};
        QTest::newRow("one column") << 1 << 2 << QStringList{"2,0"};
        QTest::newRow("three columns") << 3 << 1 << QStringList{"1,0", "1,1", "1,2"};
    }
    void gridRowTexts()
    {
        QFETCH(int, cols);
        QFETCH(int, row);
        QFETCH(QStringList, texts);
        const FakeGrid g{cols};
        QCOMPARE(GridRowTexts(&g, row), texts);
    }

    // Closing leaves no form loaded, loads none that was not, and gives the
    // real screen back, whichever of the forms were open.
    void closeForms_data()
    {
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("second");
        QTest::newRow("none open") << false << false;
        QTest::newRow("the first only") << true << false;
        QTest::newRow("the second only") << false << true;
        QTest::newRow("both") << true << true;
    }
    void closeForms()
    {
        QFETCH(bool, first);
        QFETCH(bool, second);
        const QSize real = ScreenPx();
        SheetTestInit(QStringLiteral("张三"), QStringLiteral("数学1班"));
        QCOMPARE(ScreenPx(), QSize(1024, 768));
        QCOMPARE(LoginName, QStringLiteral("张三"));
        QCOMPARE(LoginClass, QStringLiteral("数学1班"));
        if (first) QVERIFY(OpenForm<First>()->isVisible());
        if (second) QVERIFY(OpenForm<Second>()->isVisible());
        CloseForms<First, Second>();
        QVERIFY(!IsFormLoaded<First>());
        QVERIFY(!IsFormLoaded<Second>());
        QCOMPARE(ScreenPx(), real);
    }


    // A reopened form is a fresh instance, the only one shown, on the screen asked for.
    void reopenOnScreen_data() { AddScreenSizes(); }
    void reopenOnScreen()
    {
        QFETCH(QSize, screen);
        First* old = OpenForm<First>();
        old->setProperty("seen", true);
        QCOMPARE(VisibleWindows(QStringLiteral("First")).size(), 1);
        First* w = ReopenOnScreen<First>(old, screen);
        QCOMPARE(ScreenPx(), screen);
        const QList<QWidget*> shown = VisibleWindows(QStringLiteral("First"));
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0], w);
        QVERIFY(!w->property("seen").isValid());
        CloseForms<First>();
        QVERIFY(VisibleWindows(QStringLiteral("First")).isEmpty());
    }
};

QTEST_MAIN(TestTestkit)
#include "tst_testkit.moc"
