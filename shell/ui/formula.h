#pragma once
// Formula objects: small formulas drawn from a TeX-like markup.
//
// Markup:
//   plain text and digits; blanks are kept as thin spaces (dropped next to = + − and
//   the other operators, which bring their own spacing)
//   Latin letters are italic variables; digits, Chinese text and punctuation are upright
//   x^{2}  x_{1}  x_{1}^{2}       super- and subscripts (one character needs no braces)
//   \frac{a}{b}                    a fraction with a bar
//   \alpha \beta \lambda \pi ...   Greek letters (lower and upper case by name)
//   \mat{a & b \\ c & d}           a matrix without delimiters
//   \pmat{...} \bmat{...}          in tall parentheses / square brackets
//   \vmat{...}                     between determinant bars
//   \cases{x & x > 0 \\ 0 & x \le 0}   left-aligned rows behind a tall left brace
//   \left( ... \right)             tall delimiters around anything: ( ) [ ] | { } \{ \}
//                                  and "." for none, e.g. A = \left( \phantom{\mat{0\\0\\0}} \right.
//   \sqrt{x}  \cdot \times \pm \ne \le \ge \approx \equiv \in \to \infty \int \sum
//   \cdots \ldots \vdots \ddots    dots
//   \sin \cos \tan \ln \log \det \exp \max \min \lim \rank \mod   upright names
//   \text{...}                     upright text with ordinary blanks
//   \overline{x}  \vec{x}  \phantom{x}   a bar / an arrow over x; x's room left blank
//   \,  \;  \quad  \qquad          thin, thick, 1 em and 2 em spaces
//   \{ \} \% \& \_                 the literal characters
// Markup that does not parse (unbalanced braces, unknown commands) is shown as plain text.
// The size follows the font passed in (its point or pixel size).
#include <QFont>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QWidget>

class QPainter;

QSizeF FormulaSize(const QString& markup, const QFont& font);
// Paints with the formula's top-left corner at topLeft, in the painter's pen colour.
void PaintFormula(QPainter& p, const QPointF& topLeft, const QString& markup, const QFont& font);
// The distance from the top of the formula's box to the baseline of its main row,
// for lining a formula up with a label beside it.
double FormulaBaseline(const QString& markup, const QFont& font);
// False when the markup does not parse and is shown as plain text.
bool FormulaParses(const QString& markup);

// A formula object placed on a page: transparent, sized to its formula.
class FormulaView : public QWidget {
    Q_OBJECT
public:
    explicit FormulaView(const QString& markup = QString(), QWidget* parent = nullptr);
    void setFormula(const QString& markup);
    QString formula() const { return m_markup; }
    void setColor(const QColor& c);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* e) override;

private:
    QString m_markup;
    QColor m_color{Qt::black};
};
