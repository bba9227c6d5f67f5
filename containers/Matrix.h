#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>

namespace korvintal {

/// Rectangle of rows x cols elements in one row-major buffer, sized at construction; the working
/// matrices of the planning methods and of the timetable store.
template <class T>
class Matrix {
public:
    /// Allocates rows x cols elements; plain elements start at zero, class elements default-constructed.
    Matrix(std::uint32_t rows, std::uint32_t cols)
        : data_(Allocate(rows, cols)), rows_(rows), cols_(cols), reservedRows_(rows), reservedCols_(cols) {}

    ~Matrix() { delete[] data_; }

    Matrix(const Matrix&) = delete;
    Matrix& operator=(const Matrix&) = delete;
    Matrix(Matrix&&) = delete;
    Matrix& operator=(Matrix&&) = delete;

    /// Element (r, c); unchecked in release builds.
    T& operator()(std::uint32_t r, std::uint32_t c) {
        assert(r < rows_ && c < cols_ && "matrix index outside rows x cols");
        return data_[static_cast<std::size_t>(r) * cols_ + c];
    }

    /// Element (r, c); unchecked in release builds.
    const T& operator()(std::uint32_t r, std::uint32_t c) const {
        assert(r < rows_ && c < cols_ && "matrix index outside rows x cols");
        return data_[static_cast<std::size_t>(r) * cols_ + c];
    }

    /// Number of rows in use.
    std::uint32_t rows() const { return rows_; }
    /// Number of columns in use; also the row stride.
    std::uint32_t cols() const { return cols_; }
    /// Row count the buffer was allocated for.
    std::uint32_t reservedRows() const { return reservedRows_; }
    /// Column count the buffer was allocated for.
    std::uint32_t reservedCols() const { return reservedCols_; }

    /// Changes the dimensions; a zero argument keeps that dimension. The buffer is replaced (contents
    /// lost) only when the new size exceeds it; otherwise old values stay, laid out for the old stride.
    void Resize(std::uint32_t r, std::uint32_t c) {
        // The dimensions actually used afterwards decide, so a one-sided resize can never address
        // more cells than the buffer holds.
        const std::uint32_t neueZeilen = r > 0 ? r : rows_;
        const std::uint32_t neueSpalten = c > 0 ? c : cols_;
        const std::uint64_t benoetigt = static_cast<std::uint64_t>(neueZeilen) * neueSpalten;
        const std::uint64_t vorhanden = static_cast<std::uint64_t>(reservedRows_) * reservedCols_;
        if (benoetigt > vorhanden) {
            T* neu = Allocate(neueZeilen, neueSpalten);  // old buffer stays valid if this throws
            delete[] data_;
            data_ = neu;
            reservedRows_ = neueZeilen;
            reservedCols_ = neueSpalten;
        }
        rows_ = neueZeilen;
        cols_ = neueSpalten;
    }

private:
    static T* Allocate(std::uint32_t rows, std::uint32_t cols) {
        const std::size_t n = static_cast<std::size_t>(static_cast<std::uint64_t>(rows) * cols);
        return n == 0 ? nullptr : new T[n]();
    }

    T* data_;
    std::uint32_t rows_;
    std::uint32_t cols_;
    std::uint32_t reservedRows_;
    std::uint32_t reservedCols_;
};

}  // namespace korvintal
