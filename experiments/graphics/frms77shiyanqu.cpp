#include "experiments/graphics/frms77shiyanqu.h"

#include "shell/maths/numbers.h"
#include "shell/twips.h"
#include "shell/ui/colours.h"
#include "shell/ui/entrycheck.h"
#include "shell/ui/forms.h"
#include "shell/ui/formula.h"
#include "shell/ui/numbershow.h"
#include "shell/ui/picturebox.h"
#include "shell/ui/brackets.h"
#include "shell/ui/sheetkit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

using namespace graphics;

namespace {

const QColor kClosed(190, 190, 190);

// The brackets of the two grids: three rows, grown or shrunk to reach just
// over the boxes; the matrix name keeps the text size.
const BracketStyle kBracket{.minScale = 0.75, .maxScale = 2.0, .reachPx = 8};

constexpr double kBoxW = 735;
constexpr double kBoxH = 375;
const double kRowTops[3] = {840, 1320, 1800};
// The transformation's boxes hold what the tasks type there, a turn's
// −0.7071 or a translation's −6.1421, whole: wider than the vertex boxes,
// with the same gap between them.
constexpr double kMatrixBoxW = 960;
constexpr double kMatrixPitch = kMatrixBoxW + 840 - kBoxW;
const double kMatrixLefts[3] = {3480, 3480 + kMatrixPitch, 3480 + 2 * kMatrixPitch};
const double kMatrixTops[3] = {2480, 2960, 3440};

} // namespace

Frms77shiyanqu::Frms77shiyanqu(QWidget* parent) : QWidget(parent)
{
    SetUpWindow(this, QStringLiteral("Frms77shiyanqu"), QStringLiteral("矩阵在计算机图形学中的应用实验区"),
                {.font = BoldPageFont()});

    Label1 = PlaceLabel(this, QStringLiteral("Label1"), -1, QStringLiteral("请先输入字母或图形的顶点数："), 480, 240);
    Label2 = PlaceLabel(this, QStringLiteral("Label2"), -1, QStringLiteral("，然后输入字母或图形顶点的齐次坐标矩阵："),
                        4920, 240);
    Label3 = PlaceLabel(this, QStringLiteral("Label3"), -1, QStringLiteral("变换矩阵"), 1440, 3000);

    auto box = [&](int i, double left, double top, double width = kBoxW) {
        QLineEdit* t = PlaceTextBox(this, QStringLiteral("Text1"), i, left, top, width, kBoxH);
        t->setFont(BoldPageFont());
        t->setAlignment(Qt::AlignCenter);
        SetBackColor(t, kBoxColor);
        // A closed box still shows its number legibly.
        QPalette tp = t->palette();
        tp.setColor(QPalette::Disabled, QPalette::Text, QColor(90, 90, 110));
        t->setPalette(tp);
        // The design text, so that clearing the boxes at load is a change.
        t->setText(QStringLiteral("Text1"));
        Text1[i] = t;
    };
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < kColumns; ++c) box(kColumns * r + c, 1320 + 840 * c, kRowTops[r]);
    box(36, 4080, 200);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) box(37 + 3 * i + j, kMatrixLefts[j], kMatrixTops[i], kMatrixBoxW);
    for (int i = 0; i < 46; ++i)
        connect(Text1[i], &QLineEdit::textChanged, this, [this, i] { Text1_Change(i); });

    // Brackets around the two grids, close to their boxes.
    Brackets << PlaceScaledBrackets(this, QStringLiteral("D"), 3, 1320, 1320 + 840 * 11 + kBoxW, kRowTops[0],
                                    kRowTops[2] + kBoxH, BoldPageFont(), kBracket);
    Brackets << PlaceScaledBrackets(this, QStringLiteral("T"), 3, kMatrixLefts[0], kMatrixLefts[2] + kMatrixBoxW,
                                    kMatrixTops[0], kMatrixTops[2] + kBoxH, BoldPageFont(), kBracket);

    auto button = [&](const QString& name, const QString& text, double top) {
        QPushButton* b = PlaceButton(this, name, -1, text, 7200, top, 1695, 495);
        b->setFont(BoldPageFont(14.25));
        SetBackColor(b, kPageColor);
        return b;
    };
    Command1 = button(QStringLiteral("Command1"), QStringLiteral("绘  图"), 2400);
    Command2 = button(QStringLiteral("Command2"), QStringLiteral("变  换"), 2880);
    Command3 = button(QStringLiteral("Command3"), QStringLiteral("还  原"), 3360);
    connect(Command1, &QPushButton::clicked, this, &Frms77shiyanqu::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Frms77shiyanqu::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Frms77shiyanqu::Command3_Click);

    Picture1 = PlacePicture(this, QStringLiteral("Picture1"), -1, 1320, 3960, 9500, 6000);
    Picture1->setBackColor(kBoxColor);

    // Form load.
    SetWindowRectTw(this, 40, 40, ScreenWidthTw() - 200, ScreenHeightTw() - 200);
    for (QLineEdit* t : Text1) t->setText(QString());
    setN();
    Picture1->setScale(-200, 4800, 9300, -200);
}

void Frms77shiyanqu::setN()
{
    // Each box written re-reads the matrix from the boxes, so the letter is
    // written from its own copy.
    const VertexMatrix letter = LetterN();
    m_v = letter;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < kColumns; ++c) Text1[kColumns * r + c]->setText(GeneralText(letter[r][c]));
    Text1[36]->setText(QStringLiteral("8"));
    for (int i = 37; i <= 45; ++i) Text1[i]->setText(QStringLiteral("0"));
    for (int i : {37, 41, 45}) Text1[i]->setText(QStringLiteral("1"));
    for (int i = 0; i < 36; ++i) Text1[i]->setEnabled(false);
}

void Frms77shiyanqu::readVertices()
{
    QStringList boxes;
    for (int i = 0; i < 36; ++i) boxes << WholeText(Text1[i]);
    m_v = ReadVertices(boxes);
}

void Frms77shiyanqu::Text1_Change(int index)
{
    if (index < 36) {
        // Every keystroke in a coordinate box replaces the matrix, transformed
        // or not, by the typed values.
        readVertices();
        return;
    }
    if (index != 36) return;  // the transform is read when it is applied
    // The clearing at load and the "8" of the letter N are not edits.
    if (++m_edits <= 2) return;
    const int firstClosed = FirstClosedColumn(Text1[36]->text());
    for (int i = 0; i < 36; ++i) {
        Text1[i]->setText(QString());
        Text1[i]->setEnabled(true);
        SetBackColor(Text1[i], kWhite);
    }
    Picture1->cls();
    for (int i = 37; i <= 45; ++i) Text1[i]->setText(QStringLiteral("0"));
    for (int i : {37, 41, 45}) Text1[i]->setText(QStringLiteral("1"));
    for (int c = firstClosed; c < kColumns; ++c)
        for (int r = 0; r < 3; ++r) {
            QLineEdit* t = Text1[kColumns * r + c];
            t->setEnabled(false);
            SetBackColor(t, kClosed);
        }
}

void Frms77shiyanqu::drawPolygon()
{
    // A count that is not one of 1..12 has no polygon to draw.
    const std::optional<int> n = DrawCount(Text1[36]->text());
    if (!n) return;
    // Worked out in units 1024 times larger (a power of two, nothing lost),
    // so vertices near the largest double still give edges that run off the
    // picture rather than vanish; each edge is clipped there first.
    constexpr double kReduce = 1024;
    const QList<QPointF> pts = Outline(m_v, *n, kReduce);
    // A line from a vertex to itself paints nothing by itself: it is a point.
    if (*n == 1) {
        Picture1->pset(pts[0].x() * kReduce, pts[0].y() * kReduce, kBlue);
        return;
    }
    const PictureBox* pb = Picture1;
    const QRectF view = QRectF(QPointF(pb->scaleLeft(), pb->scaleTop()),
                               QSizeF(pb->scaleWidth(), pb->scaleHeight())).normalized();
    const QRectF reduced(view.topLeft() / kReduce, view.size() / kReduce);
    for (qsizetype i = 0; i + 1 < pts.size(); ++i) {
        const auto seg = ClipSegment(pts[i], pts[i + 1], reduced);
        if (!seg) continue;
        const QPointF a = seg->first * kReduce, b = seg->second * kReduce;
        Picture1->line(a.x(), a.y(), b.x(), b.y(), kBlue);
    }
}

QList<QLineEdit*> Frms77shiyanqu::boxes(int first, int last) const
{
    QList<QLineEdit*> list;
    for (int i = first; i <= last; ++i) list << Text1[i];
    return list;
}

// An entry beyond a double stops draw, transform and restore with the
// program's message, before anything changes: the boxes stay as typed and
// the picture and the matrix as they were.
void Frms77shiyanqu::Command1_Click()
{
    if (RefuseTooLarge(boxes(0, 36), this)) return;
    Picture1->setDrawWidth(2);
    drawPolygon();
}

void Frms77shiyanqu::Command2_Click()
{
    if (RefuseTooLarge(boxes(0, 35) + boxes(37, 45), this)) return;
    QStringList texts;
    for (int i = 37; i <= 45; ++i) texts << WholeText(Text1[i]);
    const Transform t = ReadTransform(texts);
    const VertexMatrix product = Apply(t, m_v);
    // A product beyond a double could not be drawn or transformed again.
    if (RefuseOverflow(product, this)) return;
    m_t = t;
    m_v = product;
}

void Frms77shiyanqu::Command3_Click()
{
    if (RefuseTooLarge(boxes(0, 36), this)) return;
    Picture1->cls();
    readVertices();
    const VertexMatrix typed = m_v;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < kColumns; ++c) ShowNumber(Text1[kColumns * r + c], typed[r][c], NumberForm::General);
    drawPolygon();
}
