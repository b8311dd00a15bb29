#include "experiments/dynamics/frms5jisuanqi.h"

#include "experiments/dynamics/maths/dynamics_lab.h"
#include "experiments/dynamics/dynamics_page.h"
#include "shell/maths/numbers.h"
#include "shell/twips.h"
#include "shell/ui/colours.h"
#include "shell/ui/enterkeys.h"
#include "shell/ui/entrycheck.h"
#include "shell/ui/forms.h"
#include "shell/ui/numbershow.h"
#include "shell/ui/sheetkit.h"

#include <QFontMetricsF>
#include <algorithm>


using namespace dyn;

namespace {

// An eigenvalue, a complex pair or a vector component: whole when it fits
// (in smaller type if need be), else shortened visibly with the whole text as
// the tool tip; an overflow names its cause.
void ShowResult(QLabel* label, const QString& text, double widthPx = -1)
{
    ShowNumberText(label, text, QString(), QString(), widthPx);
    if (label->toolTip().isEmpty() && text.contains(OverflowText())) label->setToolTip(OverflowCause());
    // A complex pair cut at its end would lose the imaginary part, or its
    // exponent: each part is shortened on its own, in the type the label was
    // left in, and the whole pair stays the tool tip.
    const QStringList parts = text.startsWith(u'(') && text.endsWith(u')') && label->text() != text
                                  ? text.mid(1, text.size() - 2).split(u',')
                                  : QStringList();
    if (parts.size() != 2) return;
    const QFont font = label->font();
    const QFontMetricsF fm(font);
    const double room = widthPx >= 0 ? widthPx : label->contentsRect().width() - 2 * label->margin() - 1;
    const double reRoom = std::max(room / 2, room - fm.horizontalAdvance(parts[1] + QStringLiteral(")")));
    const NumberFit re = FitNumberText(QStringLiteral("("), parts[0], QStringLiteral(","), font, reRoom);
    const NumberFit im =
        FitNumberText(QString(), parts[1], QStringLiteral(")"), font, room - fm.horizontalAdvance(re.text));
    label->setText(re.text + im.text);
}

// A transparent group that carries the fragments of one formula frame, so
// the frame is shown and hidden as one object.
QWidget* Group(QWidget* parent, const QString& name)
{
    auto* g = new QWidget(parent);
    SetControlName(g, name);
    g->setAttribute(Qt::WA_TranslucentBackground);
    g->setAttribute(Qt::WA_TransparentForMouseEvents);
    g->setGeometry(parent->rect());
    return g;
}

}  // namespace

Frms5jisuanqi::Frms5jisuanqi(QWidget* parent) : QWidget(parent)
{
    SetUpWindow(this, QStringLiteral("Frms5jisuanqi"), QStringLiteral("计算器"));
    // The window keeps its designed size.
    setFixedSize(Tw(8400), Tw(3960));

    const QFont bold = BoldPageFont();
    const QFont text = PageFont();

    OLE2 = Group(this, QStringLiteral("OLE2"));
    const double places[4][2] = {{1200, 360}, {2400, 360}, {1200, 840}, {2400, 840}};
    for (int i = 0; i < 4; ++i) {
        Text1[i] = PlaceTextBox(this, QStringLiteral("Text1"), i, places[i][0], places[i][1], 1095, 375);
        Text1[i]->setFont(bold);
        Text1[i]->setAlignment(Qt::AlignCenter);
        SetBackColor(Text1[i], kBoxColor);
        connect(Text1[i], &QLineEdit::textChanged, this, &Frms5jisuanqi::clearResults);
    }
    new EnterKeys(Boxes(Text1), InOrder(true), {}, this);
    const double gridTop = 360, gridH = 840 + 375 - 360;
    CentreOn(Bracket(QStringLiteral("A ="), true, 2, Tw(gridH), text, OLE2), Tw(1200) - 4, true,
             gridTop, gridH);
    CentreOn(Bracket(QString(), false, 2, Tw(gridH), text, OLE2), Tw(3495) + 4, false,
             gridTop, gridH);

    Command3 = PlaceButton(this, QStringLiteral("Command3"), -1, QStringLiteral("计算特征值和特征向量"), 4320, 540,
                           3600, 495);
    connect(Command3, &QPushButton::clicked, this, &Frms5jisuanqi::Command3_Click);

    // Results: the eigenvalue row and the eigenvector row.
    auto label = [&](int i, double left, double top, double width, double height = 375) {
        Label1[i] = PlaceLabel(this, QStringLiteral("Label1"), i, QString(), left, top, width, height);
        Label1[i]->setFont(bold);
        Label1[i]->setWordWrap(false);
        Label1[i]->setAlignment(Qt::AlignCenter);
        return Label1[i];
    };
    label(0, 240, 1680, 1200)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label(3, 240, 2760, 1200)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    OLE1 = Group(this, QStringLiteral("OLE1"));
    CentreOn(new Fragment(QStringLiteral("\\lambda_{1} ="), text, OLE1), Tw(2040), true, 1680, 375);
    auto* lambda2 = new Fragment(QStringLiteral("\\lambda_{2} ="), text, OLE1);
    CentreOn(lambda2, Tw(5040), true, 1680, 375);
    label(1, 2100, 1680, 2400)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The first eigenvalue's label reaches under the second's sign.
    m_lambda1Room = lambda2->x() - Label1[1]->x() - Tw(60);
    label(2, 5100, 1680, 2400)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    OLE3 = Group(this, QStringLiteral("OLE3"));
    // v2's frame on its own, for a matrix with a single eigenvector.
    m_v2Frame = Group(OLE3, QStringLiteral("v2Frame"));
    const double vTop = 2520, vH = 2 * 375;
    auto column = [&](const QString& name, double left, QWidget* frame) {
        CentreOn(Bracket(name + QStringLiteral(" ="), true, 2, Tw(vH), text, frame),
                 Tw(left) - 4, true, vTop, vH);
        CentreOn(Bracket(QString(), false, 2, Tw(vH), text, frame), Tw(left + 1095) + 4,
                 false, vTop, vH);
    };
    column(QStringLiteral("v_{1}"), 2640, OLE3);
    column(QStringLiteral("v_{2}"), 5640, m_v2Frame);
    label(4, 2640, 2520, 1095);
    label(5, 2640, 2895, 1095);
    label(6, 5640, 2520, 1095);
    label(7, 5640, 2895, 1095);

    for (QLineEdit* t : Text1) t->clear();
    clearResults();
}

void Frms5jisuanqi::clearResults()
{
    for (QLabel* l : Label1) {
        l->clear();
        l->setToolTip(QString());
    }
    OLE1->hide();
    OLE3->hide();
}

void Frms5jisuanqi::Command3_Click()
{
    if (RefuseTooLarge(Boxes(Text1), this)) return;
    const CalcResult r =
        Calculate(ReadTypedMatrix({Text1[0]->text(), Text1[1]->text(), Text1[2]->text(), Text1[3]->text()}));
    Label1[0]->setText(QStringLiteral("特征值"));
    ShowResult(Label1[1], r.lambda1, m_lambda1Room);
    ShowResult(Label1[2], r.lambda2);
    OLE1->show();
    if (r.real) {
        Label1[3]->setText(QStringLiteral("特征值向量"));
        for (int i = 0; i < 4; ++i) ShowResult(Label1[4 + i], r.vectors[i]);
        m_v2Frame->setVisible(!r.oneVector);
        OLE3->show();
    } else {
        Label1[3]->clear();
        for (int i = 4; i < 8; ++i) Label1[i]->clear();
        OLE3->hide();
    }
}
