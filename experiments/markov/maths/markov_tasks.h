#pragma once
// Experiment 5: the random column-stochastic exercises, the expected values
// read back from the page's captions, the marking, and the lab window's
// computations, as plain functions over texts.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace markov {

using Mat3 = std::array<std::array<double, 3>, 3>;  // [row][col]
using Vec3 = std::array<double, 3>;

constexpr int kDataLabels = 57;  // Labdata(0..56)
constexpr int kAnswerBoxes = 43; // Text1(0..42)

// One of 0, 0.01, ..., 0.99.
double HundredthDraw();
// A random 3x3 column-stochastic matrix: each column (a, b, 1 - a - b) with a + b <= 0.9.
Mat3 CreatMat();
// A random 2x2 column-stochastic matrix in the top left corner of pmat.
void CreatMat2(Mat3& pmat);

// The captions that generate leaves on the sheet: everything marking needs.
struct Exercise {
    QStringList labdata;  // Labdata(0..56)
    QString labjd[2];     // LabJD(0), LabJD(1): "1" or "0"
    QString label12;      // Label1(12): the exponent n of task 3
    QString label19;      // Label1(19): the index k of task 4
    Exercise();
};

// The task procedures in generating order, each writing only its captions.
void SetT1(Exercise& e);
void SetT2(Exercise& e);
void SetT3(Exercise& e);
void SetT4(Exercise& e);
void SetT5(Exercise& e);
void SetT6(Exercise& e);
void SetT7(Exercise& e);
Exercise Generate();

// Whether some power P^k, k <= 5, has every entry positive.
bool IsRegular(const Mat3& p);
// a to the power n: the identity for n <= 0; each step a * (the power so far).
Mat3 Power(const Mat3& a, int n);
// y = m * x, each entry summed x(0), x(1), x(2) in this order.
Vec3 Apply(const Mat3& m, const Vec3& x);

// The conclusions of task 3 that are accepted (after trimming blanks).
const QStringList& AcceptedConclusions();

struct Marks {
    int score = 0;
    std::array<int, 7> points{};          // tasks 1..7
    std::array<bool, kAnswerBoxes> green{};  // boxes of passed items
};

// Marks the typed texts of Text1(0..42) against the captions on the page.
Marks Mark(const QStringList& text1, const Exercise& page);

// ----- the lab window -----

// The exponent typed into a box or shown on the page: nullopt when it does not
// fit 16 bits.
std::optional<int> Exponent(const QString& text);

// P^n rounded to four decimals, halves away from zero; nullopt when an entry leaves the range of doubles.
std::optional<Mat3> LabPower(const Mat3& p, int n);
// x_n = P^n x0 in four-decimal form; nullopt when an entry is not finite.
std::optional<Vec3> LabState(const Mat3& p, const Vec3& x0, int n);

} // namespace markov
