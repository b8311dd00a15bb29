/*
 * Finds the solution by Gauss-Jordan elimination on fractions, then scales it to sum to 1.
 * Rounding comes last, so it cannot affect the rank or the scaling.
 */
#include "experiments/markov/maths/markov_lab.h"

#include "shell/maths/exacttext.h"

#include <utility>

namespace markov {

Solution NonZeroSolution(const ExactMat3& m)
{
    Solution s;
    bool empty = true;
    for (const auto& row : m)
        for (const mpq_class& v : row) empty = empty && sgn(v) == 0;
    if (empty) {
        s.status = Solution::Empty;
        return s;
    }
    s.twoByTwo = sgn(m[2][0]) == 0 && sgn(m[2][1]) == 0 && sgn(m[2][2]) == 0 && sgn(m[0][2]) == 0 &&
                 sgn(m[1][2]) == 0;
    const int n = s.twoByTwo ? 2 : 3;

    // Reduced row echelon form of the n x n block.
    ExactMat3 a = m;
    // pivotCol is indexed by row, isPivot by column.
    std::array<int, 3> pivotCol{};
    std::array<bool, 3> isPivot{};
    int rank = 0;
    for (int col = 0; col < n && rank < n; ++col) {
        int p = rank;
        while (p < n && sgn(a[p][col]) == 0) ++p;
        // A column without a pivot leaves rank alone, so the next column is tried on the same row.
        if (p == n) continue;
        std::swap(a[p], a[rank]);
        // Copied, because the loop overwrites this entry first.
        const mpq_class lead = a[rank][col];
        for (int c = col; c < n; ++c) a[rank][c] /= lead;
        for (int r = 0; r < n; ++r) {
            if (r == rank || sgn(a[r][col]) == 0) continue;
            const mpq_class f = a[r][col];
            for (int c = col; c < n; ++c) a[r][c] -= f * a[rank][c];
        }
        pivotCol[rank] = col;
        isPivot[col] = true;
        ++rank;
    }
    if (rank != n - 1) {
        s.status = Solution::Faulty;
        return s;
    }
    // One free unknown, set to 1; each pivot unknown follows from its row.
    int free = 0;
    while (isPivot[free]) ++free;
    // Rows (-0.1, 0.2) and (0.1, -0.2) reduce to (1, -2) and zeros: v = (2, 1), t = 3, x = (2/3,
    // 1/3).
    ExactVec3 v{};
    v[free] = 1;
    for (int r = 0; r < rank; ++r) v[pivotCol[r]] = -a[r][free];
    mpq_class t;
    for (int i = 0; i < n; ++i) t += v[i];
    // A vector like (-1, 1) cannot be scaled to sum to 1.
    if (sgn(t) == 0) {
        s.status = Solution::Faulty;
        return s;
    }
    ExactVec3 x{};
    for (int i = 0; i < n; ++i) x[i] = v[i] / t;
    if (s.twoByTwo) s.exact = {x[0], 0, x[1]};
    else s.exact = x;
    for (int i = 0; i < 3; ++i) {
        // Rounded entries may miss 1 in total: three thirds show as 0.3333 each.
        s.x[i] = RoundedToDecimals(s.exact[i], 4);
        if (BeyondDouble(s.x[i])) s.status = Solution::OutOfRange;
    }
    return s;
}

}  // namespace markov
