#pragma once
// Gauss-Jordan elimination on matrices of fraction texts (shell/maths/fraction.h):
// the reduced row echelon form is unique, so two row-equivalent matrices
// reduce to identical texts cell by cell, which is how the answer grids are
// compared.
#include <QString>
#include <cstdint>
#include <vector>

// A matrix of fraction texts with both indices starting at 1. The operations
// below work on its leading rows x cols block, so a caller can pass a larger
// array and reduce only part of it. New cells hold empty text (which reads 0).
class FracMatrix {
public:
    FracMatrix() = default;
    FracMatrix(int rows, int cols);

    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    QString& operator()(int i, int j);
    const QString& operator()(int i, int j) const;

    bool operator==(const FracMatrix& o) const = default;

private:
    int m_rows = 0;
    int m_cols = 0;
    std::vector<QString> m_cells;
};

// M becomes the reduced row echelon form of its rows x cols block: every
// non-zero row starts with 1, its pivot column is zero elsewhere, pivot
// columns rise, zero rows are at the bottom, and every entry is canonical
// (also for empty or unreduced input). A block larger than the array is
// held to the array.
void RowReduce(FracMatrix& M, int16_t rows, int16_t cols);

// The rank of the rows x cols block; M is only read.
int16_t MatrixRank(const FracMatrix& M, int16_t rows, int16_t cols);

// One pass over the rows: a zero row is taken out, the rows below move up
// one place and the last row of the block becomes all "0". The row that has
// just moved into place is not tested again in this pass.
void ZeroRowsDown(FracMatrix& M, int16_t rows, int16_t cols);
