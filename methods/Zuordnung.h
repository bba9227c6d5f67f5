#pragma once

#include <cstdint>

#include "containers/Matrix.h"

namespace korvintal {

/// Marks a row or column without partner (and a column not reached yet) in the u32 index arrays
/// of the assignment and the matching: the -1 of these arrays.
inline constexpr std::uint32_t kKeinPartner = 0xFFFFFFFFu;

/// Maximum-weight complete assignment of the n rows of gewichte (n = its row count) to its first n
/// columns: writes into zuordnung[0 .. n-1] a permutation of 0 .. n-1 whose weight sum is largest.
/// Among equal sums the one the fixed exploration order reaches first is returned, always the same.
/// Columns the matrix lacks (fewer than n) weigh 0, as if the caller had padded it with zeros.
void BerechneZuordnung(const Matrix<int>& gewichte, std::uint32_t* zuordnung);

/// Extends the matching in zuordnung[0 .. n-1] (column of each row, kKeinPartner for none) by
/// augmenting paths; row r may take column c when passt(r, c) is not 0. It tries n - bereits
/// augmentations, starting searches only from rows without partner whose gesperrt flag (if gesperrt
/// is not null) is 0, and returns whether all of them succeeded (true at once when n - bereits <= 0).
/// Rows that had a partner keep one, possibly another; the matching is always written back.
bool BerechnePaarung(const Matrix<int>& passt, std::uint32_t* zuordnung, int n, int bereits,
                     const std::uint32_t* gesperrt);

/// Flips the alternating path that ends at the free column spalte: each column on it takes the row
/// vorgaenger names, and each of those rows gives its old column on to the next step, until a row
/// that had no partner is reached.
void KehrePfadUm(int spalte, std::uint32_t* zeilenPartner, std::uint32_t* spaltenPartner,
                 const std::uint32_t* vorgaenger);

}  // namespace korvintal
