// Every lab and calculator that shows computed numbers, fed entries at and
// beyond the range of doubles: no control may show a machine word such as
// NaN or Inf, and every number shown fits its control or says it is cut.
#include "testkit.h"

#include "experiments/area/frms1shiyanqu.h"
#include "experiments/area/hlsjs.h"
#include "experiments/conics/frms88shiyanqu.h"
#include "experiments/dynamics/frms5jisuanqi.h"
#include "experiments/dynamics/frms5shiyanqu.h"
#include "experiments/graphics/frms77shiyanqu.h"
#include "experiments/hill/frmjisuanqi.h"
#include "experiments/linsys/frmfangchengqiujie.h"
#include "experiments/markov/frms7shiyanqu.h"
#include "experiments/plane/frmbhshiyan.h"
#include "experiments/transform3d/calculatorform.h"
#include "experiments/volume/frms9det3.h"
#include "experiments/volume/frms9input.h"
#include "experiments/volume/frms9shiyanqu.h"
#include "shell/app/windows.h"
#include "shell/maths/numbers.h"
#include "shell/twips.h"
#include "shell/ui/msgbox.h"
#include "shell/ui/startup.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// Texts of the window's labels, boxes and buttons that carry a machine word.
QStringList MachineWords(QWidget* w)
{
    static const QRegularExpression word(QStringLiteral("nan|inf"), QRegularExpression::CaseInsensitiveOption);
    QStringList bad;
    auto check = [&](const QObject* o, const QString& text) {
        if (text.contains(word)) bad << o->objectName() + ": " + text;
    };
    for (const QLabel* l : w->findChildren<QLabel*>()) check(l, l->text());
    for (const QLineEdit* e : w->findChildren<QLineEdit*>()) check(e, e->text());
    for (const QAbstractButton* b : w->findChildren<QAbstractButton*>()) check(b, b->text());
    return bad;
}

// The labels and boxes, other than those a student types into, whose number
// does not fit and is not marked as shortened.
QStringList Unfitted(QWidget* w, const QList<QWidget*>& typed)
{
    QStringList bad;
    for (const QLabel* l : w->findChildren<QLabel*>()) {
        if (!l->isVisible() || l->text().isEmpty() || l->wordWrap() || !l->toolTip().isEmpty()) continue;
        if (!TextFits(l) && !l->property("autoSize").toBool()) bad << l->objectName() + ": " + l->text();
    }
    for (const QLineEdit* e : w->findChildren<QLineEdit*>()) {
        if (typed.contains(const_cast<QLineEdit*>(e)) || !e->isVisible() || !e->toolTip().isEmpty()) continue;
        if (!TextFits(e)) bad << e->objectName() + ": " + e->text();
    }
    return bad;
}

// A computed text shown whole in the label's own type, or shortened visibly
// within the label with the whole text as its tool tip: a number keeps its
// sign, first digit, size and exponent, a fraction or a pair each of its parts.
bool ShowsReadably(const QLabel* l, const QString& whole)
{
    if (!TextFits(l)) return false;
    const QString shown = l->text();
    if (shown.trimmed() == whole.trimmed()) return true;
    if (whole.trimmed().startsWith(u'(')) {
        // A pair: each part whole, or shortened keeping its sign, leading
        // digits and exponent; the whole pair as tool tip.
        if (l->toolTip() != whole.trimmed()) return false;
        auto parts = [](const QString& t) {
            return t.trimmed().mid(1).chopped(1).split(u',');
        };
        const QStringList s = parts(shown), w = parts(whole);
        if (s.size() != 2 || w.size() != 2) return false;
        for (int i = 0; i < 2; ++i)
            if (!ShownFaithfully(s[i].trimmed(), w[i].trimmed(), w[i].trimmed())) return false;
        return true;
    }
    if (whole.contains(u'/')) {
        // A fraction: its bar kept, numerator and denominator each whole or
        // shortened as a number; the whole fraction as tool tip.
        if (l->toolTip() != whole.trimmed()) return false;
        const QStringList s = shown.trimmed().split(u'/'), w = whole.trimmed().split(u'/');
        if (s.size() != 2 || w.size() != 2) return false;
        for (int i = 0; i < 2; ++i)
            if (!ShownFaithfully(s[i], w[i], w[i])) return false;
        return true;
    }
    return ShownFaithfully(shown, l->toolTip(), whole);
}

}  // namespace

class TestNumberSweep : public QObject {
    Q_OBJECT

    // What each window is fed and which of its boxes were typed.
    QList<QWidget*> m_typed;
    QList<QWidget*> m_windows;

    void type(QLineEdit* e, const QString& text)
    {
        e->setText(text);
        m_typed << e;
    }

    void area(const QString& x)
    {
        auto* w = OpenForm<Frms1shiyanqu>();
        for (int n = 0; n < 4; ++n) type(w->Text1[n], n == 0 || n == 3 ? x : QStringLiteral("1"));
        type(w->Text1[5], "1");
        type(w->Text1[4], x);
        type(w->Text1[7], "2");
        w->Command2->click();
        type(w->Text1[4], "1");
        w->Command2->click();
        w->Command1->click();
        w->Command4->click();
        w->Command3->click();
        auto* c = LoadForm<hlsjs>();
        for (int n = 0; n < 4; ++n) type(c->Text1[n], x);
        c->Command1->click();
        m_windows << w << c;
    }
    void graphics(const QString& x)
    {
        auto* w = OpenForm<Frms77shiyanqu>();
        type(w->Text1[36], x);
        for (int i = 0; i < 36; ++i)
            if (w->Text1[i]->isEnabled()) type(w->Text1[i], x);
        for (int i = 37; i <= 45; ++i) type(w->Text1[i], x);
        w->Command1->click();
        w->Command2->click();
        w->Command1->click();
        w->Command3->click();
        m_windows << w;
    }
    void conics(const QString& x)
    {
        auto* w = OpenForm<Frms88shiyanqu>();
        type(w->Text1[0], x);
        type(w->Text1[1], x.startsWith(u'-') ? QStringLiteral("2") : x);
        type(w->Text1[2], x);
        type(w->Text1[2], QStringLiteral("45"));
        m_windows << w;
    }
    void volume(const QString& x)
    {
        auto* w = OpenForm<Frms9shiyanqu>();
        for (int k = 0; k < 9; ++k) type(w->txtIn[k], k % 4 == 0 ? x : QStringLiteral("1"));
        w->cmdDraw[0]->click();
        // The dialog holds its multiplier in single precision: the largest
        // power of ten it takes, and the entry itself (refused when too large).
        for (const QString& k : {QStringLiteral("1e38"), x})
        for (int index : {0, 1}) {
            w->Command1[index]->click();
            auto* d = LoadForm<Frms9input>();
            d->Text1[0]->setText(QStringLiteral("1"));
            d->Text2->setText(k);
            d->Text1[1]->setText(QStringLiteral("2"));
            d->cmdOK->click();
            if (IsFormLoaded<Frms9input>()) d->close();
            Settle();
        }
        w->cmdDraw[1]->click();
        w->cmdDraw[2]->click();
        if (w->Command1[1]->text() == QStringLiteral("下一次")) w->Command1[1]->click();
        w->cmdCalculate->click();
        auto* c = LoadForm<Frms9det3>();
        for (int k = 0; k < 9; ++k) type(c->Text1[k], k % 4 == 0 ? x : QStringLiteral("1"));
        c->cmdCal->click();
        m_windows << w << c;
    }
    void transform3d(const QString& x)
    {
        auto* w = OpenForm<calculatorform>();
        for (int k = 0; k < 9; ++k) {
            type(w->Text1[k], x);
            type(w->Text2[k], k % 2 ? x : QStringLiteral("1"));
        }
        w->compute->click();
        w->next->click();
        w->compute->click();
        m_windows << w;
    }
    void markov(const QString& x)
    {
        auto* w = OpenForm<Frms7shiyanqu>();
        for (int k = 0; k < 12; ++k) type(w->Text1[k], x);
        type(w->Text1[12], "3");
        type(w->Text1[13], "3");
        w->Command1->click();
        w->Command2->click();
        for (int k = 14; k < 23; ++k) type(w->Text1[k], k % 2 ? x : QStringLiteral("1"));
        w->Command3->click();
        m_windows << w;
    }

    void hill(const QString& x)
    {
        auto* w = OpenForm<Frmjisuanqi>();
        for (QLineEdit* e : w->Text1) type(e, x);
        for (QLineEdit* e : w->Text2) type(e, x);
        type(w->Text3, x);
        type(w->Text3, QStringLiteral("26"));
        m_windows << w;
    }
    void linsys(const QString& x)
    {
        auto* w = OpenForm<Frmfangchengqiujie>();
        // Exponents are refused with the window's message; the grid keeps the
        // last result.
        type(w->Text1[0], QStringLiteral("2"));
        type(w->Text1[1], QStringLiteral("1/3"));
        w->Cmdzuijianxi->click();
        type(w->Text1[9], x);
        w->Cmdzuijianxi->click();
        m_windows << w;
    }
    void plane(const QString& x)
    {
        auto* w = OpenForm<Frmbhshiyan>();
        for (int k = 0; k < 4; ++k) type(w->Text1[k], k == 1 ? QStringLiteral("0") : x);
        for (QPushButton* b : {w->Command4, w->Command5, w->Command4}) b->click();
        m_windows << w;
    }
    void dynamics(const QString& x)
    {
        auto* w = OpenForm<Frms5shiyanqu>();
        for (int k = 0; k < 6; ++k) type(w->Text1[k], k == 1 ? QStringLiteral("1") : x);
        for (QPushButton* b : {w->Command1, w->Command4, w->Command1, w->Command3, w->Command5}) b->click();
        auto* c = LoadForm<Frms5jisuanqi>();
        for (int k = 0; k < 4; ++k) type(c->Text1[k], k == 1 ? QStringLiteral("1") : x);
        c->Command3->click();
        Shot(c, QStringLiteral("sweep-real-%1").arg(x));
        type(c->Text1[1], QStringLiteral("-") + x);
        c->Command3->click();
        m_windows << w << c;
    }

private slots:
    void initTestCase()
    {
        SetupApplication(*qApp);
        RegisterAllWindows();
    }
    void init()
    {
        SetScreenOverride(QSize(1024, 768));
        m_typed.clear();
        m_windows.clear();
    }
    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        Settle();
        SetScreenOverride(QSize());
    }

    void sweep_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("entry");
        for (const char* window : {"area", "hill", "linsys", "plane", "dynamics", "graphics", "conics", "volume",
                                   "transform3d", "markov"})
            for (const char* entry : {"1e999", "1e308", "1e200", "-1e200"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(window, entry))) << window << entry;
    }
    void sweep()
    {
        QFETCH(QString, window);
        QFETCH(QString, entry);
        MsgRecorder rec;
        if (window == "area") area(entry);
        else if (window == "graphics") graphics(entry);
        else if (window == "conics") conics(entry);
        else if (window == "volume") volume(entry);
        else if (window == "transform3d") transform3d(entry);
        else if (window == "markov") markov(entry);
        else if (window == "hill") hill(entry);
        else if (window == "linsys") linsys(entry);
        else if (window == "plane") plane(entry);
        else if (window == "dynamics") dynamics(entry);
        QVERIFY(!m_windows.isEmpty());
        for (QWidget* w : m_windows) {
            const QStringList words = MachineWords(w);
            QVERIFY2(words.isEmpty(), qPrintable(w->objectName() + " shows " + words.join(" | ")));
            const QStringList cut = Unfitted(w, m_typed);
            QVERIFY2(cut.isEmpty(), qPrintable(w->objectName() + " cuts " + cut.join(" | ")));
            Shot(w, QStringLiteral("sweep-%1-%2").arg(w->objectName(), entry));
        }
        // Every message said is one of the windows' own texts.
        for (const MsgRecord& r : rec.records) QVERIFY(!r.text.contains(QRegularExpression("nan|inf", QRegularExpression::CaseInsensitiveOption)));
        // A number beyond a double is refused with the program's message
        // before the buttons and boxes it feeds compute anything, so these
        // windows show no overflow word for it.
        if (entry == QStringLiteral("1e999")) {
            static const QStringList refusing{"hlsjs", "calculatorform", "Frms5jisuanqi", "Frms7shiyanqu",
                                              "Frmjisuanqi", "Frms88shiyanqu"};
            for (QWidget* w : m_windows) {
                if (!refusing.contains(w->objectName())) continue;
                QVERIFY(rec.texts().contains(TooLargeText()));
                for (const QLabel* l : w->findChildren<QLabel*>())
                    QVERIFY2(!l->text().contains(OverflowText()), qPrintable(w->objectName() + ": " + l->objectName()));
                for (const QLineEdit* e : w->findChildren<QLineEdit*>())
                    QVERIFY2(!e->text().contains(OverflowText()), qPrintable(w->objectName() + ": " + e->objectName()));
            }
        }
    }

    // Long results of the calculators that are not shown through the sweep's
    // entries: each whole, or visibly shortened with the whole as tool tip.
    void longResult_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("entries");  // "box index=text", typed in order
        QTest::addColumn<int>("label");            // Label1(index) of the result
        QTest::addColumn<QString>("whole");
        QTest::newRow("hill 2x2 product") << "hill" << QStringList{"Text1 0=100000", "Text1 4=2147483647"} << 0
                                          << QString::number(100000LL * 2147483647LL);
        QTest::newRow("hill determinant")
            << "hill" << QStringList{"Text2 0=99999", "Text2 4=100000", "Text2 8=100000"} << 14
            << " " + QString::number(99999LL * 100000LL * 100000LL);
        QTest::newRow("hill 3x3 product") << "hill" << QStringList{"Text2 0=-99999999", "Text2 9=9999999"} << 33
                                          << QString::number(-99999999LL * 9999999LL);
        // 11 is prime and its alternating digit sum test leaves 10.
        QTest::newRow("row reduction fraction")
            << "linsys" << QStringList{"Text1 0=11", "Text1 1=123456789012345678901234567890"} << 1
            << "123456789012345678901234567890/11";
        QTest::newRow("row reduction integer")
            << "linsys" << QStringList{"Text1 0=1", "Text1 1=-12345678901234567890"} << 1 << "-12345678901234567890";
        // diag(a, 0): the eigenvalues are 0 and a itself.
        QTest::newRow("eigenvalue") << "dynamics" << QStringList{"Text1 0=-1.23456789012345e100", "Text1 3=0"} << 2
                                    << "-1.23456789012345E+100";
        QTest::newRow("complex pair")
            << "dynamics"
            << QStringList{"Text1 0=-1.23456789012345e100", "Text1 1=-9.87654321098765e99",
                           "Text1 2=9.87654321098765e99", "Text1 3=-1.23456789012345e100"}
            << 1 << "(-1.23456789012345E+100, 9.87654321098765E+99)";
        // (2 c; 0 1): the eigenvector of 1 is (-c, 1).
        QTest::newRow("eigenvector") << "dynamics"
                                     << QStringList{"Text1 0=2", "Text1 1=-123456789.125", "Text1 2=0", "Text1 3=1"}
                                     << 6 << "123456789.12";
    }
    void longResult()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, entries);
        QFETCH(int, label);
        QFETCH(QString, whole);
        MsgRecorder rec;
        QWidget* w = window == "hill"     ? static_cast<QWidget*>(OpenForm<Frmjisuanqi>())
                     : window == "linsys" ? static_cast<QWidget*>(OpenForm<Frmfangchengqiujie>())
                                          : static_cast<QWidget*>(OpenForm<Frms5jisuanqi>());
        for (const QString& e : entries) {
            const QStringList nameIndex = e.section(u'=', 0, 0).split(u' ');
            Find<QLineEdit>(w, nameIndex[0], nameIndex[1].toInt())->setText(e.section(u'=', 1));
        }
        if (auto* b = w->findChild<QPushButton*>(QStringLiteral("Cmdzuijianxi"))) b->click();
        if (auto* b = w->findChild<QPushButton*>(QStringLiteral("Command3"))) b->click();
        QVERIFY(rec.records.isEmpty());
        const QLabel* l = Find<QLabel>(w, QStringLiteral("Label1"), label);
        QVERIFY2(ShowsReadably(l, whole), qPrintable(l->text() + " | " + l->toolTip() + " | " + whole));
        Shot(w, QStringLiteral("long-%1").arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-')));
    }

    // Results far below one keep their digits: a box that has no room for
    // all the zeros of the fixed form shows the exponent form, never zeros
    // alone.
    void tinyResult_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<double>("value");
        // (-10^-6)(-10^-6) as the 3D lab's product calculator forms it.
        QTest::newRow("3D lab product") << "transform3d" << 1e-12;
        // A typed coordinate written back in general form by restore.
        QTest::newRow("polygon lab restore") << "graphics" << -1e-12;
    }
    void tinyResult()
    {
        QFETCH(QString, window);
        QFETCH(double, value);
        MsgRecorder rec;
        QLineEdit* box = nullptr;
        if (window == "transform3d") {
            auto* w = OpenForm<calculatorform>();
            w->Text1[0]->setText(QStringLiteral("-0.000001"));
            w->Text2[0]->setText(QStringLiteral("-0.000001"));
            w->compute->click();
            box = w->Text3[0];
        } else {
            auto* w = OpenForm<Frms77shiyanqu>();
            w->Text1[36]->setText(QStringLiteral("3"));
            w->Text1[0]->setText(QStringLiteral("-0.000000000001"));
            w->Command3->click();
            box = w->Text1[0];
        }
        QVERIFY(rec.records.isEmpty());
        const QString shown = box->text();
        QVERIFY2(TextFits(box), qPrintable(shown));
        QVERIFY2(FirstSignificantDigit(shown) == u'1', qPrintable(shown));
        QVERIFY2(ShownFaithfully(shown, box->toolTip(), WholeText(box)), qPrintable(shown + " | " + box->toolTip()));
        QVERIFY(std::abs(NumericValue(WholeText(box)) / value - 1) < 1e-14);
        Shot(box->window(), QStringLiteral("tiny-%1").arg(window));
    }

    // A box's whole capacity pasted into experiment 1's lab, whose change
    // handler echoes the typed number into its label: the label shows it at
    // once, readably. The time is printed for the record, not judged.
    void longPaste_data()
    {
        QTest::addColumn<QString>("text");
        const int capacity = QLineEdit().maxLength();
        QString digits;
        for (int i = 0; digits.size() < capacity; ++i) digits += QChar(u'1' + i % 9);
        QTest::newRow("whole digits") << digits;
        QTest::newRow("fraction digits") << QStringLiteral("0.") + digits.left(capacity - 2);
        QTest::newRow("tiny") << QStringLiteral("-0.00000000000") + digits.left(capacity - 14);
        QTest::newRow("below doubles") << QStringLiteral("-0.") + QString(capacity - 4, u'0') + QStringLiteral("7");
    }
    void longPaste()
    {
        QFETCH(QString, text);
        MsgRecorder rec;
        auto* w = OpenForm<Frms1shiyanqu>();
        QElapsedTimer clock;
        clock.start();
        w->Text1[0]->insert(text);
        qInfo("%s: %lld ms for %lld characters", QTest::currentDataTag(), qlonglong(clock.elapsed()),
              qlonglong(text.size()));
        QCOMPARE(w->Text1[0]->text(), text);
        QVERIFY2(ShowsReadably(w->Laby[0], text), qPrintable(w->Laby[0]->text()));
        QVERIFY(rec.records.isEmpty());
        const QStringList words = MachineWords(w);
        QVERIFY2(words.isEmpty(), qPrintable(words.join(" | ")));
        const QStringList cut = Unfitted(w, {w->Text1[0]});
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(" | ")));
        Shot(w, QStringLiteral("paste-%1").arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-')));
    }
};

QTEST_MAIN(TestNumberSweep)
#include "tst_numbersweep.moc"
