#pragma once
// The parallelepiped lab's data without any widget: the matrices D, D1, D2,
// their vertex sets, the column step and the calculator's determinant.
#include "experiments/volume/maths/volume_tasks.h"

#include <QString>
#include <gmpxx.h>
#include <optional>

namespace volume {

using Mat3 = std::array<std::array<double, 3>, 3>;  // [row][column]
// D, D1 and D2 are held exactly, as typed and as the column steps make them,
// so that each step and each label works on the values the labels show,
// not on their nearest doubles.
using ExactMat3 = std::array<std::array<mpq_class, 3>, 3>;
// The nearest doubles, for drawing.
Mat3 Nearest(const ExactMat3& m);

struct LabData {
    ExactMat3 MatD{}, MatD1{}, MatD2{};
    Pts<8> VtxD{}, VtxD1{}, VtxD2{};
    int ColStep = 0;  // 1: D -> D1, 2: D1 -> D2
};
// The one copy, shared by the lab window and its dialog.
LabData& Lab();

// The parallelepiped spanned by the columns of m from the origin.
void MtoV(const Mat3& m, Pts<8>& v);

// Column i plus k times column j, as typed in the dialog's three boxes, k
// at its exact value.
enum class ColumnOutcome {
    Ignored,       // a column outside 1..3: nothing happens
    EqualColumns,  // i = j: the dialog says so and stays open
    TooLarge,      // a multiplier, or an entry of the result, beyond a double: the dialog says so and stays open
    Done,          // applied (or ColStep names no pair): the dialog closes
};
struct ColumnResult {
    ColumnOutcome outcome = ColumnOutcome::Ignored;
    int target = 0;  // 1: MatD1 was written, 2: MatD2, 0: nothing
};
ColumnResult ApplyColumnStep(LabData& lab, const QString& iText, const QString& kText, const QString& jText);

// The calculator: a(r, c) by the rule of Sarrus, exactly.
mpq_class Sarrus(const ExactMat3& a);
// What the calculator makes of an entry: one number, at its exact value (a
// decimal is the fraction it writes, "1/3" a third); an empty box or any
// other text is no entry; a number beyond a double is too large.
struct CalculatorEntry {
    enum Fault { None, NoNumber, TooLarge } fault = None;
    mpq_class value;
};
CalculatorEntry ReadCalculatorEntry(const QString& text);

}  // namespace volume
