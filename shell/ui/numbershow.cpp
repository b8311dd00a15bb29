#include "shell/ui/numbershow.h"

#include "shell/numbers.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVariant>
#include <cmath>

namespace {

const QChar kEllipsis(0x2026);

const char* const kBaseFont = "numberShowFont";
const char* const kWhole = "numberShowWhole";
const char* const kShown = "numberShowText";

double Advance(const QFont& f, const QString& s) { return QFontMetricsF(f).horizontalAdvance(s); }

// A number in general form cut into the parts that may not be lost (the
// sign and the whole digits, the exponent) and the fraction digits that may.
struct Parts {
    QString lead;    // blank or sign
    QString whole;   // digits before the point
    QString frac;    // digits after it
    QString expo;    // "E+17", or empty
    bool ok = false;
};

Parts Split(const QString& s)
{
    Parts p;
    int i = 0;
    while (i < s.size() && (s[i] == u' ' || s[i] == u'-' || s[i] == u'+')) p.lead += s[i++];
    while (i < s.size() && s[i].isDigit()) p.whole += s[i++];
    if (i < s.size() && s[i] == u'.') {
        ++i;
        while (i < s.size() && s[i].isDigit()) p.frac += s[i++];
    }
    if (i < s.size() && (s[i] == u'E' || s[i] == u'e')) {
        p.expo = s.mid(i);
        int j = 1;
        if (j < p.expo.size() && (p.expo[j] == u'+' || p.expo[j] == u'-')) ++j;
        if (j >= p.expo.size()) return p;
        for (; j < p.expo.size(); ++j)
            if (!p.expo[j].isDigit()) return p;
        i = s.size();
    }
    p.ok = i == s.size() && (!p.whole.isEmpty() || !p.frac.isEmpty());
    return p;
}

QString ExponentText(int e)
{
    return QStringLiteral("E") + QChar(e < 0 ? u'-' : u'+') + QStringLiteral("%1").arg(std::abs(e), 2, 10, QChar(u'0'));
}

// Shortened forms of the number, longest first: fraction digits dropped from
// the end; then, when the whole digits alone are too many, the same number
// with one digit before the point and its exponent raised to match.
QStringList Shortenings(const Parts& p)
{
    QStringList out;
    for (qsizetype k = p.frac.size() - 1; k >= 0; --k)
        out << p.lead + p.whole + (k > 0 ? QStringLiteral(".") + p.frac.left(k) : QString()) + kEllipsis + p.expo;
    QString digits = p.whole;
    int shift = int(digits.size()) - 1;
    // ".000123" style: no whole digits to move.
    if (digits.isEmpty() || digits == QStringLiteral("0")) return out;
    if (shift <= 0) return out;
    const QString rest = (digits.mid(1) + p.frac);
    const int e = (p.expo.isEmpty() ? 0 : p.expo.mid(1).toInt()) + shift;
    for (qsizetype k = rest.size() - 1; k >= 0; --k)
        out << p.lead + digits.left(1) + (k > 0 ? QStringLiteral(".") + rest.left(k) : QString()) + kEllipsis +
                   ExponentText(e);
    return out;
}

QFont BaseFont(QWidget* w)
{
    const QVariant v = w->property(kBaseFont);
    if (v.isValid()) return v.value<QFont>();
    w->setProperty(kBaseFont, QVariant::fromValue(w->font()));
    return w->font();
}

QFont Sized(QFont f, double pt)
{
    if (pt > 0 && std::abs(pt - f.pointSizeF()) > 0.01) f.setPointSizeF(pt);
    return f;
}

double LabelRoom(const QLabel* l)
{
    double room = l->contentsRect().width() - 2 * l->margin();
    if (l->frameWidth() > 0 && l->indent() < 0) room -= Advance(l->font(), QStringLiteral("x"));
    return room - 1;
}

}  // namespace

QString NumberText(double value, NumberForm form)
{
    switch (form) {
    case NumberForm::General:
        return GeneralText(value);
    case NumberForm::Signed:
        return SignedText(value);
    case NumberForm::SignedTrimmed:
        return TrimBlanks(SignedText(value));
    }
    return GeneralText(value);
}

QString OverflowCause() { return QStringLiteral("结果超出了计算机能表示的数的范围"); }

NumberFit FitNumberText(const QString& prefix, const QString& number, const QString& suffix, const QFont& font,
                        double widthPx)
{
    NumberFit fit;
    const QString whole = prefix + number + suffix;
    const double base = font.pointSizeF() > 0 ? font.pointSizeF() : 12;
    const double floor = std::min(base, kNumberMinPointSize);
    // Half points down to the smallest legible type.
    for (double pt = base; pt >= floor - 1e-9; pt -= 0.5) {
        if (Advance(Sized(font, pt), whole) <= widthPx) {
            fit.text = whole;
            fit.pointSize = pt;
            return fit;
        }
    }
    const QFont small = Sized(font, floor);
    fit.pointSize = floor;
    fit.elided = true;
    fit.toolTip = TrimBlanks(number);
    const Parts p = Split(number);
    if (!p.ok) {
        // Not a number in general form (a typed text): cut at the end, visibly.
        fit.text = QFontMetricsF(small).elidedText(whole, Qt::ElideRight, widthPx);
        if (fit.text.isEmpty()) fit.text = kEllipsis;
        fit.toolTip = whole.trimmed();
        return fit;
    }
    const QStringList tries = Shortenings(p);
    for (const QString& t : tries) {
        if (Advance(small, prefix + t + suffix) <= widthPx) {
            fit.text = prefix + t + suffix;
            return fit;
        }
    }
    // No room even for the shortest form: show that one rather than a
    // number without its sign, leading digit or exponent.
    fit.text = prefix + (tries.isEmpty() ? number : tries.last()) + suffix;
    return fit;
}

void ShowNumberText(QLabel* label, const QString& number, const QString& prefix, const QString& suffix,
                    double widthPx)
{
    const QFont base = BaseFont(label);
    label->setFont(base);
    const double room = widthPx >= 0 ? widthPx : LabelRoom(label);
    const NumberFit fit = FitNumberText(prefix, number, suffix, base, room);
    label->setFont(Sized(base, fit.pointSize));
    label->setToolTip(fit.toolTip);
    label->setText(fit.text);
    if (label->property("autoSize").toBool()) {
        // A label that sizes itself keeps its line: smaller type stays
        // centred on where the full-size text stood, which for a label placed
        // taller than one line is where its alignment put it.
        if (!label->property("numberShowMiddle").isValid()) {
            const double line = QFontMetrics(base).height();
            const Qt::Alignment v = label->alignment() & Qt::AlignVertical_Mask;
            const double middle = v & Qt::AlignTop       ? label->y() + line / 2.0
                                  : v & Qt::AlignBottom  ? label->y() + label->height() - line / 2.0
                                                         : label->y() + label->height() / 2.0;
            label->setProperty("numberShowMiddle", middle);
        }
        label->adjustSize();
        const double middle = label->property("numberShowMiddle").toDouble();
        label->move(label->x(), int(std::lround(middle - label->height() / 2.0)));
    }
}

void ShowNumber(QLabel* label, double value, NumberForm form, const QString& prefix, const QString& suffix,
                double widthPx, const QString& cause)
{
    if (!std::isfinite(value)) {
        ShowNumberText(label, OverflowText(), prefix, suffix, widthPx);
        label->setToolTip(cause.isEmpty() ? OverflowCause() : cause);
        return;
    }
    ShowNumberText(label, NumberText(value, form), prefix, suffix, widthPx);
}

double TextRoom(const QLineEdit* box)
{
    // The contents rectangle as the box's style lays it out.
    QStyleOptionFrame opt;
    opt.initFrom(box);
    opt.rect = box->rect();
    opt.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    const QRect r = box->style()->subElementRect(QStyle::SE_LineEditContents, &opt, box) - box->textMargins();
    // The box keeps two pixels each side of its text and one for the cursor.
    return r.width() - 4 - 1;
}

void ShowNumberText(QLineEdit* box, const QString& number)
{
    const QFont base = BaseFont(box);
    if (!box->property("numberShowHooked").toBool()) {
        box->setProperty("numberShowHooked", true);
        // Any other text (typed, cleared, set by the window) is shown as
        // itself, in the box's own type.
        QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
            if (text == box->property(kShown).toString()) return;
            box->setProperty(kShown, QVariant());
            box->setProperty(kWhole, QVariant());
            box->setToolTip(QString());
            box->setFont(box->property(kBaseFont).value<QFont>());
        });
    }
    const NumberFit fit = FitNumberText(QString(), number, QString(), base, TextRoom(box));
    box->setProperty(kShown, fit.text);
    box->setProperty(kWhole, fit.elided ? number : QString());
    box->setFont(Sized(base, fit.pointSize));
    box->setToolTip(fit.toolTip);
    box->setText(fit.text);
    box->setCursorPosition(0);
}

void ShowNumber(QLineEdit* box, double value, NumberForm form, const QString& cause)
{
    if (!std::isfinite(value)) {
        ShowNumberText(box, OverflowText());
        box->setToolTip(cause.isEmpty() ? OverflowCause() : cause);
        return;
    }
    ShowNumberText(box, NumberText(value, form));
}

QString WholeText(const QLineEdit* box)
{
    const QString whole = box->property(kWhole).toString();
    if (!whole.isEmpty() && box->text() == box->property(kShown).toString()) return whole;
    return box->text();
}
