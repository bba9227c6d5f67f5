#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace korvintal {

/// Node of a bucket's search tree; its key is stored as key + 1.
template <class V>
struct AVLKnoten {
    V value{};
    std::uint32_t key = 0;
    AVLKnoten* left = nullptr;
    AVLKnoten* right = nullptr;
};

/// One bucket of the hash index: a small map from a 32-bit key to a value, holding the first key
/// in a direct entry and every further key in a plain (never rebalanced) binary search tree. The
/// bucket never owns what its values point to.
template <class V>
class AVLSwitch {
public:
    /// Insert found the key already present; key is the stored key (key + 1).
    struct Duplicate {
        std::uint32_t key;
    };
    /// The key is in neither place; key is the stored key (key + 1).
    struct NotFound {
        std::uint32_t key;
    };

    AVLSwitch() = default;
    AVLSwitch(const AVLSwitch&) = delete;
    AVLSwitch& operator=(const AVLSwitch&) = delete;

    ~AVLSwitch() {
        // Iterative, so that a long chain cannot exhaust the stack: a node with a left child is
        // rotated right until the root has none, then the root is deleted.
        while (root_ != nullptr) {
            if (root_->left != nullptr) {
                Knoten* l = root_->left;
                root_->left = l->right;
                l->right = root_;
                root_ = l;
            } else {
                Knoten* rechts = root_->right;
                delete root_;
                root_ = rechts;
            }
        }
    }

    /// Creates the entry for key, whose value the caller assigns through operator[] right after;
    /// Duplicate when the key is already anywhere in the bucket.
    void Insert(std::uint32_t key) {
        const std::uint32_t k = key + 1;
        if (direktBelegt_ && direktSchluessel_ == k) {
            throw Duplicate{k};
        }
        if (!direktBelegt_) {
            // The tree is searched too, so that a key in the tree is never accepted twice while
            // the direct entry happens to be free.
            if (SucheImBaum(k) != nullptr) {
                throw Duplicate{k};
            }
            direktSchluessel_ = k;
            direktWert_ = V{};
            direktBelegt_ = true;
            return;
        }
        Knoten** platz = &root_;
        while (*platz != nullptr) {
            if ((*platz)->key == k) {
                throw Duplicate{k};
            }
            platz = k < (*platz)->key ? &(*platz)->left : &(*platz)->right;
        }
        *platz = new Knoten{V{}, k, nullptr, nullptr};
    }

    /// The value slot of key, stable until the key is removed; NotFound when absent.
    V& operator[](std::uint32_t key) {
        V* wert = Finde(key);
        if (wert == nullptr) {
            throw NotFound{key + 1};
        }
        return *wert;
    }

    /// The value slot of key, or null when absent.
    V* Finde(std::uint32_t key) {
        const std::uint32_t k = key + 1;
        if (direktBelegt_ && direktSchluessel_ == k) {
            return &direktWert_;
        }
        Knoten* n = SucheImBaum(k);
        return n != nullptr ? &n->value : nullptr;
    }

    /// The value slot of key, or null when absent.
    const V* Finde(std::uint32_t key) const { return const_cast<AVLSwitch*>(this)->Finde(key); }

    /// Removes key; a direct entry just becomes free (no tree key moves up). NotFound when absent.
    void Remove(std::uint32_t key) {
        const std::uint32_t k = key + 1;
        if (direktBelegt_ && direktSchluessel_ == k) {
            direktBelegt_ = false;
            direktSchluessel_ = 0;
            return;
        }
        Knoten** platz = &root_;
        while (*platz != nullptr && (*platz)->key != k) {
            platz = k < (*platz)->key ? &(*platz)->left : &(*platz)->right;
        }
        Knoten* n = *platz;
        if (n == nullptr) {
            throw NotFound{k};
        }
        if (n->left == nullptr) {
            *platz = n->right;
        } else {
            // The left subtree takes n's place; n's right subtree hangs below its greatest key.
            *platz = n->left;
            Knoten* groesster = n->left;
            while (groesster->right != nullptr) {
                groesster = groesster->right;
            }
            groesster->right = n->right;
        }
        delete n;
    }

    /// True when key is neither the direct entry nor in the tree.
    bool IsAbsent(std::uint32_t key) const {
        const std::uint32_t k = key + 1;
        if (direktBelegt_ && direktSchluessel_ == k) {
            return false;
        }
        return SucheImBaum(k) == nullptr;
    }

    /// Inserts every entry of this bucket with its value into the target table (one with Hash and
    /// Bucket): the direct entry first, then the tree in pre-order. This bucket is left unchanged.
    template <class Tabelle>
    void MoveTo(Tabelle& ziel) const {
        FuerJedenEintrag([&ziel](std::uint32_t key, const V& wert) {
            AVLSwitch& bucket = ziel.Bucket(ziel.Hash(key));
            bucket.Insert(key);
            bucket[key] = wert;
        });
    }

    /// Calls f(key, value) for the direct entry, then for the tree nodes in pre-order.
    template <class F>
    void FuerJedenEintrag(F&& f) const {
        if (direktBelegt_) {
            f(direktSchluessel_ - 1, direktWert_);
        }
        std::vector<const Knoten*> offen;
        if (root_ != nullptr) {
            offen.push_back(root_);
        }
        while (!offen.empty()) {
            const Knoten* n = offen.back();
            offen.pop_back();
            f(n->key - 1, n->value);
            if (n->right != nullptr) {
                offen.push_back(n->right);
            }
            if (n->left != nullptr) {
                offen.push_back(n->left);
            }
        }
    }

    /// The key of the direct entry, none while it is free.
    std::optional<std::uint32_t> Direktschluessel() const {
        return direktBelegt_ ? std::optional<std::uint32_t>(direktSchluessel_ - 1) : std::nullopt;
    }

    /// Root of the search tree (null when empty), for checks of its shape.
    const AVLKnoten<V>* Wurzel() const { return root_; }

private:
    using Knoten = AVLKnoten<V>;

    Knoten* SucheImBaum(std::uint32_t k) const {
        Knoten* n = root_;
        while (n != nullptr && n->key != k) {
            n = k < n->key ? n->left : n->right;
        }
        return n;
    }

    // The direct entry has its own occupancy flag, so that every u32 key (even the one whose
    // stored form wraps to 0) can be held without being taken for a free entry.
    std::uint32_t direktSchluessel_ = 0;
    bool direktBelegt_ = false;
    V direktWert_{};
    Knoten* root_ = nullptr;
};

}  // namespace korvintal
