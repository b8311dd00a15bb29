#pragma once
// How a computed number goes into a label or a text box, the same way in
// every window: a value that is not a finite number shows the overflow word
// with its cause as the tool tip; any other value shows whole if it fits the
// control, else in smaller type down to a legible size, else shortened with
// the whole value as the tool tip: fraction digits dropped visibly ("…"), or,
// where the whole digits are too many or the fixed form would show no
// significant digit, the exponent form ("1E-12", "1.234…E+19"). The sign,
// the first significant digits and the exponent are never cut. A fraction
// keeps its bar, its numerator and denominator each shortened so. Finding
// the form takes a number of width measurements that grows with the
// logarithm of the text's length, so any text a box holds shows at once.
#include <QFont>
#include <QString>
#include <gmpxx.h>
#include <optional>

class QLabel;
class QLineEdit;

// Smallest type a fitted number is shown in.
constexpr double kNumberMinPointSize = 7;

// Which conversion writes the number.
enum class NumberForm {
    General,        // GeneralText: "-0.5", "3"
    Signed,         // SignedText: " .5", "-.25"
    SignedTrimmed,  // SignedText without its blank: ".5"
};
QString NumberText(double value, NumberForm form);

// The tool tip of an overflow when the caller names no cause.
QString OverflowCause();

// What a control shows for prefix + number + suffix in widthPx pixels.
struct NumberFit {
    QString text;          // the text shown
    QString toolTip;       // the whole number when it is shortened, else empty
    double pointSize = 0;  // the type size it is shown in
    bool elided = false;
};
NumberFit FitNumberText(const QString& prefix, const QString& number, const QString& suffix, const QFont& font,
                        double widthPx);

// Test seam: how many text widths the display has measured since the
// program started. A test reads it before and after a call to see how the
// work grows with the length of the text.
long long NumberMeasureCount();

// Labels: widthPx < 0 uses the label's own width (for a label that sizes
// itself to its text the caller gives the room it has).
void ShowNumber(QLabel* label, double value, NumberForm form, const QString& prefix = {},
                const QString& suffix = {}, double widthPx = -1, const QString& cause = {});
void ShowNumberText(QLabel* label, const QString& number, const QString& prefix = {}, const QString& suffix = {},
                    double widthPx = -1);

// The text an exact result (shell/maths/exacttext) shows in the form, or
// nullopt where it overflows: nullopt, or a value beyond the largest double.
std::optional<QString> ExactNumberText(const std::optional<mpq_class>& value, NumberForm form);
// An exact result in the same way as a double: where it overflows, the
// overflow word.
void ShowExactNumber(QLabel* label, const std::optional<mpq_class>& value, NumberForm form,
                     const QString& prefix = {}, const QString& suffix = {}, double widthPx = -1);

// Text boxes. A shortened box keeps the whole number for WholeText, so a
// value carried on from it loses no digits; typing in the box drops it.
void ShowNumber(QLineEdit* box, double value, NumberForm form, const QString& cause = {});
void ShowNumberText(QLineEdit* box, const QString& number);
void ShowExactNumber(QLineEdit* box, const std::optional<mpq_class>& value, NumberForm form);
// The whole text of a box: the number it was given when it shows it
// shortened, else its text.
QString WholeText(const QLineEdit* box);
// The room a box gives its text, in pixels.
double TextRoom(const QLineEdit* box);
