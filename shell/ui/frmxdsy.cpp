#include "shell/ui/frmxdsy.h"

#include "shell/maths/numbers.h"
#include "shell/session.h"
#include "shell/twips.h"
#include "shell/ui/artwork.h"
#include "shell/ui/forms.h"
#include "shell/ui/frmzhongxjj.h"
#include "shell/ui/sheetkit.h"

#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <algorithm>

namespace {

constexpr double kButtonWidthTw = 5875;
constexpr double kButtonHeightTw = 735;
constexpr double kColumnGapTw = 1000;

// The least window for a menu target that is not built in: the task-sheet
// shape (header bar, cover) at the screen's top left, one screen in size.
QWidget* buildStandIn(const QString& formName, const QString& caption)
{
    auto* w = new TaskSheet(formName, caption);
    w->setAttribute(Qt::WA_DeleteOnClose);
    SetWindowRectTw(w, 0, 0, ScreenWidthTw(), ScreenHeightTw());
    const int headerH = Tw(1095);
    w->Picture1->setGeometry(0, 0, w->width(), headerH);
    w->Picture2->setGeometry(0, headerH, w->width(), std::max(0, w->height() - headerH));
    w->Frame1->hide();
    w->VScroll1->hide();
    return w;
}

} // namespace

QWidget* OpenMenuWindow(const QString& formName, const QString& caption)
{
    if (IsFormRegistered(formName)) return ShowFormByName(formName);
    static QHash<QString, QPointer<QWidget>> standIns;
    QPointer<QWidget>& slot = standIns[formName];
    if (!slot) slot = buildStandIn(formName, caption);
    if (slot->isMinimized()) slot->showNormal();
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot.data();
}

QString Frmxdsy::TargetForm(int index)
{
    static const char* const names[kButtons] = {"Frmmj",        "Frmxier",     "Frmfangchengzu", "Frmbianhuan",
                                                "Frmmaerkefu",  "Frmtezhenzhi", "Frmshiyan77",    "frmqxxz",
                                                "Frmtj",        "timu10"};
    return index >= 0 && index < kButtons ? QString::fromLatin1(names[index]) : QString();
}

Frmxdsy::Frmxdsy(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Frmxdsy"));
    setWindowTitle(QStringLiteral("Lumidex"));
    setWindowIcon(WindowIcon());
    // A title bar with a close button only: no maximise, no minimise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_OpaquePaintEvent);

    for (int i = 0; i < kButtons; ++i) {
        auto* b = new QPushButton(this);
        SetControlName(b, QStringLiteral("Command1"), i);
        b->setToolTip(ExperimentTitle(i));
        // The face fills the button inside its border.
        const QSize face(Tw(kButtonWidthTw) - 4, Tw(kButtonHeightTw) - 4);
        b->setIcon(QIcon(ButtonFace(i, face)));
        b->setIconSize(face);
        b->setAutoDefault(false);
        b->setCursor(Qt::PointingHandCursor);
        SetGeometryTw(b, 0, MenuRowTopTw(i % 5), kButtonWidthTw, kButtonHeightTw);
        connect(b, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        Command1[i] = b;
    }

    // One sheet for the ten buttons, parsed once (the window's own look and
    // the label's have no rule in it).
    setStyleSheet(QStringLiteral(
        "QPushButton { background-color: rgb(224,224,224); border: 1px solid rgb(150,170,195);"
        " border-radius: 5px; padding: 0px; }"
        "QPushButton:hover { border: 1px solid rgb(242,196,92); }"
        "QPushButton:pressed { background-color: rgb(200,206,214); padding-top: 1px; }"));

    Label1 = new QLabel(this);
    SetControlName(Label1, QStringLiteral("Label1"));
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    Label1->setToolTip(QStringLiteral("Varnholt简介"));
    Label1->setCursor(Qt::PointingHandCursor);
    SetGeometryTw(Label1, 600, 120, 5895, 615);
    Label1->installEventFilter(this);

    // Form_Load.
    Reseed();
    StampStartTime();
    SetWindowRectTw(this, 10, 10, ScreenWidthTw(), ScreenHeightTw());
    // Two columns centred as a pair; on a screen too narrow for both the
    // first column starts at the left edge rather than off screen.
    const double left0 = std::max(0.0, (ScreenWidthTw() - 2 * kButtonWidthTw - kColumnGapTw) / 2);
    for (int i = 0; i < kButtons; ++i)
        MoveTw(Command1[i], left0 + (i / 5) * (kButtonWidthTw + kColumnGapTw), MenuRowTopTw(i % 5));
    // The artwork is begun now, on another thread, at the size just given:
    // the buttons and the window are built while it is painted, and the first
    // paint takes it (a paint at another size draws its own instead).
    m_pendingSize = size();
    m_pendingArt = StartMenuArtwork(m_pendingSize);
}

Frmxdsy::~Frmxdsy()
{
    // Nothing of the menu may still be painting while the program ends.
    if (m_pendingArt.valid()) m_pendingArt.wait();
}

void Frmxdsy::resizeEvent(QResizeEvent* e)
{
    update();
    QWidget::resizeEvent(e);
}

void Frmxdsy::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_art.size() != size()) {
        if (m_pendingArt.valid() && m_pendingSize == size()) m_art = QPixmap::fromImage(m_pendingArt.get());
        else m_art = MenuArtwork(size());
    }
    p.drawPixmap(0, 0, m_art);
}

bool Frmxdsy::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == Label1 && e->type() == QEvent::MouseButtonPress) return true;
    if (watched == Label1 && e->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() == Qt::LeftButton && Label1->rect().contains(me->position().toPoint())) {
            Label1_Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void Frmxdsy::Command1_Click(int index) { OpenMenuWindow(TargetForm(index), ExperimentTitle(index)); }

void Frmxdsy::Label1_Click() { ShowForm<Frmzhongxjj>(); }
