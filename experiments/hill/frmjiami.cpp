/*
 * Shows the working for one letter as four lines of labels, from the key and letter typed on the
 * sheet. The constructor makes the labels and then calls refill, which fetches both texts through
 * sheetText, has ComputeStepLines work them out and sets the results between the fixed texts of
 * the design. The design also carries the sizes and box indices, so a derived window only supplies
 * data.
 */
#include "experiments/hill/frmjiami.h"

#include "experiments/hill/maths/hill_calc.h"
#include "shell/twips.h"
#include "shell/ui/forms.h"
#include "shell/ui/sheetkit.h"

#include <QLineEdit>

namespace {
QString sheetText(int index)
{
    // A box that is not found counts as empty text.
    auto* box = FormControl<QLineEdit>(QStringLiteral("Frmxier"), QStringLiteral("Text1"), index);
    return box ? box->text() : QString();
}
}

StepWindow::StepWindow(const StepWindowDesign& d, QWidget* parent) : QWidget(parent), m_design(d)
{
    const QFont font = BoldPageFont();
    SetUpWindow(this, d.formName, d.caption, {.font = font, .pageColour = false});
    for (int i = 0; i < 11; ++i) {
        Label1[i] = PlaceLabel(this, QStringLiteral("Label1"), i, QString(), 0, 0);
        Label1[i]->setFont(font);
    }
    refill();
}

void StepWindow::refill()
{
    const StepWindowDesign& d = m_design;
    const StepLines s = ComputeStepLines(sheetText(d.keyBox), sheetText(d.letterBox));
    // The design leaves slots 1, 3, 5, 6, 7 and 9 empty for the worked texts; the others keep
    // their fixed wording.
    std::array<QString, 11> texts = d.fixedTexts;
    texts[1] = s.key;
    texts[3] = s.letter;
    texts[5] = s.number;
    texts[6] = s.product;
    texts[7] = s.result;
    texts[9] = s.resultLetter;

    // Which labels make up each line; each line is laid out left to right.
    const std::array<std::pair<int, int>, 4> lines{{{0, 1}, {2, 5}, {6, 6}, {7, 10}}};
    double right = 0;
    for (int line = 0; line < 4; ++line) {
        double left = line == 3 ? 360 : 480;
        for (int i = lines[line].first; i <= lines[line].second; ++i) {
            QLabel* l = Label1[i];
            SetCaption(l, texts[i]);
            MoveTw(l, left, d.lineTopsTw[line]);
            // Read after SetCaption, because the next label has to start where the new text ends.
            left += WidthTw(l);
        }
        right = std::max(right, left);
    }
    // A long key typed on the sheet would run past the designed edge.
    const double width = std::max(d.clientWidthTw, right + 360);
    resize(Tw(width), Tw(d.clientHeightTw));
}

namespace {
StepWindowDesign EncipheringSteps()
{
    StepWindowDesign d;
    d.caption = QStringLiteral("加密过程");
    d.formName = QStringLiteral("Frmjiami");
    d.fixedTexts[0] = QStringLiteral("加密密钥 a = ");
    d.fixedTexts[2] = QStringLiteral("明文字母为");
    d.fixedTexts[4] = QStringLiteral("它对应的数字为");
    d.fixedTexts[8] = QStringLiteral("对应的字母为");
    d.fixedTexts[10] = QStringLiteral(",它即为密文字母。");
    d.lineTopsTw = {360, 840, 1320, 1800};
    d.clientWidthTw = 5220;
    d.clientHeightTw = 2310;
    d.keyBox = 1;
    d.letterBox = 12;
    return d;
}
}  // namespace

Frmjiami::Frmjiami(QWidget* parent) : StepWindow(EncipheringSteps(), parent) {}
