/*
 * Parses the typed grid cell by cell into exact fractions and stops at the first one refused, so
 * RowReduce only ever sees a complete matrix.
 */
#include "experiments/linsys/maths/fangchengqiujie_calc.h"

#include "shell/maths/fraction.h"
#include "shell/maths/rowreduce.h"

namespace linsys {

QString RefusedCellMessage(int row, int col, const QString& typed)
{
    // A pasted page of text would make the box as wide as the screen.
    constexpr qsizetype kShown = 24;
    QString shown = typed.trimmed();
    if (shown.size() > kShown) shown = shown.left(kShown) + QStringLiteral("…");
    // The typed text is put in last, so that a "%2" within it is not taken for a place marker by a
    // later arg().
    return QStringLiteral("第%1行第%2列的“%3”不是有效的数，请输入整数、分数（分母不能为0）或有限小数！")
        .arg(row)
        .arg(col)
        .arg(shown);
}

CalcOutcome ReduceCalculatorGrid(const QStringList& typed)
{
    CalcOutcome out;
    FracMatrix m(kCalcRows, kCalcCols);
    for (int i = 1; i <= kCalcRows; ++i) {
        for (int j = 1; j <= kCalcCols; ++j) {
            const qsizetype k = (i - 1) * kCalcCols + (j - 1);
            // A list that is too short reads as empty boxes at its end.
            const QString text = k < typed.size() ? typed[k] : QString();
            std::optional<QString> cell = ParseFractionCell(text);
            if (!cell) {
                out.row = i;
                out.col = j;
                out.message = RefusedCellMessage(i, j, text);
                return out;
            }
            m(i, j) = *cell;
        }
    }
    RowReduce(m, kCalcRows, kCalcCols);
    QStringList cells;
    for (int i = 1; i <= kCalcRows; ++i)
        for (int j = 1; j <= kCalcCols; ++j) cells << m(i, j);
    // Set only on success; callers tell a refusal by its absence.
    out.cells = cells;
    return out;
}

} // namespace linsys
