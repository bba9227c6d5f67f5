#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "containers/AVLSwitch.h"
#include "containers/Streuindex.h"

namespace korvintal {

/// One node of a record list; destroying the node destroys its record.
template <class T>
struct pair {
    pair* next = nullptr;
    pair* prev = nullptr;
    T value{};
};

/// The table type of the planning model: a doubly linked list of records, newest first, each
/// found by its 32-bit key (record.Schluessel()) through a universal-hash index, with one shared
/// cursor for sequential reading and a fixed archive layout. The list ends in a sentinel node
/// whose record is never indexed, counted, returned or written.
template <class T>
class Satzliste {
public:
    using Knoten = pair<T>;
    using Duplicate = typename AVLSwitch<Knoten*>::Duplicate;
    using NotFound = typename AVLSwitch<Knoten*>::NotFound;

    /// An empty list whose index has the given number of buckets.
    explicit Satzliste(std::uint32_t buckets) : index_(buckets) {
        sentinel_ = new Knoten();
        head_ = sentinel_;
    }

    Satzliste(const Satzliste&) = delete;
    Satzliste& operator=(const Satzliste&) = delete;
    Satzliste(Satzliste&&) = delete;
    Satzliste& operator=(Satzliste&&) = delete;

    virtual ~Satzliste() {
        Knoten* n = head_;
        while (n != nullptr) {
            Knoten* weiter = n->next;
            delete n;
            n = weiter;
        }
    }

    /// Adds a copy of record (a default record assigned from it) at the head under the copy's
    /// own key and returns the key; Duplicate leaves the list unchanged.
    std::uint32_t Insert(const T& record, bool noRehash = false) {
        auto knoten = std::make_unique<Knoten>();
        knoten->value = record;
        return Verknuepfe(std::move(knoten), noRehash);
    }

    /// Adds a default record at the head under the key its constructor drew and returns the key.
    std::uint32_t New() { return Verknuepfe(std::make_unique<Knoten>(), false); }

    /// Removes and destroys the record with key; an absent key is ignored. A cursor on that
    /// record moves on to the next one.
    void Remove(std::uint32_t key, bool noRehash = false) {
        Knoten** eintrag = index_.Finde(key);
        if (eintrag == nullptr) {
            return;
        }
        std::unique_ptr<Knoten> knoten(*eintrag);
        --count_;
        Entkopple(knoten.get());
        if (cursor_ == knoten.get()) {
            cursor_ = knoten->next;
        }
        index_.Remove(key, noRehash);
    }

    /// Removes and destroys every record; the index shrinks as it empties, and Next returns null
    /// until records are added and Anfang is called.
    void RemoveAll() {
        cursor_ = sentinel_;
        while (head_ != sentinel_) {
            std::unique_ptr<Knoten> knoten(head_);
            head_ = knoten->next;
            head_->prev = nullptr;
            --count_;
            index_.Remove(knoten->value.Schluessel(), false);
        }
    }

    /// The record with key; NotFound when absent.
    T& operator[](std::uint32_t key) { return index_[key]->value; }

    /// The record with key, or null when absent.
    T* Find(std::uint32_t key) {
        Knoten** eintrag = index_.Finde(key);
        return eintrag != nullptr ? &(*eintrag)->value : nullptr;
    }

    /// The record with key, or null when absent.
    const T* Find(std::uint32_t key) const {
        Knoten* const* eintrag = index_.Finde(key);
        return eintrag != nullptr ? &(*eintrag)->value : nullptr;
    }

    /// True when no record has this key.
    bool IsAbsent(std::uint32_t key) const { return index_.IsAbsent(key); }

    /// Puts the cursor on the head, the newest record.
    void Anfang() { cursor_ = head_; }

    /// The cursor's record, advancing the cursor; null at the end and before the first Anfang.
    T* Next() {
        if (cursor_ == nullptr || cursor_->next == nullptr) {
            return nullptr;
        }
        T* satz = &cursor_->value;
        cursor_ = cursor_->next;
        return satz;
    }

    /// The head when node is null, else the node after it; walk count() times from null to
    /// visit every record without moving the cursor.
    Knoten* NextNode(Knoten* node) { return node == nullptr ? head_ : node->next; }

    /// The head when node is null, else the node after it.
    const Knoten* NextNode(const Knoten* node) const { return node == nullptr ? head_ : node->next; }

    /// Number of records.
    std::uint32_t count() const { return count_; }

    /// Number of buckets of the index.
    std::uint32_t buckets() const { return index_.buckets(); }

    /// The key index, for checks of the list's consistency.
    const Streuindex<Knoten*>& Index() const { return index_; }

    /// Stores the u32 count and then every record from the head, or loads a list written so;
    /// loading links each record in front of the head and therefore reverses the order.
    template <class Archiv>
    void Serialize(Archiv& ar) {
        if (ar.IsStoring()) {
            ar << count_;
            for (Knoten* n = head_; n != sentinel_; n = n->next) {
                n->value.Serialize(ar);
            }
            return;
        }
        Lade(ar);
    }

private:
    // A count from a file is only believed as far as the remaining bytes can hold it: the initial
    // bucket count never exceeds them (nor a fixed bound), and an index sized below the count
    // grows while loading; a count that is not in the data ends with the archive's own error.
    static constexpr std::uint32_t kHoechsteLadebuckets = 1u << 20;

    template <class Archiv>
    void Lade(Archiv& ar) {
        if (count_ > 0) {
            RemoveAll();  // records left in the list would lose their index entries
        }
        std::uint32_t c = 0;
        ar >> c;
        const std::size_t rest = ar.Verbleibend();
        const std::uint32_t buckets =
            static_cast<std::uint32_t>(std::min<std::size_t>({c, rest, kHoechsteLadebuckets}));
        const bool wachsen = buckets < c;
        index_.Reset(buckets);
        for (std::uint32_t i = 0; i < c; ++i) {
            T satz;
            satz.Serialize(ar);
            auto knoten = std::make_unique<Knoten>();
            knoten->value = satz;
            // Indexed before it is linked: a key the file holds twice leaves the list as it was.
            Verknuepfe(std::move(knoten), !wachsen);
        }
    }

    // Indexes the node under its record's key, then links it in front of the head.
    std::uint32_t Verknuepfe(std::unique_ptr<Knoten> knoten, bool noRehash) {
        const std::uint32_t key = knoten->value.Schluessel();
        index_.Insert(key, noRehash);
        index_[key] = knoten.get();
        Knoten* n = knoten.release();
        n->next = head_;
        n->prev = nullptr;
        head_->prev = n;
        head_ = n;
        ++count_;
        return key;
    }

    void Entkopple(Knoten* n) {
        if (n == head_) {
            head_ = n->next;
            head_->prev = nullptr;
        } else {
            n->prev->next = n->next;
            n->next->prev = n->prev;
        }
    }

    Knoten* cursor_ = nullptr;
    Streuindex<Knoten*> index_;
    Knoten* head_ = nullptr;
    std::uint32_t count_ = 0;
    Knoten* sentinel_ = nullptr;
};

/// A record list created with the standard index of 10 buckets; every list member uses it.
template <class T>
class VorbelegteSatzliste : public Satzliste<T> {
public:
    VorbelegteSatzliste() : Satzliste<T>(10) {}
};

}  // namespace korvintal
