/*
 * Checks the shape, storage and element lifetimes of Matrix. The parameterised test resizes a 4 by
 * 4 matrix and states when the old buffer stays and when a new one is made; the other tests cover
 * the row-major layout, zeroed plain elements, counted class elements and cells that own buffers.
 * Visible size and reserved size are separate: a smaller shape changes rows and columns but leaves
 * the reservation as it was.
 */
#include "containers/Matrix.h"

#include "containers/VFarray.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace korvintal {
namespace {

using u32 = std::uint32_t;

// The first two numbers go to Resize, and the rest is the expected result for a matrix that starts
// with 16 cells. A zero argument keeps the old dimension, and the buffer stays while the resulting
// product is at most 16. For 8 and 0 the shape is 8 by 4, so 32 cells need a new buffer;
// multiplying the raw arguments would give 0 and wrongly keep the old one.
struct ResizeFall {
    u32 r, c;
    u32 rows, cols, reservedRows, reservedCols;
    bool keepsBuffer;
};

class MatrixResize : public ::testing::TestWithParam<ResizeFall> {};

TEST_P(MatrixResize, FourByFourResizedGivesTheExpectedShape) {
    const ResizeFall& f = GetParam();
    Matrix<int> m(4, 4);
    m(0, 0) = 11;
    // Only the address is compared later. After a reallocation this pointer must not be
    // dereferenced.
    const int* vorher = &m(0, 0);
    m.Resize(f.r, f.c);
    EXPECT_EQ(m.rows(), f.rows);
    EXPECT_EQ(m.cols(), f.cols);
    EXPECT_EQ(m.reservedRows(), f.reservedRows);
    EXPECT_EQ(m.reservedCols(), f.reservedCols);
    EXPECT_EQ(&m(0, 0) == vorher, f.keepsBuffer);
    if (f.keepsBuffer) {
        EXPECT_EQ(m(0, 0), 11) << "a kept buffer keeps its old values";
    } else {
        EXPECT_EQ(m(0, 0), 0) << "a new buffer starts at zero";
    }
    // Every cell of the new shape is addressable (the sanitizer catches an overrun).
    for (u32 r = 0; r < m.rows(); ++r) {
        for (u32 c = 0; c < m.cols(); ++c) {
            m(r, c) = static_cast<int>(r * 100 + c);
        }
    }
    // For the 8 by 4 shape the last cell holds 7 * 100 + 3 = 703.
    EXPECT_EQ(m(m.rows() - 1, m.cols() - 1), static_cast<int>((m.rows() - 1) * 100 + m.cols() - 1));
}

INSTANTIATE_TEST_SUITE_P(Cases, MatrixResize,
                         ::testing::Values(ResizeFall{3, 3, 3, 3, 4, 4, true},   // 9 <= 16: stride 3
                                           ResizeFall{5, 5, 5, 5, 5, 5, false},  // 25 > 16: reallocates
                                           ResizeFall{0, 0, 4, 4, 4, 4, true},   // changes nothing
                                           ResizeFall{2, 0, 2, 4, 4, 4, true},   // zero keeps a dimension
                                           ResizeFall{8, 0, 8, 4, 8, 4, false},  // 8 x 4 > 16: never overruns
                                           ResizeFall{0, 8, 4, 8, 4, 8, false},
                                           ResizeFall{1, 16, 1, 16, 4, 4, true}));

TEST(Matrix, ElementsAreRowMajorWithStrideCols) {
    Matrix<int> m(2, 3);
    m(1, 0) = 7;
    // The offset is row * cols + column, here 1 * 3 + 0.
    EXPECT_EQ(&m(1, 0), &m(0, 0) + 3);
    EXPECT_EQ(m.rows(), 2u);
    EXPECT_EQ(m.cols(), 3u);
}

TEST(Matrix, PlainElementsStartAtZero) {
    Matrix<short> m(10, 10);
    for (u32 r = 0; r < 10; ++r) {
        for (u32 c = 0; c < 10; ++c) {
            EXPECT_EQ(m(r, c), 0);
        }
    }
}

// Counts default constructions and destructions. Copies are not counted, so a Matrix that copied
// cells on Resize would push lebend below the real number.
struct Gezaehlt {
    static inline int lebend = 0;
    static inline int erzeugt = 0;
    Gezaehlt() {
        ++lebend;
        ++erzeugt;
    }
    ~Gezaehlt() { --lebend; }
};

TEST(Matrix, ClassCellsAreConstructedOnceAndDestroyedWithTheMatrix) {
    Gezaehlt::lebend = 0;
    Gezaehlt::erzeugt = 0;
    {
        Matrix<Gezaehlt> m(3, 4);
        EXPECT_EQ(Gezaehlt::lebend, 12);
        m.Resize(2, 2);
        EXPECT_EQ(Gezaehlt::lebend, 12) << "a kept buffer is not rebuilt";
        m.Resize(5, 5);
        EXPECT_EQ(Gezaehlt::lebend, 25);
        // 12 cells of the first buffer and 25 of the second; the 2 by 2 step constructs none.
        EXPECT_EQ(Gezaehlt::erzeugt, 37);
    }
    EXPECT_EQ(Gezaehlt::lebend, 0);
}

TEST(Matrix, ArrayCellsStartEmptyAndReleaseTheirBuffersWithTheMatrix) {
    const u32 n = 6;
    Matrix<VFarray<unsigned int>> m(n, n);
    for (u32 r = 0; r < n; ++r) {
        for (u32 c = 0; c < n; ++c) {
            EXPECT_EQ(m(r, c).capacity(), 0u);
            EXPECT_EQ(m(r, c).count(), 0u);
            // The bound is inclusive, so cell (0, 0) gets one element and cell (5, 5) gets eleven.
            for (u32 k = 0; k <= r + c; ++k) {
                m(r, c).Add(k);  // grown buffers must go with the matrix (the leak checker sees it)
            }
        }
    }
    EXPECT_EQ(m(5, 5).count(), 11u);
    EXPECT_EQ(m(5, 5).capacity(), 20u);
}

TEST(Matrix, EmptyMatrixHasNoCells) {
    Matrix<int> m(0, 0);
    EXPECT_EQ(m.rows(), 0u);
    // Four cells exceed the zero reserved ones, so this must allocate before the write below.
    m.Resize(2, 2);
    m(1, 1) = 3;
    EXPECT_EQ(m(1, 1), 3);
}

}  // namespace
}  // namespace korvintal
