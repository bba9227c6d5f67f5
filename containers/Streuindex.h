#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>

#include "containers/AVLSwitch.h"
#include "containers/Streutabelle.h"

namespace korvintal {

/// Universal-hash index from a 32-bit key to a value (the node of a record list). It keeps the
/// buckets short by doubling its table above three entries per bucket and halving it below half
/// an entry per bucket; every rebuild draws fresh hash parameters and moves all entries.
template <class V>
class Streuindex {
public:
    using Duplicate = typename AVLSwitch<V>::Duplicate;
    using NotFound = typename AVLSwitch<V>::NotFound;

    /// An empty index of m buckets.
    explicit Streuindex(std::uint32_t m) : m_(m) {
        if (m > 0) {
            table_ = std::make_unique<Streutabelle<V>>(m);
        }
    }

    Streuindex(const Streuindex&) = delete;
    Streuindex& operator=(const Streuindex&) = delete;

    /// Adds key (its value is assigned through operator[] right after); unless noRehash, grows
    /// first when the index is over three entries per bucket. Duplicate leaves the count unchanged.
    void Insert(std::uint32_t key, bool noRehash = false) {
        if (!noRehash || table_ == nullptr) {
            GrowIfNeeded();
        }
        BucketFuer(key).Insert(key);
        ++n_;
    }

    /// The value slot of key; NotFound when absent.
    V& operator[](std::uint32_t key) {
        if (table_ == nullptr) {
            throw NotFound{key + 1};
        }
        return BucketFuer(key)[key];
    }

    /// The value slot of key, or null when absent.
    V* Finde(std::uint32_t key) {
        return table_ != nullptr ? BucketFuer(key).Finde(key) : nullptr;
    }

    /// The value slot of key, or null when absent.
    const V* Finde(std::uint32_t key) const {
        return table_ != nullptr ? table_->Bucket(table_->Hash(key)).Finde(key) : nullptr;
    }

    /// Removes key (NotFound when absent); unless noRehash, applies the rebuild rules afterwards.
    void Remove(std::uint32_t key, bool noRehash = false) {
        if (table_ == nullptr) {
            throw NotFound{key + 1};
        }
        BucketFuer(key).Remove(key);
        --n_;
        if (!noRehash) {
            Rehash();
        }
    }

    /// True when key is not in the index.
    bool IsAbsent(std::uint32_t key) const {
        return table_ == nullptr || table_->Bucket(table_->Hash(key)).IsAbsent(key);
    }

    /// Grows when there are more than three entries per bucket, or no buckets.
    void GrowIfNeeded() {
        if (static_cast<std::uint64_t>(n_) > 3 * static_cast<std::uint64_t>(m_) || m_ == 0) {
            Grow();
        }
    }

    /// GrowIfNeeded, then halves the table when fewer than m / 2 entries remain and m > 10.
    void Rehash() {
        GrowIfNeeded();
        if (n_ < m_ / 2 && m_ > 10) {
            Shrink();
        }
    }

    /// Rebuilds with twice as many buckets (4 when there are none).
    void Grow() { Umbauen(m_ == 0 ? 4 : 2 * m_); }

    /// Rebuilds with half as many buckets.
    void Shrink() {
        if (m_ / 2 > 0) {
            Umbauen(m_ / 2);
        }
    }

    /// Drops the table with all its entries for an empty one of max(c, 4) buckets; the entry count
    /// stays (the index is reset only while its list is empty).
    void Reset(std::uint32_t c) {
        const std::uint32_t neu = std::max(c, 4u);
        table_ = std::make_unique<Streutabelle<V>>(neu);
        m_ = neu;
    }

    /// Calls f(key, value) for every entry, bucket by bucket.
    template <class F>
    void FuerJedenEintrag(F&& f) const {
        for (std::uint32_t i = 0; i < m_; ++i) {
            table_->Bucket(i).FuerJedenEintrag(f);
        }
    }

    /// Number of buckets (m).
    std::uint32_t buckets() const { return m_; }
    /// Number of entries (n).
    std::uint32_t entries() const { return n_; }
    /// The current bucket table (null only for an index created with 0 buckets and never filled).
    const Streutabelle<V>* Tabelle() const { return table_.get(); }

private:
    AVLSwitch<V>& BucketFuer(std::uint32_t key) { return table_->Bucket(table_->Hash(key)); }

    // The new table is filled completely before it replaces the old one, so a failure part-way
    // leaves the index as it was.
    void Umbauen(std::uint32_t neueBuckets) {
        auto neu = std::make_unique<Streutabelle<V>>(neueBuckets);
        for (std::uint32_t i = 0; i < m_; ++i) {
            table_->Bucket(i).MoveTo(*neu);
        }
        table_ = std::move(neu);
        m_ = neueBuckets;
    }

    std::unique_ptr<Streutabelle<V>> table_;
    std::uint32_t m_;
    std::uint32_t n_ = 0;
};

}  // namespace korvintal
