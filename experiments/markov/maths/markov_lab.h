#pragma once
// Experiment 5's lab window: the non-zero solution of a homogeneous system,
// worked exactly from the values its coefficient boxes hold.
#include <array>
#include <gmpxx.h>

namespace markov {

using ExactMat3 = std::array<std::array<mpq_class, 3>, 3>;  // [row][col]
using ExactVec3 = std::array<mpq_class, 3>;

// The system is 2x2 in x1, x2 when the third row and the third column of M
// are all zero, else 3x3. It has a non-zero solution to show when its
// solutions form one line (the rank is one less than the size) and the
// line's vectors do not sum to 0: the one that sums to 1.
struct Solution {
    // Empty: M is all zero. Faulty: only the zero solution, more than one
    // free direction, or a line summing to 0. OutOfRange: an entry of the
    // solution lies beyond a double.
    enum Status { Ok, Empty, Faulty, OutOfRange } status = Ok;
    bool twoByTwo = false;  // x1, x2 stand in entries 0 and 2, entry 1 is 0
    ExactVec3 exact{};      // the solution, summing to 1
    ExactVec3 x{};          // its entries to four decimals, halves away from zero
};
Solution NonZeroSolution(const ExactMat3& m);

}  // namespace markov
