/*
 * Shows a centred picture in a QLabel and paints a two-tone frame round the control. A new style,
 * picture or size leads to Redraw, which picks the picture and lays the frame out again;
 * paintEvent then only draws the stored lines. The label gets the mouse wherever it covers the
 * widget, so those events come in through eventFilter, which turns a move into style 1 and a left
 * release into Click.
 */
#include "controls/flatbutton.h"

#include "shell/twips.h"
#include "shell/ui/msgbox.h"
#include "shell/ui/sheetkit.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

// Keys are tried in sorted order, so of two that differ only in case, "Text" wins over "text".
QVariant BagValue(const QVariantMap& bag, const QString& key, const QVariant& fallback)
{
    for (auto it = bag.cbegin(); it != bag.cend(); ++it)
        if (it.key().compare(key, Qt::CaseInsensitive) == 0) return it.value();
    return fallback;
}

FlatButton::FlatButton(QWidget* parent) : QWidget(parent), m_img(new QLabel(this))
{
    m_img->setScaledContents(false);
    m_img->setMouseTracking(true);
    m_img->installEventFilter(this);
    setMouseTracking(true);
    m_lines[0].colour = Qt::white;
    m_lines[1].colour = QColor(0x80, 0x80, 0x80);
    m_lines[2].colour = Qt::white;
    m_lines[3].colour = QColor(0x80, 0x80, 0x80);
}

void FlatButton::setStyle(int style)
{
    // Mouse moves call this again and again; leaving early keeps Redraw from undoing the sunken
    // frame while a button is held.
    if (style == m_style) return;
    m_style = style;
    Redraw();
}

void FlatButton::setNormalPicture(const QPixmap& p)
{
    m_normal = p;
    emit PropertyChanged(QStringLiteral("NormalPicture"));
    Redraw();
}

void FlatButton::setHoverPicture(const QPixmap& p)
{
    m_hover = p;
    emit PropertyChanged(QStringLiteral("HoverPicture"));
    Redraw();
}

void FlatButton::ShowMsg(const QString& msg)
{
    MsgBoxEx(QStringLiteral("Show Msg :") + msg, QStringLiteral("平面按钮"), MsgKind::Information, this);
}

void FlatButton::ReadProperties(const QVariantMap& bag)
{
    setNormalPicture(BagValue(bag, QStringLiteral("NormalPicture")).value<QPixmap>());
    setHoverPicture(BagValue(bag, QStringLiteral("HoverPicture")).value<QPixmap>());
}

QVariantMap FlatButton::WriteProperties() const
{
    QVariantMap bag;
    // A null picture is left out; ReadProperties turns the missing key back into a null pixmap.
    if (!m_normal.isNull()) bag.insert(QStringLiteral("NormalPicture"), m_normal);
    if (!m_hover.isNull()) bag.insert(QStringLiteral("HoverPicture"), m_hover);
    return bag;
}

void FlatButton::Redraw()
{
    if (m_inRedraw) return;
    m_inRedraw = true;
    ++m_redraws;
    m_img->hide();
    for (Line& l : m_lines) l.visible = false;
    const QPixmap& pic = m_style != 0 ? m_hover : m_normal;
    m_img->setPixmap(pic);
    m_img->resize(pic.isNull() ? QSize(0, 0) : pic.deviceIndependentSize().toSize());
    m_img->move((width() - m_img->width()) / 2, (height() - m_img->height()) / 2);
    // With 15 twips to a pixel, a 25-pixel width gives 375 - 30 = 345, which is pixel 23, one
    // inside the last.
    const int w = int(std::lround(PxToTw(width()) - 30));
    const int h = int(std::lround(PxToTw(height()) - 30));
    m_lines[0].twips = QLine(0, 0, w, 0);
    m_lines[1].twips = QLine(0, h, w, h);
    m_lines[2].twips = QLine(0, 0, 0, h);
    m_lines[3].twips = QLine(w, 0, w, h);
    m_pressed = false;
    m_img->show();
    if (m_style == 1)
        for (Line& l : m_lines) l.visible = true;
    update();
    m_inRedraw = false;
}

void FlatButton::PressToggle()
{
    // Colours stay with their index while the end points trade places, so white goes to the bottom
    // and right; a second swap restores the raised look.
    std::swap(m_lines[0].twips, m_lines[1].twips);
    std::swap(m_lines[2].twips, m_lines[3].twips);
    update();
}

void FlatButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (const Line& l : m_lines) {
        if (!l.visible) continue;
        p.setPen(QPen(l.colour, 1));
        p.drawLine(Tw(l.twips.x1()), Tw(l.twips.y1()), Tw(l.twips.x2()), Tw(l.twips.y2()));
    }
}

void FlatButton::resizeEvent(QResizeEvent*) { Redraw(); }

void FlatButton::mouseMoveEvent(QMouseEvent*) { setStyle(1); }

bool FlatButton::eventFilter(QObject* watched, QEvent* e)
{
    if (watched != m_img) return QWidget::eventFilter(watched, e);
    switch (e->type()) {
    case QEvent::MouseMove: setStyle(1); break;
    case QEvent::MouseButtonPress:
        PressToggle();
        break;
    case QEvent::MouseButtonRelease: {
        // Swapped back before Click, because a handler may reach Redraw, which lays the lines out
        // raised; a swap after that would sink them.
        PressToggle();
        const auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() == Qt::LeftButton && m_img->rect().contains(me->position().toPoint())) emit Click();
        break;
    }
    default: break;
    }
    return QWidget::eventFilter(watched, e);
}
