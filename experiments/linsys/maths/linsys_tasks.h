#pragma once
// Experiment 3: the traffic data, the reference system and the marking, as
// plain functions over the texts of the sheet's boxes.
#include <QString>
#include <QStringList>
#include <array>
#include <gmpxx.h>
#include <optional>
#include <vector>

namespace linsys {

constexpr int kRows = 6;
constexpr int kCols = 8;
using TextMatrix = std::array<std::array<QString, kCols>, kRows>;  // [row][col], 0-based
using Flows = std::array<int, 9>;

// Accepted wordings: 0..16 the reason in question (2), 17..22 the remedy.
const QStringList& Phrases();

// Nine recorded flows 100, 150, ..., 550, each drawn on its own.
Flows GenerateFlows();
// The reference augmented matrix from the red boxes' texts T0..T8.
TextMatrix BuildReference(const QStringList& text3);
// The value of red box k (T0..T8), read whole: an empty box is 0, a text
// that is no number ("2 00", "200abc") nullopt.
std::optional<double> RedFlow(const QStringList& text3, int k);
// Whether every red box holds a number (or is empty).
bool RedFlowsRead(const QStringList& text3);
// Column 8 of the reference from the red boxes as they stand.
void ApplyLastColumn(TextMatrix& ref, const QStringList& text3);
// How many red boxes differ in value from the generated flows; an empty box
// or one that is no number counts as changed.
int CountChangedFlows(const QStringList& text3, const Flows& flow0);
// Whether the recorded flows balance the network as a whole.
bool FlowsConsistent(const QStringList& text3);

// An existence box of task 1 (1 a mix exists, 0 none): a number, or the
// words 存在 and 不存在 (blanks around them allowed) as 1 and 0; an empty
// box is 0, any other text nullopt.
std::optional<double> ExistenceValue(const QString& text);

// Reduces a matrix of typed cells to reduced row echelon form, in place, as
// canonical fraction texts. False (matrix untouched) when a cell is not a
// number the row reduction accepts.
bool ReduceCells(TextMatrix& m);
// Reduces a matrix whose cells are read as fraction texts, whatever they
// hold (a non-number reads as 0): for the program's own reference.
void ReduceAsRead(TextMatrix& m);

// The texts of every scored box at submit time.
struct Answers {
    QStringList text1;  // Text1(0..9)
    QStringList text2;  // Text2(0..7); index 0 unused
    QStringList text3;  // Text3(0..8)
    QStringList text4;  // Text4(0..68)
};

struct Marks {
    int score = 0;
    std::array<bool, 10> green1{};  // Text1 boxes that passed
    std::array<bool, 10> white1{};  // Text1 boxes painted white (question 2's amounts)
    bool balance = false;           // Text2(1..7)
    bool matrix = false;            // Text4(0..47)
    bool basis = false;             // Text4(48..61)
    bool particular = false;        // Text4(62..68)
    TextMatrix reducedReference;    // the reference after reduction (as the sheet keeps it)
};

Marks Mark(const Answers& a, const TextMatrix& reference);

// The reference system (A | b) read exactly, each cell as the row reduction
// reads it.
using ExactSystem = std::array<std::array<mpq_class, kCols>, kRows>;
ExactSystem ReadSystem(const TextMatrix& reference);

// The general solution's two items on their own, against the reference
// system as built (not reduced). Every typed entry is read exactly; an entry
// that is no number fails its item.
// The basis: the two vectors (Text4(48..54), Text4(55..61)) both solve the
// homogeneous system and are linearly independent, in either order, at any
// scale.
bool BasisPasses(const QStringList& text4, const ExactSystem& system);
// The particular solution (Text4(62..68)) solves the system.
bool ParticularPasses(const QStringList& text4, const ExactSystem& system);

} // namespace linsys
