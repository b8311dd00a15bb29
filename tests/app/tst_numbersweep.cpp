// Every lab and calculator that shows computed numbers, fed entries at and
// beyond the range of doubles: no control may show a machine word such as
// NaN or Inf, and every number shown fits its control or says it is cut.
#include "testkit.h"

#include "experiments/area/frms1shiyanqu.h"
#include "experiments/area/hlsjs.h"
#include "experiments/conics/frms88shiyanqu.h"
#include "experiments/graphics/frms77shiyanqu.h"
#include "experiments/markov/frms7shiyanqu.h"
#include "experiments/transform3d/calculatorform.h"
#include "experiments/volume/frms9det3.h"
#include "experiments/volume/frms9input.h"
#include "experiments/volume/frms9shiyanqu.h"
#include "shell/app/windows.h"
#include "shell/twips.h"
#include "shell/ui/msgbox.h"
#include "shell/ui/startup.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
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

template <class W>
W* Open()
{
    W* w = ShowForm<W>();
    if (!Exposed(w)) qWarning("window not exposed");
    return w;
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
        auto* w = Open<Frms1shiyanqu>();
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
        auto* w = Open<Frms77shiyanqu>();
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
        auto* w = Open<Frms88shiyanqu>();
        type(w->Text1[0], x);
        type(w->Text1[1], x.startsWith(u'-') ? QStringLiteral("2") : x);
        type(w->Text1[2], x);
        type(w->Text1[2], QStringLiteral("45"));
        m_windows << w;
    }
    void volume(const QString& x)
    {
        auto* w = Open<Frms9shiyanqu>();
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
        auto* w = Open<calculatorform>();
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
        auto* w = Open<Frms7shiyanqu>();
        for (int k = 0; k < 12; ++k) type(w->Text1[k], x);
        type(w->Text1[12], "3");
        type(w->Text1[13], "3");
        w->Command1->click();
        w->Command2->click();
        for (int k = 14; k < 23; ++k) type(w->Text1[k], k % 2 ? x : QStringLiteral("1"));
        w->Command3->click();
        m_windows << w;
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
        for (const char* window : {"area", "graphics", "conics", "volume", "transform3d", "markov"})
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
    }
};

QTEST_MAIN(TestNumberSweep)
#include "tst_numbersweep.moc"
