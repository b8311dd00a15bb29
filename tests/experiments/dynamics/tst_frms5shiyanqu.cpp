/*
 * Drives the lab window Frms5shiyanqu and the calculator it opens, Frms5jisuanqi, by typing a 2x2
 * matrix and a start point, clicking, and reading back labels, messages, orbit values and single
 * pixels. Expected values are mostly worked by hand from the eigenvalues and powers of the matrix,
 * so they do not lean on the windows' own arithmetic. Windows are closed after every test row, so
 * drawcount, which picks the colour of the next drawing, starts again at 0. Within a test the
 * order of clicks matters, because drawcount survives both an erase and a refused drawing.
 */
#include "experiments/dynamics/frms5jisuanqi.h"
#include "experiments/dynamics/frms5shiyanqu.h"
#include "shell/maths/numbers.h"
#include "shell/session.h"
#include "shell/twips.h"
#include "shell/ui/msgbox.h"
#include "support_dynamics.h"
#include "testkit.h"

#include <QTest>
#include <cmath>

// Qt Test runs the private slots in the order they are declared, and repeats a slot for each row
// of the _data slot that shares its name. The helpers stand outside that section, so they are not
// taken for tests.
class TestFrms5shiyanqu : public QObject {
    Q_OBJECT

    Frms5shiyanqu* open()
    {
        return OpenForm<Frms5shiyanqu>();
    }
    // The calculator, opened from the lab, with a matrix typed and calculated.
    Frms5jisuanqi* calculate(const QStringList& typed)
    {
        // The lab's button loads the calculator, and LoadForm then hands back that same window, as
        // calculatorWindow checks.
        open()->Command5_Click();
        auto* c = LoadForm<Frms5jisuanqi>();
        // typed must hold at least four entries, in the order a11, a12, a21, a22. A change to a
        // box wipes earlier results, so the boxes are filled before the click.
        for (int i = 0; i < 4; ++i) c->Text1[i]->setText(typed[i]);
        c->Command3->click();
        return c;
    }
    // The boxes run a11, a12, a21, a22 and then the two coordinates of x0. An empty text is
    // allowed, as in generators, where the matrix boxes start blank.
    static void type(Frms5shiyanqu* w, const QStringList& texts)
    {
        FillBoxes(w->Text1, 0, texts);
    }
    // Takes x and y in the picture's own scale, the units the drawing uses, not in pixels.
    // toPixels gives a fractional point and the casts cut it to a pixel index, so probes aim at
    // the centre of a dot or at an axis.
    static QColor at(Frms5shiyanqu* w, double x, double y)
    {
        const QPointF p = w->Picture1->toPixels(x, y);
        return w->Picture1->image().pixelColor(int(p.x()), int(p.y()));
    }

private slots:
    // Runs before every test row, which also undoes the screen size that screenshots set for its
    // previous row.
    void init() { SetScreenOverride(QSize(1024, 768)); }
    // Runs after a failed row too, so no window, matrix or drawcount leaks into the next one.
    void cleanup() { CloseForms<Frms5jisuanqi, Frms5shiyanqu>(); }

    void loadState()
    {
        // Earlier windows may have filled StartTime, so it is emptied first; the later check then
        // proves that this opening set it.
        StartTime.clear();
        auto* w = open();
        QCOMPARE(w->windowTitle(), QStringLiteral("离散动力系统实验区"));
        QCOMPARE(w->objectName(), QStringLiteral("Frms5shiyanqu"));
        QVERIFY(!StartTime.isEmpty());
        for (QLineEdit* t : w->Text1) QVERIFY(t->text().isEmpty());
        QCOMPARE(w->Picture1->scaleLeft(), -4000.0);
        // The negative height makes y grow upwards: with the left edge at -4000 and a span of
        // 8000, positive y lies in the upper half, as in a usual plot.
        QCOMPARE(w->Picture1->scaleHeight(), -8000.0);
        QCOMPARE(w->drawcount, 0);
        QVERIFY(w->height() <= 768);
    }

    void realTrajectoryDots()
    {
        auto* w = open();
        // A = (2 0; 0 0.5) from (1, 1) gives (2, 0.5) and then (4, 0.25): x doubles and y halves
        // at each step.
        type(w, {"2", "0", "0", "0.5", "1", "1"});
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(w->drawcount, 1);
        QCOMPARE(w->orbit[2], QPointF(4, 0.25));
        // This orbit is drawn at 500 units to 1, so dot 0 is at (500, 500), dot 1 at (1000, 250)
        // and dot 2 at (2000, 125).
        QCOMPARE(at(w, 500, 500), QColor(0, 0, 0));      // dot 0 is black
        QCOMPARE(at(w, 1000, 250), QColor(0, 255, 0));   // dot 1: the green ramp at 0
        // The ramp shifts a little with each dot: one step after pure green, red and blue have
        // gained 4 and green has lost 4.
        QCOMPARE(at(w, 2000, 125), QColor(4, 251, 4));   // dot 2
        QCOMPARE(at(w, 2000, 0), QColor(255, 0, 0));     // the x axis
        QCOMPARE(at(w, 0, -2000), QColor(0, 0, 255));    // the y axis
        Shot(w, "dynamics-lab-real");
    }

    void colourCycle()
    {
        auto* w = open();
        // A rotation by 36.87 degrees, with cosine 0.8 and sine 0.6, keeps the orbit of (1, 0) on
        // a circle, so it neither grows nor shrinks.
        type(w, {"0.8", "-0.6", "0.6", "0.8", "1", "0"});
        // The fifth colour equals the first, which shows that the cycle is four drawings long.
        const QList<QColor> first{QColor(0, 255, 0), QColor(255, 0, 0), QColor(255, 255, 0), QColor(0, 0, 255),
                                  QColor(0, 255, 0)};
        for (const QColor& c : first) {
            // Each click draws the same orbit over the last one, so the probed pixel (1200, 900)
            // shows the newest colour without an erase between.
            w->Command1_Click();
            // r = 1, so s = 1500; dot 1 is 36.87 degrees round the circle.
            QCOMPARE(at(w, 1500 * 0.8, 1500 * 0.6), c);
        }
        QCOMPARE(w->drawcount, 5);
        Shot(w, "dynamics-lab-rotation");
    }

    // An entry beyond a double stops the drawing with the program's message:
    // the boxes stay as typed and the picture as it was. The click still
    // counts towards the colours, as every Draw click does.
    void drawRefusesBeyondADouble_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("entry");
        QTest::newRow("1e999 in a11") << 0 << "1e999";
        QTest::newRow("-1e999 in a22") << 3 << "-1e999";
        // 1e-400 is below the smallest double and would read as 0, while the quotient 1e400 is
        // above the largest. The fraction must therefore be refused as too large, just like 1e999.
        QTest::newRow("1/1e-400 in a12") << 1 << "1/1e-400";
        QTest::newRow("1e999 in x0") << 4 << "1e999";
        QTest::newRow("1/1e-400 in x0") << 5 << "1/1e-400";
    }
    void drawRefusesBeyondADouble()
    {
        QFETCH(int, box);
        QFETCH(QString, entry);
        auto* w = open();
        type(w, {"2", "0", "0", "0.5", "1", "1"});
        // A good drawing comes first, so that the comparisons below would notice a picture or
        // orbit that was cleared before the refusal.
        w->Command1->click();
        QCOMPARE(at(w, 1000, 250), QColor(0, 255, 0));  // dot 1 of (2 0; 0 0.5) from (1, 1)
        w->Text1[box]->setText(entry);
        // Texts, picture and orbit are copied after the bad entry is typed and before the click,
        // so any difference comes from the click alone.
        QStringList texts;
        for (QLineEdit* t : w->Text1) texts << t->text();
        const QImage picture = w->Picture1->image();
        const auto orbit = w->orbit;
        MsgRecorder rec;
        w->Command1->click();
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("您输入的数太大，错误！请重新输入！！")});
        QCOMPARE(rec.records.first().kind, MsgKind::Plain);
        QCOMPARE(w->Picture1->image(), picture);
        QVERIFY(w->orbit == orbit);
        for (int i = 0; i < 6; ++i) QCOMPARE(w->Text1[i]->text(), texts[i]);
        QCOMPARE(w->drawcount, 2);
        // Typed back, the third click draws in the third colour, yellow.
        type(w, {"2", "0", "0", "0.5", "1", "1"});
        w->Command1->click();
        // Still one record: the good drawing added no message to the one from the refusal.
        QCOMPARE(rec.records.size(), 1);
        QCOMPARE(at(w, 1000, 250), QColor(255, 255, 0));
    }

    void equalEigenvaluesMessage_data()
    {
        QTest::addColumn<QStringList>("texts");
        // Each row has a zero discriminant, trace² - 4 det, without being a multiple of the
        // identity. Here it is 2² - 4 · 1 = 0.
        QTest::newRow("shear") << QStringList{"1", "1", "0", "1", "1", "1"};
        // Trace 0.6 and determinant 0.08 + 0.01 = 0.09 give 0.36 - 0.36 = 0. These decimals have
        // no exact binary form, so plain double arithmetic may leave a small remainder instead of
        // 0.
        QTest::newRow("decimals") << QStringList{"0.4", "0.01", "-1", "0.2", "1", "1"};
        // Trace 1 and determinant 0 + 1/4 give 1 - 1 = 0, although 1/3 cannot be held exactly as a
        // double.
        QTest::newRow("fractions") << QStringList{"0", "1/3", "-3/4", "1", "1", "1"};
    }
    void equalEigenvaluesMessage()
    {
        QFETCH(QStringList, texts);
        auto* w = open();
        type(w, texts);
        MsgRecorder rec;
        w->Command1_Click();
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("两个特征值相等，矩阵不能对角化，请重新输入！！")});
        // The click is counted even though no orbit is drawn, so the next drawing takes the second
        // colour.
        QCOMPARE(w->drawcount, 1);
        QCOMPARE(at(w, 1500, 0), QColor(255, 0, 0));  // the axes are drawn
        // This is the grey of an empty picture: the axes were drawn but no dot was placed here.
        QCOMPARE(at(w, 1500, 1500), QColor(224, 224, 224));
    }

    // A multiple of the identity is drawn, x(k) = l^k x0, with no message.
    void scalarMatrixDrawn_data()
    {
        // Equal eigenvalues alone must not bring up the message: these matrices have two
        // independent eigenvectors, unlike the rows of equalEigenvaluesMessage. scale is the
        // number of picture units to 1.
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<double>("lambda");
        QTest::addColumn<double>("scale");
        QTest::newRow("2I") << QStringList{"2", "0", "0", "2", "1", "0.5"} << 2.0 << 500.0;
        QTest::newRow("0.5I") << QStringList{"0.5", "0", "0", "0.5", "1", "0.5"} << 0.5 << 1500.0;
        QTest::newRow("I") << QStringList{"1", "0", "0", "1", "1", "0.5"} << 1.0 << 800.0;
    }
    void scalarMatrixDrawn()
    {
        QFETCH(QStringList, texts);
        QFETCH(double, lambda);
        QFETCH(double, scale);
        auto* w = open();
        type(w, texts);
        MsgRecorder rec;
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QVERIFY(rec.records.isEmpty());
        QCOMPARE(w->drawcount, 1);
        // Powers of 2, 0.5 and 1 are exact in a double, so the expected points carry no rounding
        // of their own. For 2I, orbit[3] is (8, 4).
        for (int k = 0; k <= 30; ++k) QCOMPARE(w->orbit[k], QPointF(std::pow(lambda, k), 0.5 * std::pow(lambda, k)));
        if (lambda != 1) {  // (the identity's dots all lie on x0)
            // With 2I the scale is 500: dot 0 lies at (500, 250) and dot 1 at (1000, 500). With
            // 0.5I it is 1500, and dot 1 falls inwards to (750, 375).
            QCOMPARE(at(w, scale, scale * 0.5), QColor(0, 0, 0));                            // dot 0 at x0
            QCOMPARE(at(w, scale * lambda, scale * lambda * 0.5), QColor(0, 255, 0));  // dot 1
        }
        Shot(w, QStringLiteral("dynamics-lab-scalar-") + QString::fromLatin1(QTest::currentDataTag()));
    }

    void eraseKeepsTheCount()
    {
        auto* w = open();
        type(w, {"2", "0", "0", "0.5", "1", "1"});
        w->Command1_Click();
        w->Command2_Click();
        // Erasing brings back the grey background where dot 0 was and leaves the x axis black,
        // where a drawing makes it red.
        QCOMPARE(at(w, 500, 500), QColor(224, 224, 224));
        QCOMPARE(at(w, 2000, 0), QColor(0, 0, 0));
        QCOMPARE(w->drawcount, 1);
        w->Command1_Click();
        QCOMPARE(at(w, 1000, 250), QColor(255, 0, 0));  // second drawing: the red ramp
    }

    void generators()
    {
        auto* w = open();
        type(w, {"", "", "", "", "3", "4"});
        {
            // Scripted values replace chance, so the matrix is known beforehand. The braces end
            // this script before the next one is set up.
            ScriptedRandom r({0.1, 0.2});
            QTest::mouseClick(w->Command3, Qt::LeftButton);
        }
        // These diagonal entries fit alpha = 0.8 and beta = 0.6 in the form used by
        // generatedComplexOrbit: a11 = alpha - 3 beta = -1 and a22 = alpha + 3 beta = 2.6. A
        // positive number keeps a blank in the place of its sign.
        QCOMPARE(w->Text1[0]->text(), QStringLiteral("-1"));
        QCOMPARE(w->Text1[3]->text(), QStringLiteral(" 2.6"));
        {
            ScriptedRandom r({0.5, 0.5, 0.0, 0.25});
            QTest::mouseClick(w->Command4, Qt::LeftButton);
        }
        QCOMPARE(w->Text1[0]->text(), QStringLiteral(" 3.75"));
        // Neither generator touches the start point, and neither draws.
        QCOMPARE(w->Text1[4]->text(), QStringLiteral("3"));
        QCOMPARE(w->drawcount, 0);
    }

    void enterMovesToDraw()
    {
        auto* w = open();
        QVERIFY(Activate(w));
        type(w, {"2", "0", "0", "0.5", "1", "1"});
        // Enter in a matrix box goes on to the next box; in the last box it goes to the Draw
        // button. It only moves the focus, so drawcount stays 0.
        QTest::keyClick(w->Text1[0], Qt::Key_Return);
        QCOMPARE(w->focusWidget(), w->Text1[1]);
        QTest::keyClick(w->Text1[5], Qt::Key_Return);
        QCOMPARE(w->focusWidget(), w->Command1);
        QCOMPARE(w->drawcount, 0);
    }

    // Generate a complex matrix, draw: the dots are A^k x0 of the matrix in the boxes.
    void generatedComplexOrbit()
    {
        auto* w = open();
        // Forty fixed seeds give many matrices, yet a failure can be repeated from the seed in its
        // message.
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            SeedRandom(seed);
            QTest::mouseClick(w->Command3, Qt::LeftButton);
            w->Text1[4]->setText("1");
            w->Text1[5]->setText("-2");
            QTest::mouseClick(w->Command1, Qt::LeftButton);
            double a[4];
            // The matrix is read back from the boxes, so the expected orbit rests on the digits
            // shown, not on numbers held inside the window.
            for (int i = 0; i < 4; ++i) a[i] = NumericValue(w->Text1[i]->text());
            // F^-1 A F = (alpha -beta; beta alpha), F = (2 -1; -1 1).
            const double alpha = 2 * (a[0] + a[2]) - (a[1] + a[3]), beta = 2 * (a[0] + 2 * a[2]) - (a[1] + 2 * a[3]);
            for (int k = 0; k <= 30; ++k) {
                const auto [x, y] = truth::RotationPower(alpha, beta, k, 1, -2);
                // hypot(alpha, beta) is the modulus of the eigenvalues, so the tolerance grows
                // with the orbit. When the modulus is below 1 the orbit shrinks, and the floor of
                // 1e-8 keeps the tolerance from shrinking with it.
                const double tol = 1e-8 * std::max(1.0, std::pow(std::hypot(alpha, beta), k));
                QVERIFY2(std::abs(w->orbit[k].x() - x) < tol && std::abs(w->orbit[k].y() - y) < tol,
                         qPrintable(QStringLiteral("seed %1, k %2").arg(seed).arg(k)));
            }
        }
        Shot(w, "dynamics-lab-generated-complex");
    }

    void calculatorWindow()
    {
        auto* w = open();
        QTest::mouseClick(w->Command5, Qt::LeftButton);
        QVERIFY(IsFormLoaded<Frms5jisuanqi>());
        auto* c = LoadForm<Frms5jisuanqi>();
        // A second click must reuse the open calculator instead of loading another.
        w->Command5_Click();
        QCOMPARE(LoadForm<Frms5jisuanqi>(), c);
        QCOMPARE(c->windowTitle(), QStringLiteral("计算器"));
        QVERIFY(!c->OLE1->isVisible() && !c->OLE3->isVisible());

        // Trace 0.8 and determinant 0.07 + 0.08 = 0.15 give 0.5 and 0.3. For 0.5 the first row
        // reads 0.2x + 0.2y = 0, hence (1, -1); for 0.3 it reads 0.4x + 0.2y = 0, hence (-0.5, 1).
        const QStringList a{"0.7", "0.2", "-0.4", "0.1"};
        for (int i = 0; i < 4; ++i) c->Text1[i]->setText(a[i]);
        QTest::mouseClick(c->Command3, Qt::LeftButton);
        QStringList shown;
        for (QLabel* l : c->Label1) shown << l->text();
        QCOMPARE(shown, (QStringList{"特征值", "0.5", "0.3", "特征值向量", "1", "-1", "-0.5", "1"}));
        QVERIFY(c->OLE1->isVisible() && c->OLE3->isVisible());
        Shot(c, "dynamics-calculator-real");

        // One typed character makes the results stale, so all the labels empty and both OLE parts
        // hide until the next calculation.
        QTest::keyClicks(c->Text1[2], "5");
        for (QLabel* l : c->Label1) QVERIFY(l->text().isEmpty());
        QVERIFY(!c->OLE1->isVisible() && !c->OLE3->isVisible());

        const QStringList rot{"0.8", "-0.6", "0.6", "0.8"};
        for (int i = 0; i < 4; ++i) c->Text1[i]->setText(rot[i]);
        c->Command3_Click();
        // A complex eigenvalue is written as a pair of real and imaginary parts, here 0.8 and
        // ±0.6. No real eigenvector exists, so that heading and OLE3 stay out of sight.
        QCOMPARE(c->Label1[1]->text(), QStringLiteral("( .8, .6)"));
        QCOMPARE(c->Label1[2]->text(), QStringLiteral("( .8,-.6)"));
        QVERIFY(c->Label1[3]->text().isEmpty() && c->Label1[4]->text().isEmpty());
        QVERIFY(c->OLE1->isVisible() && !c->OLE3->isVisible());
        Shot(c, "dynamics-calculator-complex");

        QVERIFY(Activate(c));
        QTest::keyClick(c->Text1[3], Qt::Key_Return);
        // In the calculator, Enter in the last box wraps round to the first, while in the lab it
        // moves to a button.
        QCOMPARE(c->focusWidget(), c->Text1[0]);

        // Huge input whose eigenvalues a double holds: (a -b; b a) has a +- b i.
        const QStringList huge{"1e300", "-1e300", "1e300", "1e300"};
        for (int i = 0; i < 4; ++i) c->Text1[i]->setText(huge[i]);
        c->Command3_Click();
        QCOMPARE(c->Label1[1]->text(), QStringLiteral("( 1E+300, 1E+300)"));
        QCOMPARE(c->Label1[2]->text(), QStringLiteral("( 1E+300,-1E+300)"));
        Shot(c, "dynamics-calculator-huge");

        // Only a true overflow shows the overflow word: 1e308 (1 1; 1 1) has the
        // eigenvalues 2e308 and 0, with (1, 1) and (-1, 1).
        for (int i = 0; i < 4; ++i) c->Text1[i]->setText(QStringLiteral("1e308"));
        c->Command3_Click();
        shown.clear();
        for (QLabel* l : c->Label1) shown << l->text();
        QCOMPARE(shown, (QStringList{"特征值", "溢出", "0", "特征值向量", "1", "1", "-1", "1"}));
        // The label that shows the overflow word must also carry a tool tip.
        QVERIFY(!c->Label1[1]->toolTip().isEmpty());
        Shot(c, "dynamics-calculator-overflow");
    }

    // An entry beyond a double stops the calculation with the program's
    // message; the boxes stay as typed, the results as the typing left them.
    void calculatorRefusesBeyondADouble_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("entry");
        QTest::newRow("1e999 in a11") << 0 << "1e999";
        QTest::newRow("-1e999 in a21") << 2 << "-1e999";
        QTest::newRow("1/1e-400 in a12") << 1 << "1/1e-400";
        QTest::newRow("1/1e-400 in a22") << 3 << "1/1e-400";
    }
    void calculatorRefusesBeyondADouble()
    {
        QFETCH(int, box);
        QFETCH(QString, entry);
        Frms5jisuanqi* c = calculate({"0.7", "0.2", "-0.4", "0.1"});
        QCOMPARE(c->Label1[1]->text(), QStringLiteral("0.5"));  // (0.7 − λ)(0.1 − λ) + 0.08 = 0: 0.5, 0.3
        c->Text1[box]->setText(entry);
        // Taken after the bad entry is typed: that change has already cleared the labels and
        // hidden the OLE parts, and the refused click must leave them so.
        QStringList texts, shown;
        for (QLineEdit* t : c->Text1) texts << t->text();
        for (QLabel* l : c->Label1) shown << l->text();
        MsgRecorder rec;
        c->Command3->click();
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("您输入的数太大，错误！请重新输入！！")});
        QCOMPARE(rec.records.first().kind, MsgKind::Plain);
        for (int i = 0; i < 4; ++i) QCOMPARE(c->Text1[i]->text(), texts[i]);
        for (int i = 0; i < 8; ++i) QCOMPARE(c->Label1[i]->text(), shown[i]);
        QVERIFY(!c->OLE1->isVisible() && !c->OLE3->isVisible());
    }

    // A double eigenvalue is written twice in the real form: a multiple of
    // the identity with two eigenvectors, any other matrix with its one.
    void calculatorDoubleEigenvalue_data()
    {
        // An empty string in shown means that the label must be blank. secondFrame tells whether
        // v2Frame, the frame of the second eigenvector, is visible.
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("secondFrame");
        QTest::newRow("2I") << QStringList{"2", "0", "0", "2"}
                            << QStringList{"特征值", "2", "2", "特征值向量", "1", "0", "0", "1"} << true;
        QTest::newRow("0.5I") << QStringList{"0.5", "0", "0", "0.5"}
                              << QStringList{"特征值", "0.5", "0.5", "特征值向量", "1", "0", "0", "1"} << true;
        // A - 0.5 I = (0 0.25; 0 0) forces y = 0, so (1, 0) is the only direction and the second
        // vector's labels stay blank.
        QTest::newRow("shear") << QStringList{"0.5", "0.25", "0", "0.5"}
                               << QStringList{"特征值", "0.5", "0.5", "特征值向量", "1", "0", "", ""} << false;
        // A (1, -10) = 0.3 (1, -10).
        QTest::newRow("decimals") << QStringList{"0.4", "0.01", "-1", "0.2"}
                                  << QStringList{"特征值", "0.3", "0.3", "特征值向量", "1", "-10", "", ""} << false;
    }
    void calculatorDoubleEigenvalue()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);
        QFETCH(bool, secondFrame);
        auto* c = calculate(typed);
        QStringList got;
        for (QLabel* l : c->Label1) got << l->text();
        QCOMPARE(got, shown);
        // OLE3 shows even when there is one eigenvector; v2Frame alone tells the two cases apart.
        QVERIFY(c->OLE1->isVisible() && c->OLE3->isVisible());
        QCOMPARE(Find<QWidget>(c, "v2Frame")->isVisible(), secondFrame);
        Shot(c, QStringLiteral("dynamics-calculator-double-") + QString::fromLatin1(QTest::currentDataTag()));
        // A matrix with two eigenvectors afterwards shows both frames again.
        const QStringList two{"0.7", "0.2", "-0.4", "0.1"};
        for (int i = 0; i < 4; ++i) c->Text1[i]->setText(two[i]);
        c->Command3_Click();
        QVERIFY(Find<QWidget>(c, "v2Frame")->isVisible());
    }

    // Real results of long or huge entries stand whole or faithfully
    // shortened in their labels, each within its own room.
    void calculatorLongRealResults_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("whole");  // lambda1, lambda2, v1 upper, lower, v2 upper, lower
        // a = -1.2345678901234567890e29: the eigenvalues are 4 - 6/(a - 4) + ... and a + 6/(a - 4) + ...,
        // v1 = (1, (4 - a)/2 + ...) = (1, 6.17283945061728|39e28), v2 = ((a - 4)/3 + ..., 1) = (-4.11522630041152|26e28, 1).
        QTest::newRow("cancellation") << QStringList{"-123456789012345678901234567890.12345678", "2", "3", "4"}
                                      << QStringList{"4", "-1.23456789012346E+29", "1", "6.17283945061728E+28",
                                                     "-4.11522630041152E+28", "1"};
        // 1e308 and 4 + 6/(1e308 - 4) + ...; v1 = (1, 3e-308 + ...), v2 = (-2e-308 + ..., 1).
        QTest::newRow("1e308 beside small entries") << QStringList{"1e308", "2", "3", "4"}
                                                    << QStringList{"1E+308", "4", "1", "0", "0", "1"};
    }
    void calculatorLongRealResults()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, whole);
        auto* c = calculate(typed);
        Shot(c, QStringLiteral("dynamics-calculator-real-") + QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(c->OLE3->isVisible());
        // Labels 0 and 3 are headings, so the numbers sit at 1, 2 and 4 to 7, in the order of
        // whole.
        const int labels[6] = {1, 2, 4, 5, 6, 7};
        for (int i = 0; i < 6; ++i) {
            QLabel* l = c->Label1[labels[i]];
            QVERIFY2(ShownFaithfully(l->text(), l->toolTip(), whole[i]), qPrintable(l->text() + " / " + whole[i]));
            QVERIFY2(TextFits(l), qPrintable(l->text()));
        }
    }

    // A long complex pair shows both its parts: the real part's and the
    // imaginary part's sign, leading digits and exponent stay readable, and
    // the whole pair is the tool tip when the label shortens it.
    void calculatorLongComplexPair_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("re");
        QTest::addColumn<QString>("im");
        // A = [a -b; b a] has the eigenvalues a +- b i.
        QTest::newRow("decimals") << QStringList{"123456.789012", "-98765.4321098", "98765.4321098", "123456.789012"}
                                  << " 123456.789" << "98765.4321";
        QTest::newRow("exponents") << QStringList{"-1.5e15", "-2.5e20", "2.5e20", "-1.5e15"} << "-1.5E+15"
                                   << "2.5E+20";
        QTest::newRow("fifteen digits") << QStringList{"-1.23456789012345e15", "-9.87654321098765e20",
                                                       "9.87654321098765e20", "-1.23456789012345e15"}
                                        << "-1.23456789012345E+15" << "9.87654321098765E+20";
    }
    void calculatorLongComplexPair()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, re);
        QFETCH(QString, im);
        auto* c = calculate(typed);
        Shot(c, QStringLiteral("dynamics-calculator-long-") + QString::fromLatin1(QTest::currentDataTag()));
        for (int k : {1, 2}) {
            QLabel* l = c->Label1[k];
            // The first label holds a + bi and the second a - bi. For the first row the whole
            // texts are "( 123456.789, 98765.4321)" and "( 123456.789,-98765.4321)".
            const QString sign = k == 1 ? QStringLiteral(" ") : QStringLiteral("-");
            const QString whole = QStringLiteral("(") + re + QStringLiteral(",") + sign + im + QStringLiteral(")");
            const QString shown = l->text();
            // The text ends before the next thing on its line.
            const double end = l->x() + QFontMetricsF(l->font()).horizontalAdvance(shown);
            // The first pair must stop at least Tw(300) short of the second label, and the second
            // must stop inside the window. The text's width is measured, since it can run past the
            // label's own edge.
            QVERIFY2(end < (k == 1 ? c->Label1[2]->x() - Tw(300) : c->width()), qPrintable(shown));
            // An unshortened pair needs no further check; the rest applies to shortened text only.
            if (shown == whole) continue;
            QCOMPARE(l->toolTip(), whole);
            QVERIFY2(shown.startsWith(u'(') && shown.endsWith(u')'), qPrintable(shown));
            const QStringList parts = shown.mid(1, shown.size() - 2).split(u',');
            QCOMPARE(parts.size(), 2);
            // The tool tip belongs to the whole pair and was compared above, so each part is
            // checked against its own full text passed in the tool tip's place.
            QVERIFY2(ShownFaithfully(parts[0], re.trimmed(), re), qPrintable(shown));
            QVERIFY2(ShownFaithfully(parts[1], (sign + im).trimmed(), sign + im), qPrintable(shown));
        }
    }

    void screenshots_data() { AddScreenSizes(); }
    void screenshots()
    {
        QFETCH(QSize, screen);
        // Set before the window opens, replacing the size from init, so that the window is laid
        // out for this screen.
        SetScreenOverride(screen);
        auto* w = open();
        // The first matrix has eigenvalues 0.9 ± 0.3i of modulus 0.95 and spirals inwards. The
        // second has about 1.26 and 0.84, so its orbit grows along one direction and shrinks along
        // the other.
        type(w, {"0.9", "-0.3", "0.3", "0.9", "2", "1"});
        w->Command1_Click();
        type(w, {"0.7", "0.2", "-0.4", "1.4", "1", "2"});
        w->Command1_Click();
        Shot(w, QStringLiteral("dynamics-lab-%1x%2").arg(screen.width()).arg(screen.height()));
        // Both trajectories on the whole plot, every number whole in its box.
        QCOMPARE(w->drawcount, 2);
        QVERIFY(WhollyShown(w->Picture1));
        QVERIFY2(CutTexts(w).isEmpty(), qPrintable(CutTexts(w).join(u'|')));

        w->Command5_Click();
        auto* c = LoadForm<Frms5jisuanqi>();
        const QStringList a{"1", "2", "3", "4"};
        for (int i = 0; i < 4; ++i) c->Text1[i]->setText(a[i]);
        c->Command3_Click();
        Shot(c, QStringLiteral("dynamics-calculator-%1x%2").arg(screen.width()).arg(screen.height()));
        QVERIFY2(CutTexts(c).isEmpty(), qPrintable(CutTexts(c).join(u'|')));
        // (1 2; 3 4) has the eigenvalues (5 ± √33)/2, shown to four places,
        // each with an eigenvector along (2, λ - 1), shown to two places.
        for (int k = 0; k < 2; ++k) {
            // k = 0 takes the larger root, about 5.372, and k = 1 the smaller, about -0.372,
            // matching the order of the labels.
            const double lambda = (5 + (k == 0 ? 1 : -1) * std::sqrt(33.0)) / 2;
            QVERIFY2(std::abs(NumericValue(c->Label1[1 + k]->text()) - lambda) <= 1e-4,
                     qPrintable(c->Label1[1 + k]->text()));
            const double x = NumericValue(c->Label1[4 + 2 * k]->text()), y = NumericValue(c->Label1[5 + 2 * k]->text());
            // The cross product divided by both lengths is the sine of the angle between the shown
            // vector and (2, λ - 1). It ignores length and sign, so any multiple of the
            // eigenvector passes, and 0.01 leaves room for two-place rounding.
            const double sine = std::abs(x * (lambda - 1) - y * 2) / std::hypot(x, y) / std::hypot(2, lambda - 1);
            QVERIFY2(sine < 0.01, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    }
};

// Makes a main() with an application object, which widgets need. The .moc include must follow,
// because the class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestFrms5shiyanqu)
#include "tst_frms5shiyanqu.moc"
