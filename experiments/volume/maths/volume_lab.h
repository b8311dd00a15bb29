#pragma once
// The parallelepiped lab's data without any widget: the matrices D, D1, D2,
// their vertex sets, the column step and the calculator's determinant.
#include "experiments/volume/maths/volume_tasks.h"

#include <QString>
#include <optional>

namespace volume {

using Mat3 = std::array<std::array<double, 3>, 3>;  // [row][column]

struct LabData {
    Mat3 MatD{}, MatD1{}, MatD2{};
    Pts<8> VtxD{}, VtxD1{}, VtxD2{};
    int ColStep = 0;  // 1: D -> D1, 2: D1 -> D2
};
// The one copy, shared by the lab window and its dialog.
LabData& Lab();

// The parallelepiped spanned by the columns of m from the origin.
void MtoV(const Mat3& m, Pts<8>& v);

// Column i plus k times column j, as typed in the dialog's three boxes.
enum class ColumnOutcome {
    Ignored,       // a column outside 1..3: nothing happens
    EqualColumns,  // i = j: the dialog says so and stays open
    TooLarge,      // a multiplier beyond single precision: the dialog says so and stays open
    Done,          // applied (or ColStep names no pair): the dialog closes
};
struct ColumnResult {
    ColumnOutcome outcome = ColumnOutcome::Ignored;
    int target = 0;  // 1: MatD1 was written, 2: MatD2, 0: nothing
};
ColumnResult ApplyColumnStep(LabData& lab, const QString& iText, const QString& kText, const QString& jText);

// The calculator: a(r, c) by the rule of Sarrus, products summed in its order.
// A product beyond or below the doubles' range on the way neither overflows
// nor vanishes: only a determinant no double holds does.
double Sarrus(const Mat3& a);
// The strict reading of a calculator entry: surrounding blanks allowed, the
// rest must be one number that fits a double.
std::optional<double> StrictNumber(const QString& text);

}  // namespace volume
