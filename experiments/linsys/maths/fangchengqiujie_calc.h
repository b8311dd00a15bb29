#pragma once
// What the row-reduction calculator computes, apart from its window: the
// typed 6 x 8 grid in, the reduced grid or the first refused cell out.
#include <QString>
#include <QStringList>
#include <optional>

namespace linsys {

constexpr int kCalcRows = 6;
constexpr int kCalcCols = 8;

struct CalcOutcome {
    // The 48 reduced cells row by row (index (i-1)*8 + j-1), when all were valid.
    std::optional<QStringList> cells;
    // Otherwise the first refused cell, 1-based, and what to tell the student.
    int row = 0;
    int col = 0;
    QString message;
};

// typed: the 48 boxes row by row, exactly as typed. Empty boxes are 0.
CalcOutcome ReduceCalculatorGrid(const QStringList& typed);

// The message for a cell that is no integer, fraction or finite decimal.
QString RefusedCellMessage(int row, int col, const QString& typed);

} // namespace linsys
