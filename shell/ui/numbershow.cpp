#include "shell/ui/numbershow.h"

#include "shell/maths/exacttext.h"
#include "shell/maths/numbers.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVariant>
#include <cmath>
#include <functional>

namespace {

const QChar kEllipsis(0x2026);

const char* const kBaseFont = "numberShowFont";
const char* const kWhole = "numberShowWhole";
const char* const kShown = "numberShowText";

long long g_measured = 0;

// Every width the display takes goes through here, so the work of fitting
// a text can be counted (NumberMeasureCount).
double Advance(const QFont& f, const QString& s)
{
    ++g_measured;
    return QFontMetricsF(f).horizontalAdvance(s);
}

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

QString ExponentText(qint64 e)
{
    return QStringLiteral("E") + QChar(e < 0 ? u'-' : u'+') + QStringLiteral("%1").arg(std::abs(e), 2, 10, QChar(u'0'));
}

qsizetype FirstNonZero(const QString& digits)
{
    for (qsizetype i = 0; i < digits.size(); ++i)
        if (digits[i] != u'0') return i;
    return -1;
}

// The shortened forms of a number come in families; the k-th form of a
// family keeps k digits more than the first and is never narrower, so the
// longest that fits is found by bisection over k.
struct Family {
    qsizetype lo = 0, hi = -1;
    std::function<QString(qsizetype)> text;
};

// The fixed form with k fraction digits, the rest dropped visibly. Where the
// whole digits hold no significant digit, only forms that show one count.
Family FixedForms(const Parts& p)
{
    Family f;
    if (p.frac.isEmpty()) return f;
    const qsizetype first = FirstNonZero(p.frac);
    const bool zero = FirstNonZero(p.whole) < 0 && first < 0;
    f.lo = FirstNonZero(p.whole) >= 0 || zero ? 0 : first + 1;
    f.hi = p.frac.size() - 1;
    f.text = [&p](qsizetype k) {
        return p.lead + p.whole + (k > 0 ? QStringLiteral(".") + p.frac.left(k) : QString()) + kEllipsis + p.expo;
    };
    return f;
}

// The same number with its first significant digit before the point and
// the exponent to match: "1E-12", "1.234…E+19". The exact form is the whole
// value (no digit dropped, so no mark); the family's forms drop digits
// visibly.
struct ExponentForms {
    Family family;
    QString exact;
};

ExponentForms ExponentFormsOf(const Parts& p)
{
    ExponentForms out;
    const QString digits = p.whole + p.frac;
    const qsizetype first = FirstNonZero(digits);
    if (first < 0) {
        // Zero, however many digits it was written with.
        out.exact = p.lead + QStringLiteral("0");
        return out;
    }
    bool ok = true;
    const qint64 e0 = p.expo.isEmpty() ? 0 : p.expo.mid(1).toLongLong(&ok);
    const qint64 shift = qint64(p.whole.size()) - first - 1;
    // Already in that shape: the fixed forms are these.
    if (!ok || shift == 0 || std::abs(e0) > (qint64(1) << 53)) return out;
    QString rest = digits.mid(first + 1);
    qsizetype used = rest.size();
    while (used > 0 && rest[used - 1] == u'0') --used;
    rest.truncate(used);
    const QString lead = p.lead + digits[first];
    const QString expo = ExponentText(e0 + shift);
    out.exact = lead + (rest.isEmpty() ? QString() : QStringLiteral(".") + rest) + expo;
    out.family.lo = 0;
    out.family.hi = rest.size() - 1;
    out.family.text = [lead, rest, expo](qsizetype k) {
        return lead + (k > 0 ? QStringLiteral(".") + rest.left(k) : QString()) + kEllipsis + expo;
    };
    return out;
}

// The largest k whose form fits, or -1 when not even the first does.
qsizetype Longest(const Family& f, const std::function<bool(const QString&)>& fits)
{
    if (f.hi < f.lo || !fits(f.text(f.lo))) return -1;
    qsizetype lo = f.lo, hi = f.hi;  // form lo fits
    while (lo < hi) {
        const qsizetype mid = lo + (hi - lo + 1) / 2;
        if (fits(f.text(mid)))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

// prefix + the longest faithful form of the number + suffix that fits: the
// fixed form losing fraction digits, else the exponent form, whole or
// losing digits. With no room even for the shortest, the narrowest of
// those, rather than a number without its sign, first digit or exponent.
QString Shortened(const QString& prefix, const Parts& p, const QString& suffix, const QFont& font, double widthPx)
{
    auto fits = [&](const QString& t) { return Advance(font, prefix + t + suffix) <= widthPx; };
    const Family fixed = FixedForms(p);
    if (const qsizetype k = Longest(fixed, fits); k >= 0) return prefix + fixed.text(k) + suffix;
    const ExponentForms ex = ExponentFormsOf(p);
    if (!ex.exact.isEmpty() && fits(ex.exact)) return prefix + ex.exact + suffix;
    if (const qsizetype k = Longest(ex.family, fits); k >= 0) return prefix + ex.family.text(k) + suffix;
    // No room even for the shortest: the narrowest of the number itself
    // and the shortest form of each family.
    QStringList last{p.lead + p.whole + (p.frac.isEmpty() ? QString() : QStringLiteral(".") + p.frac) + p.expo};
    if (fixed.hi >= fixed.lo) last << fixed.text(fixed.lo);
    if (ex.family.hi >= ex.family.lo) last << ex.family.text(ex.family.lo);
    else if (!ex.exact.isEmpty()) last << ex.exact;
    QString narrowest;
    double least = 0;
    for (const QString& t : last) {
        const double w = Advance(font, t);
        if (narrowest.isEmpty() || w < least) {
            narrowest = t;
            least = w;
        }
    }
    return prefix + narrowest + suffix;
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

long long NumberMeasureCount() { return g_measured; }

NumberFit FitNumberText(const QString& prefix, const QString& number, const QString& suffix, const QFont& font,
                        double widthPx)
{
    NumberFit fit;
    const QString whole = prefix + number + suffix;
    const double base = font.pointSizeF() > 0 ? font.pointSizeF() : 12;
    const double floor = std::min(base, kNumberMinPointSize);
    const QFont small = Sized(font, floor);
    // Half points down to the smallest legible type, tried only when that
    // one takes the text: a long text is measured once.
    auto largestType = [&](const QString& text) {
        for (double pt = base; pt > floor + 1e-9; pt -= 0.5)
            if (Advance(Sized(font, pt), text) <= widthPx) return pt;
        return floor;
    };
    if (Advance(small, whole) <= widthPx) {
        fit.text = whole;
        fit.pointSize = largestType(whole);
        return fit;
    }
    fit.pointSize = floor;
    fit.elided = true;
    fit.toolTip = TrimBlanks(number);
    const Parts p = Split(number);
    const qsizetype bar = p.ok ? -1 : number.indexOf(u'/');
    const Parts num = bar > 0 ? Split(number.left(bar)) : Parts();
    const Parts den = bar > 0 ? Split(number.mid(bar + 1)) : Parts();
    if (p.ok) {
        fit.text = Shortened(prefix, p, suffix, small, widthPx);
    } else if (bar > 0 && num.ok && den.ok && den.lead.isEmpty()) {
        // A fraction keeps its bar: numerator and denominator are each whole
        // or shortened as a number, the numerator in at least half the room.
        const QString slash = QStringLiteral("/");
        const QString denText = number.mid(bar + 1);
        auto part = [&](const QString& pre, const Parts& q, const QString& text, const QString& post, double room) {
            return Advance(small, pre + text + post) <= room ? pre + text + post : Shortened(pre, q, post, small, room);
        };
        const double numRoom = std::max(widthPx / 2, widthPx - Advance(small, slash + denText + suffix));
        const QString numShown = part(prefix, num, number.left(bar), slash, numRoom);
        fit.text = numShown + part(QString(), den, denText, suffix, widthPx - Advance(small, numShown));
    }
    if (!fit.text.isEmpty()) {
        // The whole value written anew ("1E-12") is shown as large as fits.
        if (!fit.text.contains(kEllipsis) && Advance(small, fit.text) <= widthPx)
            fit.pointSize = largestType(fit.text);
        return fit;
    }
    // Not a number in general form (a typed text): cut at the end, visibly.
    ++g_measured;
    fit.text = QFontMetricsF(small).elidedText(whole, Qt::ElideRight, widthPx);
    if (fit.text.isEmpty()) fit.text = kEllipsis;
    fit.toolTip = whole.trimmed();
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

std::optional<QString> ExactNumberText(const std::optional<mpq_class>& value, NumberForm form)
{
    if (!value || BeyondDouble(*value)) return std::nullopt;
    switch (form) {
    case NumberForm::General:
        return ExactGeneralText(*value);
    case NumberForm::Signed:
        return ExactSignedText(*value);
    case NumberForm::SignedTrimmed:
        return TrimBlanks(ExactSignedText(*value));
    }
    return ExactGeneralText(*value);
}

void ShowExactNumber(QLabel* label, const std::optional<mpq_class>& value, NumberForm form, const QString& prefix,
                     const QString& suffix, double widthPx)
{
    if (const std::optional<QString> text = ExactNumberText(value, form))
        ShowNumberText(label, *text, prefix, suffix, widthPx);
    else
        ShowNumber(label, HUGE_VAL, form, prefix, suffix, widthPx);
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

void ShowExactNumber(QLineEdit* box, const std::optional<mpq_class>& value, NumberForm form)
{
    if (const std::optional<QString> text = ExactNumberText(value, form)) ShowNumberText(box, *text);
    else ShowNumber(box, HUGE_VAL, form);
}

QString WholeText(const QLineEdit* box)
{
    const QString whole = box->property(kWhole).toString();
    if (!whole.isEmpty() && box->text() == box->property(kShown).toString()) return whole;
    return box->text();
}
