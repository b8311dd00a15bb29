#pragma once
// Formula objects: small formulas drawn from a TeX-like markup.
//
// Markup:
//   plain text and digits; blanks are kept as thin spaces
//   x^{2}  x_{1}  x_{1}^{2}       super- and subscripts (one character needs no braces)
//   \frac{a}{b}                    a fraction with a bar
//   \alpha \beta \lambda \pi ...   Greek letters (lower and upper case by name)
//   \mat{a & b \\ c & d}           a matrix without delimiters
//   \pmat{...} \bmat{...}          in tall parentheses / square brackets
//   \vmat{...}                     between determinant bars
//   \left( ... \right)             tall delimiters around anything: ( ) [ ] | { }
//   \sqrt{x}  \cdot \times \ne \le \ge \to \infty \int \sum
#include <QFont>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QWidget>

class QPainter;

QSizeF FormulaSize(const QString& markup, const QFont& font);
// Paints with the formula's top-left corner at topLeft, in the painter's pen colour.
void PaintFormula(QPainter& p, const QPointF& topLeft, const QString& markup, const QFont& font);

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
