#include "shell/numbers.h"
#include "shell/twips.h"
#include "shell/ui/numbershow.h"
#include "shell/ui/sheetkit.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <limits>

namespace {

const QChar kEllipsis(0x2026);

QFont Bold12()
{
    QFont f = PageFont();
    f.setPointSizeF(12);
    f.setBold(true);
    return f;
}

double Advance(const QFont& f, const QString& s) { return QFontMetricsF(f).horizontalAdvance(s); }

// The value a shortened text still stands for: the digits before the mark,
// the exponent after it.
double ShortenedValue(const QString& shown)
{
    QString s = shown;
    const qsizetype at = s.indexOf(kEllipsis);
    if (at >= 0) s.remove(at, 1);
    return NumericValue(s);
}

// A shown text is faithful when it is the whole number, or when it is
// shortened, says so, carries the whole number as its tool tip and keeps the
// sign and the order of magnitude (leading digits and exponent).
void CheckFaithful(const QString& shown, const QString& toolTip, const QString& number, double whole)
{
    if (shown.trimmed() == number.trimmed()) return;
    QVERIFY2(shown.contains(kEllipsis), qPrintable(shown));
    QCOMPARE(toolTip, number.trimmed());
    const double part = ShortenedValue(shown);
    QCOMPARE(std::signbit(part), std::signbit(whole));
    if (whole != 0) {
        const double ratio = std::abs(part / whole);
        QVERIFY2(ratio > 0.1 && ratio <= 1.0 + 1e-12, qPrintable(shown + " / " + number));
    }
}

}  // namespace

class TestNumberShow : public QObject {
    Q_OBJECT
private slots:
    // Numbers that the labs produce, in the widths their controls have.
    void label_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<double>("widthTw");
        const int G = int(NumberForm::General), S = int(NumberForm::Signed);
        QTest::newRow("det3 tiny with exponent") << -2.77555756156289e-17 << G << "=" << "" << 1695.0;
        QTest::newRow("area lab D long") << -122647.65 << S << "" << "," << 1080.0;
        QTest::newRow("area lab D four digits") << -2011.73 << S << "" << "," << 1080.0;
        QTest::newRow("single precision cell") << 1.00000000149012 << S << "" << "" << 975.0;
        QTest::newRow("single precision cell 2") << -0.290000000000002 << S << "" << "" << 975.0;
        QTest::newRow("squared parameter") << 152.415765279684 << S << "" << "" << 735.0;
        QTest::newRow("huge positive") << 1e200 << S << "" << "" << 735.0;
        QTest::newRow("huge in a cell") << -1.5e200 << S << "" << "" << 975.0;
        QTest::newRow("huge negative") << -1.23456789012345e200 << G << "" << "" << 975.0;
        QTest::newRow("fifteen whole digits") << 123456789012345.0 << G << "" << "" << 735.0;
        QTest::newRow("negative fifteen digits") << -987654321098765.0 << S << "" << "" << 975.0;
        QTest::newRow("short fits") << -2.0 << S << "" << "," << 1080.0;
        QTest::newRow("max double") << std::numeric_limits<double>::max() << G << " =" << "" << 1200.0;
    }
    void label()
    {
        QFETCH(double, value);
        QFETCH(int, form);
        QFETCH(QString, prefix);
        QFETCH(QString, suffix);
        QFETCH(double, widthTw);
        QWidget host;
        QLabel* l = PlaceLabel(&host, "L", -1, QString(), 0, 0, widthTw, 375);
        l->setFont(Bold12());
        l->setWordWrap(false);
        const QString number = NumberText(value, NumberForm(form));
        ShowNumber(l, value, NumberForm(form), prefix, suffix);
        // Whatever is shown fits the label by the metrics of the type it is shown in.
        QVERIFY2(Advance(l->font(), l->text()) <= l->contentsRect().width(),
                 qPrintable(QStringLiteral("%1 in %2 px").arg(l->text()).arg(l->contentsRect().width())));
        QVERIFY(l->font().pointSizeF() >= kNumberMinPointSize - 1e-9);
        QVERIFY(l->text().startsWith(prefix));
        QVERIFY(l->text().endsWith(suffix));
        const QString body = l->text().mid(prefix.size(), l->text().size() - prefix.size() - suffix.size());
        CheckFaithful(body, l->toolTip(), number, value);
        // An exponent is kept as it is.
        const qsizetype e = number.indexOf(u'E');
        if (e >= 0) QVERIFY2(body.endsWith(number.mid(e)), qPrintable(body));
    }

    void box_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("widthTw");
        QTest::newRow("result box four digits") << -1234.56 << 1095.0;
        QTest::newRow("result box five digits") << -12345.67 << 1095.0;
        QTest::newRow("product box") << -2.77555756156289e-17 << 975.0;
        QTest::newRow("product box huge") << -1e200 << 975.0;
        QTest::newRow("product box long") << 16.0999999999999 << 975.0;
    }
    void box()
    {
        QFETCH(double, value);
        QFETCH(double, widthTw);
        QWidget host;
        QLineEdit* e = PlaceTextBox(&host, "T", -1, 0, 0, widthTw, 375);
        e->setFont(Bold12());
        e->setAlignment(Qt::AlignCenter);
        const QString number = GeneralText(value);
        ShowNumber(e, value, NumberForm::General);
        QVERIFY(Advance(e->font(), e->text()) <= TextRoom(e));
        CheckFaithful(e->text(), e->toolTip(), number, value);
        // The box keeps every digit for whoever reads it on.
        QCOMPARE(WholeText(e), number);
        QCOMPARE(NumericValue(WholeText(e)), NumericValue(number));
        // Typing in it replaces the number and its type size.
        e->setText(QStringLiteral("7"));
        QCOMPARE(WholeText(e), QStringLiteral("7"));
        QCOMPARE(e->font().pointSizeF(), Bold12().pointSizeF());
        QVERIFY(e->toolTip().isEmpty());
    }

    void notFinite_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("inf") << std::numeric_limits<double>::infinity();
        QTest::newRow("-inf") << -std::numeric_limits<double>::infinity();
    }
    void notFinite()
    {
        QFETCH(double, value);
        QWidget host;
        QLabel* l = PlaceLabel(&host, "L", -1, QString(), 0, 0, 855, 375);
        ShowNumber(l, value, NumberForm::Signed, QStringLiteral(" ="), QStringLiteral(","));
        QCOMPARE(l->text(), QStringLiteral(" =") + OverflowText() + QStringLiteral(","));
        QVERIFY(!l->toolTip().isEmpty());
        QLineEdit* e = PlaceTextBox(&host, "T", -1, 0, 0, 615, 375);
        ShowNumber(e, value, NumberForm::General, QStringLiteral("原因"));
        QCOMPARE(e->text(), OverflowText());
        QCOMPARE(e->toolTip(), QStringLiteral("原因"));
        // No number hides behind the word.
        QCOMPARE(WholeText(e), OverflowText());
    }

    // A label that sizes itself to its text is measured against the room the
    // caller gives it.
    void autoSizedLabelKeepsToItsRoom()
    {
        QWidget host;
        QLabel* l = PlaceLabel(&host, "L", -1, QString(), 0, 0);
        l->setFont(Bold12());
        ShowNumber(l, -2.77555756156289e-17, NumberForm::General, QStringLiteral("="), QString(), 60);
        QVERIFY(l->width() <= 61);
        QVERIFY(l->text().endsWith(QStringLiteral("E-17")));
        ShowNumber(l, 2, NumberForm::General, QStringLiteral("="), QString(), 60);
        QCOMPARE(l->text(), QStringLiteral("=2"));
        QCOMPARE(l->font().pointSizeF(), 12.0);
        QVERIFY(l->toolTip().isEmpty());
    }
};

QTEST_MAIN(TestNumberShow)
#include "tst_numbershow.moc"
