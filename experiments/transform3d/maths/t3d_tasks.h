#pragma once
// Experiment 10's exercises without any window: the random elementary
// matrices, generation and marking of the six tasks.
#include <QString>
#include <array>
#include <optional>

namespace t3d {

// A 3×3 matrix, entry 3r + c holding row r, column c.
using Mat3 = std::array<double, 9>;
Mat3 Identity();
Mat3 Zero();
Mat3 Multiply(const Mat3& left, const Mat3& right);  // left · right
using Captions = std::array<QString, 9>;
using Texts = std::array<QString, 9>;

// The random elementary matrices. Each draws afresh (after a reseed).
int porm();       // 1 or -1
Mat3 shensuo();   // stretch diag(a, b, c): a, b in 1..3, c in 2..4
Mat3 duichen();   // reflection: diagonal ±1, never the identity
Mat3 jianqie();   // shear: identity plus two entries in one row, each ±1..±3
// A random elementary matrix of one of the three kinds. At most one
// reflection between two resets of mirrorUsed; kind receives 0 reflection,
// 1 stretch, 2 shear.
Mat3 matrix(bool& mirrorUsed, int* kind = nullptr);

// ---- Task 1: a box to a cube by a stretch.
struct Task1 {
    Captions label2;  // the diagonal data matrix D
    QString label3;   // the cube's edge L
};
Task1 GenerateTask1();
// Tasks 1 to 4 pass when every box is its expected entry: each box read as
// one number (a decimal or a fraction, an empty box 0) at its nearest double;
// a box that is no number ("8/9/2", "1abc") fails.
bool MarkTask1(const Captions& label2, const QString& label3, const Texts& text1);

// ---- Task 2: reflection in a coordinate plane ("XOY", "XOZ", "YOZ").
QString GenerateTask2();
bool MarkTask2(const QString& label4, const Texts& text2);

// ---- Task 3: the inverse of a shear.
Captions GenerateTask3();
bool MarkTask3(const Captions& label5, const Texts& text3);

// ---- Task 4: the quarter turn of a coloured face onto an axis.
struct Task4 {
    QString label6;  // "红", "蓝", "绿"
    QString label7;  // "X", "Y", "Z"
};
Task4 GenerateTask4();
Mat3 ExpectedTask4(const QString& label6, const QString& label7);
bool MarkTask4(const QString& label6, const QString& label7, const Texts& text4);

// ---- Task 5: kind of image and the image plane of a singular matrix.
struct Task5 {
    QString label8;   // "原点", "直线", "平面"
    Captions label9;  // the singular matrix
    double k1 = 0, k2 = 0;
    int row = 1;      // 1, 2, 3: position of the combined row
};
Task5 GenerateTask5();
// The rank typed for the shown kind of image, by its value: for "平面" the
// texts "2", " 2", "2.0", "２" and "4/2" pass; an empty box fails.
bool MarkTask5Kind(const QString& label8, const QString& text5);
// The normal of the image plane (coefficients of X, Y, Z).
std::array<double, 3> PlaneNormal(double k1, double k2, int row);
// The typed coefficients pass when they are proportional to the normal and
// not all 0, exactly, each read as the number it spells ("1", "-0.6", "0.2"
// or "1", "-1/4", "1/4"). An empty box or text that is no number fails.
bool MarkTask5Plane(double k1, double k2, int row, const QString& text6, const QString& text7,
                    const QString& text8);

// ---- Task 6: a product of elementary matrices and its decomposition.
struct Task6 {
    int count = 2;  // the draw 2, 3 or 4
    std::array<Mat3, 3> factors{};
    Captions label10;
};
// mirrorUsed as the sheet keeps it (generate resets it before).
Task6 GenerateTask6(bool& mirrorUsed);
// How many factor grids a count text opens: its value when that is a whole
// number from 1 to 4 (" 2", "2.0", "4/2" open two), or nullopt: leave them
// ("3.5", "4abc", an empty box).
std::optional<int> OpenGrids(const QString& countText);
struct Task6Mark {
    int used = 0;  // grids read and coloured: 2..4, or 0 for a bad count (all red)
    bool pass = false;
};
// A count whose value is 2, 3 or 4 reads that many grids. The typed factors
// pass when their product, the first grid leftmost, is the shown matrix,
// exactly, each entry read as the number it spells (an empty box 0); an entry
// that is no number fails.
Task6Mark MarkTask6(const QString& text9, const std::array<Texts, 4>& grids, const Captions& label10);

// The score: 15 per task 1 to 4, 10 + 10 for task 5's items, 20 for task 6.
struct Passes {
    bool t1 = false, t2 = false, t3 = false, t4 = false, t5kind = false, t5plane = false, t6 = false;
};
int Score(const Passes& p);

}  // namespace t3d
