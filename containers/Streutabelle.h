#pragma once

#include <bit>
#include <cassert>
#include <cstdint>
#include <memory>
#include <new>
#include <numeric>

#include "containers/AVLSwitch.h"
#include "platform/core/Zufall.h"

namespace korvintal {

/// An array of m hash buckets with the parameters of a hash function drawn at random from a
/// universal family: Hash(key) = ((a * key + b) mod p) mod m.
template <class V>
class Streutabelle {
public:
    /// Largest bucket count whose modulus still fits into 32 bits.
    static constexpr std::uint32_t kHoechsteBuckets = (1u << 30) - 1;

    /// m empty buckets (m >= 1); p from the bit length of m, then a and b from the shared random
    /// source, in that order, a drawn again until it has no factor in common with p.
    explicit Streutabelle(std::uint32_t m) : m_(m) {
        assert(m >= 1 && "a bucket table has at least one bucket");
        if (m == 0 || m > kHoechsteBuckets) {
            throw std::bad_alloc();
        }
        buckets_ = std::make_unique<AVLSwitch<V>[]>(m);
        const int k = std::bit_width(m);
        p_ = static_cast<std::uint32_t>((std::uint64_t{1} << (k + 2)) - 1);
        // p is often not prime, and an a sharing a factor with it folds consecutive ids onto few buckets.
        do {
            a_ = static_cast<std::uint32_t>(Zufall()) % (p_ - 1) + 1;
        } while (std::gcd(a_, p_) != 1);
        b_ = static_cast<std::uint32_t>(Zufall()) % p_;
    }

    Streutabelle(const Streutabelle&) = delete;
    Streutabelle& operator=(const Streutabelle&) = delete;

    /// Bucket number of key, below m; a * key + b wraps around in 32 bits.
    std::uint32_t Hash(std::uint32_t key) const { return ((a_ * key + b_) % p_) % m_; }

    /// Bucket i (i < m).
    AVLSwitch<V>& Bucket(std::uint32_t i) {
        assert(i < m_ && "bucket number beyond the table");
        return buckets_[i];
    }

    /// Bucket i (i < m).
    const AVLSwitch<V>& Bucket(std::uint32_t i) const {
        assert(i < m_ && "bucket number beyond the table");
        return buckets_[i];
    }

    /// Multiplier, 1 <= a <= p - 1, coprime with p.
    std::uint32_t a() const { return a_; }
    /// Addend, 0 <= b <= p - 1.
    std::uint32_t b() const { return b_; }
    /// Modulus 2^(k+2) - 1, k the bit length of m.
    std::uint32_t p() const { return p_; }
    /// Number of buckets.
    std::uint32_t m() const { return m_; }

private:
    std::uint32_t a_ = 0;
    std::uint32_t b_ = 0;
    std::uint32_t p_ = 0;
    std::uint32_t m_;
    std::unique_ptr<AVLSwitch<V>[]> buckets_;
};

}  // namespace korvintal
