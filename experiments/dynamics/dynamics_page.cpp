#include "experiments/dynamics/dynamics_page.h"

#include "shell/ui/formula.h"

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace dyn {

ReadingDoc::ReadingDoc(const QString& resource, int widthPx, const QFont& textFont, QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    QFile f(resource);
    const QString source = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();

    static const QRegularExpression formula(QStringLiteral("<formula>(.*?)</formula>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    int y = 0;
    QStringList text;
    auto addText = [&](const QString& piece) {
        if (piece.trimmed().isEmpty()) return;
        auto* label = new QLabel(this);
        label->setFont(textFont);
        label->setTextFormat(Qt::RichText);
        label->setWordWrap(true);
        label->setText(piece.trimmed());
        label->setAttribute(Qt::WA_TranslucentBackground);
        const int h = label->heightForWidth(widthPx);
        label->setGeometry(0, y, widthPx, h);
        y += h;
        QTextDocument doc;
        doc.setHtml(piece);
        text << doc.toPlainText().trimmed();
    };
    qsizetype at = 0;
    for (auto it = formula.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        addText(source.mid(at, m.capturedStart() - at));
        auto* view = new FormulaView(QString(), this);
        view->setFont(textFont);
        view->setFormula(m.captured(1).trimmed());
        y += 4;
        view->move(std::max(0, (widthPx - view->width()) / 2), y);
        y += view->height() + 4;
        text << m.captured(1).trimmed();
        at = m.capturedEnd();
    }
    addText(source.mid(at));
    m_height = y;
    m_text = text.join(u'\n');
    resize(widthPx, y);
}

namespace {
QString Room(int rows)
{
    QStringList cells;
    for (int i = 0; i < rows; ++i) cells << QStringLiteral("0");
    return QStringLiteral("\\phantom{\\mat{%1}}").arg(cells.join(QStringLiteral(" \\\\ ")));
}
}  // namespace

Fragment::Fragment(const QString& markup, int rows, int heightPx, const QFont& font, QWidget* parent)
    : QWidget(parent), m_font(font)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const bool framed = markup.contains(QStringLiteral("\\room"));
    m_markup = QString(markup).replace(QStringLiteral("\\room"), Room(std::max(rows, 1)));
    if (framed && heightPx > 0) {
        // The brackets must reach over the framed rows, whose spacing the page
        // fixes: the fragment's size follows that height.
        const QSizeF natural = FormulaSize(m_markup, m_font);
        if (natural.height() > 0) {
            const double factor = std::clamp(heightPx / natural.height(), 0.6, 2.0);
            m_font.setPointSizeF(m_font.pointSizeF() * factor);
        }
    }
    const double room = framed ? FormulaSize(Room(std::max(rows, 1)), m_font).width() : 0;
    const QString trimmed = m_markup.trimmed();
    const QString opener = QStringLiteral("\\left. ") + Room(std::max(rows, 1));
    m_cutLeft = trimmed.startsWith(opener) ? room : 0;
    const double cutRight = trimmed.endsWith(Room(std::max(rows, 1)) + QStringLiteral(" \\right.")) ? room : 0;
    const QSizeF s = FormulaSize(m_markup, m_font);
    resize(std::max(1, int(std::ceil(s.width() - m_cutLeft - cutRight)) + 1), int(std::ceil(s.height())) + 1);
}

void Fragment::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    PaintFormula(p, QPointF(-m_cutLeft, 0), m_markup, m_font);
}

}  // namespace dyn
