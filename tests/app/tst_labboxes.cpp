// Every box of the labs and calculators of experiments 1, 2, 4, 6, 7, 9 and
// 10 and of the weight dialogs, filled as a student does with the longest
// value its window's tasks use and left with Tab: the value shows whole, sign
// first. A text longer than any box, typed or written by the program, shows
// its start (sign and first digit) and is the box's tool tip.
#include "testkit.h"

#include "experiments/graphics/frms77shiyanqu.h"
#include "shell/app/windows.h"
#include "shell/ui/msgbox.h"
#include "shell/ui/startup.h"

#include <QPushButton>
#include <QToolTip>
#include <cmath>

namespace {

// Longer than every box here.
const QString kOverlong = QStringLiteral("-123456789.123456");

// Boxes name(first) … name(last), or the single box name when first < 0.
struct Boxes {
    QString name;
    int first = -1, last = -1;
};

QList<QLineEdit*> Collect(QWidget* w, const QList<Boxes>& groups)
{
    QList<QLineEdit*> out;
    for (const Boxes& g : groups) {
        if (g.first < 0) out << Find<QLineEdit>(w, g.name);
        for (int i = g.first; i >= 0 && i <= g.last; ++i) out << Find<QLineEdit>(w, g.name, i);
    }
    return out;
}

// Types into a box with the focus in it, in place of what it held.
void Type(QLineEdit* box, const QString& text)
{
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    QTest::keyClicks(box, text);
}

// Experiment 7's task: the turn by 45° about the point (12, 8), as one
// homogeneous matrix (translate by −p, turn, translate back), row by row,
// each entry worked out with cos 45° = sin 45° = √½ and then given to four
// places (the translation 8 − 10√2 = −6.14214 is −6.1421, not the −6.1420
// that multiplying by a rounded 0.7071 gives).
QStringList Turn45About12And8()
{
    const double c = std::sqrt(0.5), px = 12, py = 8;
    const double tx = px - (c * px - c * py), ty = py - (c * px + c * py);
    auto t = [](double v) { return QString::number(v, 'f', 4); };
    return {t(c), t(-c), t(tx), t(c), t(c), t(ty), "0", "0", "1"};
}

}  // namespace

Q_DECLARE_METATYPE(QList<Boxes>)

class TestLabBoxes : public QObject {
    Q_OBJECT

    void closeAll()
    {
        QToolTip::hideText();
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        Settle();
    }

private slots:
    void initTestCase()
    {
        SetupApplication(*qApp);
        RegisterAllWindows();
        SetScreenOverride(QSize(1024, 768));
    }
    void cleanup()
    {
        closeAll();
        QTRY_VERIFY_WITH_TIMEOUT(QToolTip::text().isEmpty(), kSlowMs);
    }
    void cleanupTestCase() { SetScreenOverride(QSize()); }

    void boxes_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QList<Boxes>>("boxes");
        QTest::addColumn<QString>("value");
        // Experiment 1: differences of vertex coordinates on the circle of
        // radius 20 (one decimal); the factor k; the column numbers.
        QTest::newRow("exp 1 lab, determinant") << "Frms1shiyanqu" << QList<Boxes>{{"Text1", 0, 3}} << "-39.9";
        QTest::newRow("exp 1 lab, factor") << "Frms1shiyanqu" << QList<Boxes>{{"Text1", 4, 4}} << "-0.333";
        QTest::newRow("exp 1 lab, columns") << "Frms1shiyanqu" << QList<Boxes>{{"Text1", 5, 5}, {"Text1", 7, 7}}
                                            << "2";
        QTest::newRow("exp 1 calculator") << "hlsjs" << QList<Boxes>{{"Text1", 0, 3}} << "-39.9";
        // Experiment 2: keys and letter codes up to 25; reduced modulo 26, an
        // adjugate's entry (|entry| <= 64 for keys of 0..8) times an inverse
        // element (<= 25).
        QTest::newRow("exp 2 calculator, products") << "Frmjisuanqi" << QList<Boxes>{{"Text1", 0, 17}} << "25";
        QTest::newRow("exp 2 calculator, key and blocks")
            << "Frmjisuanqi" << QList<Boxes>{{"Text2", 0, 20}} << "25";
        QTest::newRow("exp 2 calculator, reduction")
            << "Frmjisuanqi" << QList<Boxes>{{"Text2", 21, 32}} << QString::number(-64 * 25);
        QTest::newRow("exp 2 calculator, modulus") << "Frmjisuanqi" << QList<Boxes>{{"Text3"}} << "26";
        // Experiment 4: a turn by π/6 has −sin and cos; entries of the tasks
        // lie within ±2 with at most four decimals.
        QTest::newRow("exp 4 lab") << "Frmbhshiyan" << QList<Boxes>{{"Text1", 0, 3}} << "-0.8660";
        // Experiments 6, 9 and 10: negative entries with four decimals.
        QTest::newRow("exp 6 lab") << "Frms5shiyanqu" << QList<Boxes>{{"Text1", 0, 5}} << "-0.3722";
        QTest::newRow("exp 6 calculator") << "Frms5jisuanqi" << QList<Boxes>{{"Text1", 0, 3}} << "-0.3722";
        // Experiment 7: its own task turns the letter by 45° about (12, 8):
        // cos 45° and the translation 8 − 20·cos 45°.
        QTest::newRow("exp 7 lab, transformation") << "Frms77shiyanqu" << QList<Boxes>{{"Text1", 37, 45}}
                                                   << "-0.7071";
        QTest::newRow("exp 7 lab, translation") << "Frms77shiyanqu" << QList<Boxes>{{"Text1", 37, 45}} << "-6.1421";
        // The letter's coordinates (the vertex grid keeps its width) and
        // their count.
        QTest::newRow("exp 7 lab, vertices") << "Frms77shiyanqu" << QList<Boxes>{{"Text1", 0, 35}} << "6.42";
        QTest::newRow("exp 7 lab, vertex count") << "Frms77shiyanqu" << QList<Boxes>{{"Text1", 36, 36}} << "12";
        QTest::newRow("exp 9 lab") << "frmS9shiyanqu" << QList<Boxes>{{"txtIn", 0, 8}} << "-1.7321";
        QTest::newRow("exp 9 calculator") << "frmS9Det3" << QList<Boxes>{{"Text1", 0, 8}} << "-1.7321";
        QTest::newRow("exp 10 lab") << "experiment" << QList<Boxes>{{"Text1", 0, 8}, {"Text2", 0, 8}} << "-0.7071";
        QTest::newRow("exp 10 calculator") << "calculatorform"
                                           << QList<Boxes>{{"Text1", 0, 8}, {"Text2", 0, 8}, {"Text3", 0, 8}}
                                           << "-0.7071";
        // Weights: one part in eighty.
        QTest::newRow("weights, no exam no labs") << "FrmPSCJ" << QList<Boxes>{{"Text1", 0, 5}} << "0.0125";
        QTest::newRow("weights, exam no labs") << "FrmZPCJ" << QList<Boxes>{{"Text1", 0, 6}} << "0.0125";
        QTest::newRow("weights, exam and labs") << "FrmZPCJ1" << QList<Boxes>{{"Text1", 0, 16}} << "0.0125";
        QTest::newRow("weights, labs no exam") << "FrmPSCJ1" << QList<Boxes>{{"Text1", 0, 15}} << "0.0125";
    }
    void boxes()
    {
        QFETCH(QString, form);
        QFETCH(QList<Boxes>, boxes);
        QFETCH(QString, value);
        MsgRecorder messages;
        QWidget* w = OpenFormByName<QWidget>(form);
        QVERIFY(w);
        QVERIFY(Activate(w));
        // The vertex grid opens for typing once the count is edited.
        if (form == "Frms77shiyanqu" && boxes.first().first == 0) Type(Find<QLineEdit>(w, "Text1", 36), "12");
        const QList<QLineEdit*> list = Collect(w, boxes);
        QVERIFY(!list.contains(nullptr));

        // The task's value, typed and left: whole, its sign in view.
        for (QLineEdit* box : list) {
            QVERIFY2(box->isEnabled(), qPrintable(box->objectName()));
            Type(box, value);
            QCOMPARE(box->text(), value);
            QTest::keyClick(box, Qt::Key_Tab);
            QTRY_VERIFY_WITH_TIMEOUT(!box->hasFocus(), kSlowMs);
            QVERIFY2(ShowsWhole(box, value), qPrintable(box->objectName() + " cuts " + value));
            QVERIFY2(StartInView(box), qPrintable(box->objectName()));
        }
        Shot(w, QStringLiteral("boxes-%1-%2").arg(form, value));

        // Too long for any box, typed and left: sign and first digit in
        // view, the whole text as tool tip.
        for (QLineEdit* box : list) {
            Type(box, kOverlong);
            QTest::keyClick(box, Qt::Key_Tab);
            QTRY_VERIFY_WITH_TIMEOUT(!box->hasFocus(), kSlowMs);
            QVERIFY2(!TextFits(box), qPrintable(box->objectName()));
            QVERIFY2(StartInView(box), qPrintable(box->objectName() + " typed"));
            QCOMPARE(TipShown(box), kOverlong);
        }
        Shot(w, QStringLiteral("boxes-%1-overlong").arg(form));

        // Written by the program while the student is elsewhere (first a
        // different text, so that the last one is a change too).
        if (QWidget* focus = w->focusWidget()) focus->clearFocus();
        QVERIFY(!w->focusWidget());
        for (QLineEdit* box : list) {
            box->setText(QString(kOverlong).replace(u'-', u'+'));
            box->setText(kOverlong);
            QVERIFY2(StartInView(box), qPrintable(box->objectName() + " written"));
        }
    }

    // The 45° turn that experiment 7's task asks for, tried on the letter N:
    // its matrix typed into the lab shows every sign, and the turned letter
    // is drawn beside the upright one.
    void graphicsTurn45()
    {
        auto* w = OpenFormByName<Frms77shiyanqu>(QStringLiteral("Frms77shiyanqu"));
        QVERIFY(w);
        QVERIFY(Activate(w));
        const QStringList turn = Turn45About12And8();
        QCOMPARE(turn[2], QStringLiteral("9.1716"));
        QCOMPARE(turn[5], QStringLiteral("-6.1421"));
        for (int k = 0; k < 9; ++k) Type(w->Text1[37 + k], turn[k]);
        w->Command1->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY_WITH_TIMEOUT(w->Command1->hasFocus(), kSlowMs);
        for (int k = 0; k < 9; ++k) {
            QLineEdit* box = w->Text1[37 + k];
            QCOMPARE(box->text(), turn[k]);
            QVERIFY2(ShowsWhole(box, turn[k]) && StartInView(box), qPrintable(box->objectName()));
        }
        const QImage before = w->grab().toImage();
        w->Command1->click();
        w->Command2->click();
        w->Command1->click();
        QVERIFY(w->grab().toImage() != before);
        Shot(w, QStringLiteral("exp7-turn45"));
    }
};

QTEST_MAIN(TestLabBoxes)
#include "tst_labboxes.moc"
