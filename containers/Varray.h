#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <memory>
#include <new>

namespace korvintal {

/// Growable array of class objects: every slot below the capacity holds a constructed T, elements
/// are moved between buffers by T's assignment, and the buffer doubles when full and halves when
/// less than a third is used.
template <class T>
class Varray {
public:
    /// Thrown when a buffer cannot be had, or a count exceeds the capacity asked for.
    struct CreateError {};
    /// Thrown for an index at or beyond the count.
    struct RangeError {};

    /// The smallest buffer that Add, Reset, SetSize and assignment create.
    static constexpr std::uint32_t kMindestgroesse = 10;

    /// An empty array with a buffer of n default-constructed slots (none when n is 0).
    explicit Varray(std::uint32_t n = 0) {
        if (n > 0) {
            data_ = Allocate(n).release();
            capacity_ = n;
        }
    }

    /// A deep copy, made as assignment makes it.
    Varray(const Varray& quelle) : Varray() { *this = quelle; }

    /// Copies count and elements of quelle; the capacity becomes max(quelle's capacity, 10) unless
    /// the present buffer is kept by the Reset rule. Assigning an array to itself does nothing.
    Varray& operator=(const Varray& quelle) {
        if (this == &quelle) {
            return *this;
        }
        Reset(quelle.capacity_, false);
        for (std::uint32_t i = 0; i < quelle.count_; ++i) {
            Add(quelle.data_[i]);
        }
        return *this;
    }

    virtual ~Varray() { delete[] data_; }

    /// Appends v and returns its index; v may be an element of this array.
    std::uint32_t Add(const T& v) {
        if (capacity_ == 0) {
            data_ = Allocate(kMindestgroesse).release();
            capacity_ = kMindestgroesse;
            count_ = 0;
        } else if (count_ >= capacity_) {
            // v is assigned into the new buffer before the old one goes, so it may live in it.
            Umbauen(Verdoppelt(), &v);
            return count_++;
        }
        data_[count_] = v;
        return count_++;
    }

    /// Removes element i and closes the gap; shrinks when less than a third stays in use, unless noShrink.
    void RemoveAt(std::uint32_t i, bool noShrink = false) {
        if (i >= count_) {
            throw RangeError();
        }
        --count_;
        for (std::uint32_t j = i; j < count_; ++j) {
            data_[j] = data_[j + 1];
        }
        if (count_ < capacity_ / 3 && count_ > kMindestgroesse && !noShrink) {
            Shrink();
        }
    }

    /// Element i; CreateError without a buffer, RangeError at or beyond the count.
    T& operator[](std::uint32_t i) {
        Pruefe(i);
        return data_[i];
    }

    /// Element i; CreateError without a buffer, RangeError at or beyond the count.
    const T& operator[](std::uint32_t i) const {
        Pruefe(i);
        return data_[i];
    }

    /// Empties the array and sizes the buffer for at least max(n, 10) elements; keep = true never
    /// gives memory back, keep = false only when the buffer is over three times what is asked for.
    void Reset(std::uint32_t n, bool keep) {
        count_ = 0;
        PasseAn(n, keep);
    }

    /// Sets the count to c and sizes the buffer as Reset does; CreateError when c > n. A replaced
    /// buffer holds default-constructed elements, a kept one its previous elements.
    void SetSize(std::uint32_t n, std::uint32_t c, bool keep) {
        if (c > n) {
            throw CreateError();
        }
        count_ = 0;
        PasseAn(n, keep);
        count_ = c;
    }

    /// Sets the count to c within the present buffer (the slots keep what they hold); RangeError when c > capacity.
    void SetCount(std::uint32_t c) {
        if (c > capacity_) {
            throw RangeError();
        }
        count_ = c;
    }

    /// Doubles the buffer, keeping the elements; does nothing without a buffer.
    void Grow() {
        if (capacity_ > 0) {
            Umbauen(Verdoppelt(), nullptr);
        }
    }

    /// Halves the buffer, keeping the elements; does nothing when the elements would not fit.
    void Shrink() {
        const std::uint32_t neu = capacity_ / 2;
        if (capacity_ == 0 || count_ > neu) {
            return;
        }
        if (neu == 0) {
            delete[] data_;
            data_ = nullptr;
            capacity_ = 0;
            return;
        }
        Umbauen(neu, nullptr);
    }

    /// Number of elements in use (slots 0 .. count-1).
    std::uint32_t count() const { return count_; }
    /// Number of slots in the buffer.
    std::uint32_t capacity() const { return capacity_; }

    /// First element in use.
    T* begin() { return data_; }
    /// One past the last element in use.
    T* end() { return data_ + count_; }
    /// First element in use.
    const T* begin() const { return data_; }
    /// One past the last element in use.
    const T* end() const { return data_ + count_; }

private:
    static std::unique_ptr<T[]> Allocate(std::uint32_t n) {
        try {
            return std::unique_ptr<T[]>(new T[n]());
        } catch (const std::bad_alloc&) {
            throw CreateError();
        }
    }

    std::uint32_t Verdoppelt() const {
        if (capacity_ > UINT32_MAX / 2) {
            throw CreateError();
        }
        return 2 * capacity_;
    }

    void Pruefe(std::uint32_t i) const {
        if (capacity_ == 0) {
            throw CreateError();
        }
        if (i >= count_) {
            throw RangeError();
        }
    }

    // Moves the elements into a new buffer of n slots (and assigns zusatz behind them); the old
    // buffer is released only when every assignment has succeeded.
    void Umbauen(std::uint32_t n, const T* zusatz) {
        assert(n >= count_ + (zusatz != nullptr ? 1u : 0u) && "new buffer too small for the elements");
        std::unique_ptr<T[]> neu = Allocate(n);
        for (std::uint32_t i = 0; i < count_; ++i) {
            neu[i] = data_[i];
        }
        if (zusatz != nullptr) {
            neu[count_] = *zusatz;
        }
        delete[] data_;
        data_ = neu.release();
        capacity_ = n;
    }

    // The buffer rule of Reset and SetSize; the count is 0 on entry. A failed allocation leaves
    // the old buffer in place.
    void PasseAn(std::uint32_t n, bool keep) {
        n = std::max(n, kMindestgroesse);
        if (n <= capacity_ && (keep || n > capacity_ / 3)) {
            return;
        }
        std::unique_ptr<T[]> neu = Allocate(n);
        delete[] data_;
        data_ = neu.release();
        capacity_ = n;
    }

    T* data_ = nullptr;
    std::uint32_t capacity_ = 0;
    std::uint32_t count_ = 0;
};

/// Number of slots a VorbelegtesVarray<T> starts with; element types may specialise it.
template <class T>
struct VorbelegteGroesse {
    static constexpr std::uint32_t wert = 10;
};

/// A Varray created with its buffer already in place, for class members.
template <class T>
class VorbelegtesVarray : public Varray<T> {
public:
    /// An empty array with VorbelegteGroesse<T>::wert slots.
    VorbelegtesVarray() : Varray<T>(VorbelegteGroesse<T>::wert) {}

    using Varray<T>::operator=;
};

}  // namespace korvintal
