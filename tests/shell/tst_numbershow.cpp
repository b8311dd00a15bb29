#include "shell/maths/numbers.h"
#include "shell/twips.h"
#include "shell/ui/numbershow.h"
#include "shell/ui/sheetkit.h"
#include "testkit.h"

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

// The significant digits of a number's text: its digits before any
// exponent, leading zeros left out.
QString SignificantDigits(const QString& t)
{
    QString d;
    for (QChar c : t) {
        if (c == u'E' || c == u'e') break;
        if (c.isDigit() && (!d.isEmpty() || c != u'0')) d += c;
    }
    return d;
}

// A digit string of the given length: 1234567891234...
QString Digits(qsizetype n)
{
    QString d;
    d.reserve(n);
    for (qsizetype i = 0; i < n; ++i) d += QChar(int(u'1' + i % 9));
    return d;
}

// A shortened number shows the first significant digits of the whole, at
// least one when it has any, and in the room given as many as fit: one more
// digit kept before the mark would not fit.
void CheckLeadingDigits(const QString& shown, const QString& number, const QFont& font, double widthPx)
{
    const QString mine = SignificantDigits(shown), all = SignificantDigits(number);
    QVERIFY2(all.startsWith(mine), qPrintable(shown));
    if (!all.isEmpty()) QVERIFY2(!mine.isEmpty(), qPrintable(shown));
    const qsizetype mark = shown.indexOf(kEllipsis);
    if (mark < 0 || mine.size() >= all.size()) return;
    const bool point = shown.left(mark).contains(u'.');
    const QString longer = shown.left(mark) + (point ? QString() : QStringLiteral(".")) + all[mine.size()] +
                           shown.mid(mark);
    QVERIFY2(Advance(font, longer) > widthPx, qPrintable(longer + " would fit"));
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
        QVERIFY2(ShownFaithfully(body, l->toolTip(), number), qPrintable(body + " | " + l->toolTip()));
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
        QVERIFY2(ShownFaithfully(e->text(), e->toolTip(), number), qPrintable(e->text()));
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

    // Numbers too long for their room, whatever their size: the sign, the
    // first significant digits and the order of magnitude stay; where the
    // fixed form would show only zeros the exponent form is taken.
    void shortened_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<double>("widthPx");
        QTest::addColumn<QString>("expected");  // the exact text, where one is expected
        QTest::newRow("1e-12") << "0.000000000001" << 60.0 << "1E-12";
        QTest::newRow("-1e-12 signed") << "-.000000000001" << 60.0 << "-1E-12";
        QTest::newRow("1e-12 signed with its blank") << " .000000000001" << 60.0 << " 1E-12";
        QTest::newRow("1e-300 written out") << "0." + QString(299, u'0') + "1" << 80.0 << "1E-300";
        QTest::newRow("1e-300 with digits") << "-1.23456789012345E-300" << 70.0 << "";
        QTest::newRow("tiny with digits") << "-0.00000000000123456789012345" << 60.0 << "";
        QTest::newRow("tiny with digits, roomy") << "0.00000000000123456789012345" << 110.0 << "";
        QTest::newRow("signed fraction digits") << " .123456789012345" << 40.0 << "";
        QTest::newRow("twenty whole digits") << "11651340187721987836" << 60.0 << "";
        QTest::newRow("whole digits ending in zeros") << "-100000000000000000000" << 60.0 << "-1E+20";
        QTest::newRow("zero written long") << "0." + QString(40, u'0') << 40.0 << "";
        QTest::newRow("a box's capacity of whole digits") << Digits(QLineEdit().maxLength()) << 80.0 << "";
        QTest::newRow("a box's capacity of fraction digits") << "0." + Digits(QLineEdit().maxLength() - 2) << 80.0
                                                             << "";
        QTest::newRow("a box's capacity, tiny") << "-0." + QString(QLineEdit().maxLength() - 4, u'0') + "7" << 80.0
                                                << "-7E-32764";
    }
    void shortened()
    {
        QFETCH(QString, number);
        QFETCH(double, widthPx);
        QFETCH(QString, expected);
        const NumberFit fit = FitNumberText(QString(), number, QString(), Bold12(), widthPx);
        const QFont shownIn = [&] {
            QFont f = Bold12();
            f.setPointSizeF(fit.pointSize);
            return f;
        }();
        QVERIFY2(Advance(shownIn, fit.text) <= widthPx, qPrintable(fit.text));
        QVERIFY(fit.elided);
        // Only a text that drops digits keeps to the smallest type; a whole
        // value written anew is as large as fits.
        if (!fit.text.contains(kEllipsis) && fit.pointSize < Bold12().pointSizeF()) {
            QFont larger = shownIn;
            larger.setPointSizeF(fit.pointSize + 0.5);
            QVERIFY2(Advance(larger, fit.text) > widthPx, qPrintable(fit.text));
        }
        QCOMPARE(fit.toolTip, number.trimmed());
        if (!expected.isEmpty()) QCOMPARE(fit.text, expected);
        QVERIFY2(ShownFaithfully(fit.text, fit.toolTip, number), qPrintable(fit.text));
        CheckLeadingDigits(fit.text, number, shownIn, widthPx);
        // The exponent shown is the whole number's own: its first significant
        // digit's place counted from the point.
        if (fit.text.contains(u'E') && !number.contains(u'E')) {
            const QString body = number.trimmed().remove(u'-');
            const qsizetype point = body.contains(u'.') ? body.indexOf(u'.') : body.size();
            qsizetype first = 0;
            while (body[first] == u'0' || body[first] == u'.') ++first;
            const qsizetype place = first < point ? point - first - 1 : point - first;
            QVERIFY2(fit.text.endsWith(QStringLiteral("E%1%2").arg(place < 0 ? "-" : "+").arg(
                         std::abs(place), 2, 10, QChar(u'0'))),
                     qPrintable(fit.text));
        }
    }

    // A fraction too long for its cell keeps its bar: numerator and
    // denominator each whole or shortened as a number, so the value read
    // off the cell is of the right size.
    void fraction_data()
    {
        QTest::addColumn<QString>("numerator");
        QTest::addColumn<QString>("denominator");
        QTest::addColumn<double>("widthPx");
        // The cells of the row-reduction calculator are 1695 twips wide.
        const double cell = Tw(1695);
        QTest::newRow("about 5.21") << "11651340187721987836" << "2236341686702876727" << cell;
        QTest::newRow("about -0.2198") << "-107102228490123" << "487293000012345" << cell;
        QTest::newRow("short over long") << "1" << "123456789012345678901234567890" << cell;
        QTest::newRow("long over short") << "-123456789012345678901234567890" << "7" << cell;
        QTest::newRow("narrow") << "-11651340187721987836" << "2236341686702876727" << 100.0;
        QTest::newRow("a box's capacity")
            << Digits(QLineEdit().maxLength() / 2) << "9" + Digits(QLineEdit().maxLength() / 2 - 1) << double(Tw(2400));
    }
    void fraction()
    {
        QFETCH(QString, numerator);
        QFETCH(QString, denominator);
        QFETCH(double, widthPx);
        const QString number = numerator + "/" + denominator;
        QWidget host;
        auto* l = new QLabel(&host);
        l->setFont(Bold12());
        l->setFixedWidth(int(widthPx));
        ShowNumberText(l, number, QString(), QString(), widthPx);
        QVERIFY2(Advance(l->font(), l->text()) <= widthPx, qPrintable(l->text()));
        QCOMPARE(l->toolTip(), number);
        const QStringList parts = l->text().split(u'/');
        QCOMPARE(parts.size(), 2);
        QVERIFY2(ShownFaithfully(parts[0], numerator, numerator), qPrintable(l->text()));
        QVERIFY2(ShownFaithfully(parts[1], denominator, denominator), qPrintable(l->text()));
        // Each part keeps at least its first digit and its order of
        // magnitude, so the value read off is within a factor of ten; the
        // true one comes from the parts' leading digits and lengths.
        auto read = [](const QString& t) {
            const QStringList me = QString(t).remove(kEllipsis).split(u'E');
            return std::log10(std::abs(NumericValue(me[0]))) + (me.size() > 1 ? me[1].toDouble() : 0.0);
        };
        auto magnitude = [](const QString& t) {
            const QString d = QString(t).remove(u'-');
            return std::log10(d.left(15).toDouble()) + double(std::max<qsizetype>(d.size() - 15, 0));
        };
        const double shownLog = read(parts[0]) - read(parts[1]);
        const double trueLog = magnitude(numerator) - magnitude(denominator);
        QVERIFY2(std::abs(shownLog - trueLog) < 1, qPrintable(QStringLiteral("%1: %2 vs %3").arg(l->text()).arg(shownLog).arg(trueLog)));
        QCOMPARE(l->text().startsWith(u'-'), numerator.startsWith(u'-'));
    }

    // Finding the form costs a number of width measurements that grows with
    // the logarithm of the text's length, not with the number of forms.
    void measurements_data()
    {
        QTest::addColumn<QString>("text");
        const qsizetype capacity = QLineEdit().maxLength();
        for (qsizetype n : {qsizetype(64), qsizetype(1024), capacity}) {
            const QString digits = Digits(n);
            const QString m = QString::number(n);
            QTest::newRow(qPrintable("whole digits " + m)) << digits;
            QTest::newRow(qPrintable("fraction digits " + m)) << "-0." + digits.left(n - 3);
            QTest::newRow(qPrintable("tiny " + m)) << "0.0000000000" + digits.left(n - 12);
            QTest::newRow(qPrintable("fraction " + m)) << digits.left(n / 2) + "/" + digits.left(n - n / 2 - 1);
            QTest::newRow(qPrintable("typed text " + m)) << QString(n, u'x');
        }
    }
    void measurements()
    {
        QFETCH(QString, text);
        const long long before = NumberMeasureCount();
        const NumberFit fit = FitNumberText(QStringLiteral("="), text, QStringLiteral(","), Bold12(), 160);
        const long long used = NumberMeasureCount() - before;
        QVERIFY(fit.elided);
        const double bound = 3 * std::ceil(std::log2(double(text.size()))) + 8;
        QVERIFY2(used <= bound, qPrintable(QStringLiteral("%1 measurements for %2 characters").arg(used).arg(text.size())));
    }
};

QTEST_MAIN(TestNumberShow)
#include "tst_numbershow.moc"
