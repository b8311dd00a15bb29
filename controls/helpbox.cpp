/*
 * Lays out a framed panel of title, text and button, and switches it between full size and a title
 * strip. m_state steers the layout: UserControl_Resize moves the button in both states but refits
 * the text and frame only when expanded. FlatButton1_Click stores the full size before shrinking
 * and goes back to it later, so the order of state change and resize matters there. Mouse moves
 * over the panel or its text end the button's hover look, as the button doesn't do so itself.
 */
#include "controls/helpbox.h"

#include "shell/twips.h"
#include "shell/ui/colours.h"
#include "shell/ui/forms.h"
#include "shell/ui/sheetkit.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <cmath>

namespace {
// In twips; the button, which reaches from 120 down to 415, fits inside the 495-high strip.
constexpr double kCollapsedW = 1575, kCollapsedH = 495;
}  // namespace

HelpBox::HelpBox(QWidget* parent)
    : QWidget(parent), m_title(new QLabel(this)), m_text(new QLabel(this)), m_button(new FlatButton(this))
{
    SetControlName(m_title, QStringLiteral("lblTitle"));
    SetControlName(m_text, QStringLiteral("lblText"));
    SetControlName(m_button, QStringLiteral("FlatButton1"));
    setAutoFillBackground(true);
    SetBackColor(this, QColor(141, 188, 248));
    m_title->setFont(BoldPageFont());
    m_title->setAttribute(Qt::WA_TranslucentBackground);
    SetGeometryTw(m_title, 120, 120, 3975, 255);
    m_text->setFont(BoldPageFont());
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_text->setAutoFillBackground(true);
    SetBackColor(m_text, QColor(192, 255, 192));
    SetForeColor(m_text, kRed);
    SetGeometryTw(m_text, 120, 480, 4575, 2985);
    m_text->setMouseTracking(true);
    m_text->installEventFilter(this);
    setMouseTracking(true);
    SetGeometryTw(m_button, 4320, 120, 375, 295);
    m_button->setStyle(0);
    setPicture(QStringLiteral(":/content/controls/bitmap101.png"));
    connect(m_button, &FlatButton::Click, this, &HelpBox::FlatButton1_Click);
    setTitle(QStringLiteral("帮助"));
    resize(Tw(4815), Tw(3615));
}

QString HelpBox::Title() const { return m_title->text(); }
void HelpBox::setTitle(const QString& t)
{
    m_title->setText(t);
    emit PropertyChanged(QStringLiteral("Title"));
}
QString HelpBox::Text() const { return m_textValue; }
void HelpBox::setText(const QString& t)
{
    m_textValue = t;
    // A CR LF pair is one line break. A blank line between paragraphs is shown
    // as a narrower gap, so a few hints fit the designed box.
    QString shown = t;
    // Pairs go first, or one CR LF would turn into two breaks and split a paragraph.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList paragraphs;
    // Escaping comes before the break tags are put in, or they would be shown as text.
    for (const QString& p : shown.split(QStringLiteral("\n\n")))
        paragraphs << QStringLiteral("<p style=\"margin-top:0; margin-bottom:6px;\">%1</p>")
                          .arg(p.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")));
    m_text->setTextFormat(Qt::RichText);
    m_text->setText(paragraphs.join(QString()));
    emit PropertyChanged(QStringLiteral("Text"));
}

void HelpBox::ReadProperties(const QVariantMap& bag)
{
    setTitle(BagValue(bag, QStringLiteral("title"), QStringLiteral("帮助")).toString());
    setText(BagValue(bag, QStringLiteral("Text"), QString()).toString());
}

QVariantMap HelpBox::WriteProperties() const
{
    // The lower-case "text" is still found by ReadProperties, since BagValue ignores case. The
    // collapsed state and the expanded size aren't saved.
    return {{QStringLiteral("title"), Title()}, {QStringLiteral("text"), Text()}};
}

void HelpBox::setPicture(const QString& resource)
{
    const QPixmap p(resource);
    m_button->setNormalPicture(p);
    m_button->setHoverPicture(p);
}

void HelpBox::UserControl_Resize()
{
    const int W = int(std::lround(PxToTw(width()))), H = int(std::lround(PxToTw(height())));
    if (m_state != 0 && m_state != 1) return;
    // 100 twips stay free at the right: in the 1575-wide strip a 375-wide button starts at 1100.
    MoveTw(m_button, W - WidthTw(m_button) - 100, TopTw(m_button));
    if (m_state == 0) return;
    m_lines[1] = QLine(0, 0, W, 0);
    m_lines[2] = QLine(0, H, W, H);
    m_lines[3] = QLine(0, 0, 0, H);
    m_lines[4] = QLine(W, 0, W, H);
    // At 4815 by 3615 the text gets 4575 by 3035: 120 free on either side, 480 above and 100
    // below.
    SetGeometryTw(m_text, LeftTw(m_text), TopTw(m_text), W - 240, H - 580);
    update();
}

void HelpBox::resizeEvent(QResizeEvent*) { UserControl_Resize(); }

void HelpBox::FlatButton1_Click()
{
    if (m_state == 1) {
        // State 0 is set before the resize, so that the layout leaves the frame and text at their
        // expanded sizes.
        m_state = 0;
        m_expandedW = int(std::lround(PxToTw(width())));
        m_expandedH = int(std::lround(PxToTw(height())));
        resize(Tw(kCollapsedW), Tw(kCollapsedH));
        UserControl_Resize();  // a hidden control gets its resize event only when shown
        m_button->setStyle(0);
        setPicture(QStringLiteral(":/content/controls/bitmap102.png"));
    } else if (m_state == 0) {
        // Expanding with no saved size (Style set to 0 from outside) keeps the present one.
        if (m_expandedW > 0 && m_expandedH > 0) resize(Tw(m_expandedW), Tw(m_expandedH));
        // Still in state 0, this moves only the button; the call after the state change fits the
        // text and frame.
        UserControl_Resize();
        m_state = 1;
        UserControl_Resize();
        m_button->setStyle(0);
        setPicture(QStringLiteral(":/content/controls/bitmap101.png"));
    }
    emit StateChanged();
}

void HelpBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor colours[5] = {{}, Qt::white, QColor(0x40, 0x40, 0x40), Qt::white, QColor(0x40, 0x40, 0x40)};
    for (int i = 1; i <= 4; ++i) {
        p.setPen(QPen(colours[i], 1));
        // Lines kept from the expanded size are pulled in to the strip as well: at 15 twips to a
        // pixel, a right edge of 4815 is pixel 321, drawn at 104 in a 105-pixel strip.
        const QLine& l = m_lines[i];
        // A line on the far edge is drawn on the last pixel inside it.
        auto px = [](int tw, int limit) { return std::min(Tw(tw), limit - 1); };
        p.drawLine(px(l.x1(), width()), px(l.y1(), height()), px(l.x2(), width()), px(l.y2(), height()));
    }
}

void HelpBox::mouseMoveEvent(QMouseEvent*) { m_button->setStyle(0); }

bool HelpBox::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_text && e->type() == QEvent::MouseMove) m_button->setStyle(0);
    return QWidget::eventFilter(watched, e);
}
