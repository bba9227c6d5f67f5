#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace korvintal {

/// Growable array of plain values (numbers, flags, pointers) kept in a raw heap block that is
/// reallocated with its contents; the same growth and shrink rules as Varray. Slots the array
/// gains start at zero.
template <class T>
class VFarray {
    static_assert(std::is_trivially_copyable_v<T>, "VFarray holds plain values only; use Varray for class objects");

public:
    /// Thrown when a buffer cannot be had, or a count exceeds the capacity asked for.
    struct CreateError {};
    /// Thrown for an index at or beyond the count.
    struct RangeError {};

    /// The smallest buffer that Add, Reset, SetSize and assignment create.
    static constexpr std::uint32_t kMindestgroesse = 10;

    /// An empty array with a buffer of n zeroed slots (none when n is 0).
    explicit VFarray(std::uint32_t n = 0) {
        if (n > 0) {
            Umstellen(n);
        }
    }

    /// A deep copy, made as assignment makes it.
    VFarray(const VFarray& quelle) : VFarray() { *this = quelle; }

    /// Copies count and values of quelle; the capacity becomes max(quelle's capacity, 10) unless
    /// the present buffer is kept by the Reset rule. Assigning an array to itself does nothing.
    VFarray& operator=(const VFarray& quelle) {
        if (this == &quelle) {
            return *this;
        }
        Reset(quelle.capacity_, false);
        for (std::uint32_t i = 0; i < quelle.count_; ++i) {
            Add(quelle.data_[i]);
        }
        return *this;
    }

    ~VFarray() { std::free(data_); }

    /// Appends v and returns its index; v may be an element of this array.
    std::uint32_t Add(const T& v) {
        const T wert = v;  // read before a reallocation can move the block v lives in
        if (capacity_ == 0) {
            Umstellen(kMindestgroesse);
            count_ = 0;
        } else if (count_ >= capacity_) {
            Grow();
        }
        std::memcpy(static_cast<void*>(data_ + count_), &wert, sizeof(T));
        return count_++;
    }

    /// Removes element i and closes the gap; shrinks when less than a third stays in use, unless noShrink.
    void RemoveAt(std::uint32_t i, bool noShrink = false) {
        if (i >= count_) {
            throw RangeError();
        }
        --count_;
        if (i < count_) {
            std::memmove(static_cast<void*>(data_ + i), data_ + i + 1, (count_ - i) * sizeof(T));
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

    /// Empties the array and sizes the buffer for at least max(n, 10) values; values in slots that
    /// survive a reallocation are kept. keep = true never gives memory back.
    void Reset(std::uint32_t n, bool keep) {
        count_ = 0;
        PasseAn(n, keep);
    }

    /// Sets the count to c and sizes the buffer as Reset does; CreateError when c > n.
    void SetSize(std::uint32_t n, std::uint32_t c, bool keep) {
        if (c > n) {
            throw CreateError();
        }
        count_ = 0;
        PasseAn(n, keep);
        count_ = c;
    }

    /// Sets the count to c within the present buffer (the slots keep their values); RangeError when c > capacity.
    void SetCount(std::uint32_t c) {
        if (c > capacity_) {
            throw RangeError();
        }
        count_ = c;
    }

    /// Doubles the buffer, keeping the values; does nothing without a buffer.
    void Grow() {
        if (capacity_ == 0) {
            return;
        }
        if (capacity_ > UINT32_MAX / 2) {
            throw CreateError();
        }
        Umstellen(2 * capacity_);
    }

    /// Halves the buffer when it has at least 2 slots and the values still fit.
    void Shrink() {
        if (capacity_ >= 2 && count_ <= capacity_ / 2) {
            Umstellen(capacity_ / 2);
        }
    }

    /// Number of values in use (slots 0 .. count-1).
    std::uint32_t count() const { return count_; }
    /// Number of slots in the buffer.
    std::uint32_t capacity() const { return capacity_; }

    /// First value in use.
    T* begin() { return data_; }
    /// One past the last value in use.
    T* end() { return data_ + count_; }
    /// First value in use.
    const T* begin() const { return data_; }
    /// One past the last value in use.
    const T* end() const { return data_ + count_; }

private:
    void Pruefe(std::uint32_t i) const {
        if (capacity_ == 0) {
            throw CreateError();
        }
        if (i >= count_) {
            throw RangeError();
        }
    }

    // Reallocates the block to n slots (n > 0) keeping the first min(old, n) values and zeroing
    // the slots gained; a failed reallocation leaves the block as it was.
    void Umstellen(std::uint32_t n) {
        void* neu = std::realloc(data_, static_cast<std::size_t>(n) * sizeof(T));
        if (neu == nullptr) {
            throw CreateError();
        }
        data_ = static_cast<T*>(neu);
        if (n > capacity_) {
            std::memset(static_cast<void*>(data_ + capacity_), 0, static_cast<std::size_t>(n - capacity_) * sizeof(T));
        }
        capacity_ = n;
    }

    // The buffer rule of Reset and SetSize.
    void PasseAn(std::uint32_t n, bool keep) {
        n = std::max(n, kMindestgroesse);
        if (n <= capacity_ && (keep || n > capacity_ / 3)) {
            return;
        }
        Umstellen(n);
    }

    T* data_ = nullptr;
    std::uint32_t capacity_ = 0;
    std::uint32_t count_ = 0;
};

}  // namespace korvintal
