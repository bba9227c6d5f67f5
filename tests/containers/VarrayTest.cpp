/*
 * Runs one set of typed tests over several array types, so that they have to agree on order,
 * errors, copying and capacity. The sequence suite includes a std::vector adapter as a yardstick,
 * and the capacity suite walks a table of cases through construction, adds, removals and one final
 * resize. The VarrayObjekte tests then count constructions and assignments through the static
 * counters of Zaehlobjekt, which SetUp clears and TearDown checks for leaks. The last tests cover
 * preset starting sizes and the range loop.
 */
#include "containers/Varray.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "containers/VFarray.h"
#include "tests/containers/Zaehlobjekt.h"

namespace korvintal {
namespace {

using u32 = std::uint32_t;
using test::Zaehlobjekt;

// std::vector behind the arrays' interface, so that the sequence suite below is proven on a
// standard container.
struct VektorAlsArray {
    struct RangeError {};
    std::vector<int> v;
    u32 Add(const int& x) {
        v.push_back(x);
        return static_cast<u32>(v.size() - 1);
    }
    // The second argument only matches the arrays' interface; erase on a vector does not reduce
    // its capacity.
    void RemoveAt(u32 i, bool = false) {
        if (i >= v.size()) {
            throw RangeError();
        }
        v.erase(v.begin() + i);
    }
    // The vector's own operator[] does not check the index, so the adapter has to throw by itself.
    int& operator[](u32 i) {
        if (i >= v.size()) {
            throw RangeError();
        }
        return v[i];
    }
    u32 count() const { return static_cast<u32>(v.size()); }
};

// Takes a non-const reference because the adapter's operator[] is not const.
template <class A>
std::vector<int> Inhalt(A& a) {
    std::vector<int> r;
    for (u32 i = 0; i < a.count(); ++i) {
        r.push_back(a[i]);
    }
    return r;
}

template <class A>
class ArrayFolge : public ::testing::Test {};
using FolgenTypen = ::testing::Types<VektorAlsArray, Varray<int>, VFarray<int>>;
TYPED_TEST_SUITE(ArrayFolge, FolgenTypen);

TYPED_TEST(ArrayFolge, AddReturnsTheOldCountAndKeepsOrder) {
    TypeParam a;
    // 45 values pass the creation of the buffer and, for the two arrays, the doublings at the
    // 11th, 21st and 41st value.
    for (int i = 0; i < 45; ++i) {
        EXPECT_EQ(a.Add(i * 3), static_cast<u32>(i));
    }
    ASSERT_EQ(a.count(), 45u);
    for (u32 i = 0; i < 45; ++i) {
        EXPECT_EQ(a[i], static_cast<int>(i * 3));
    }
}

TYPED_TEST(ArrayFolge, IndexAtCountOrRemovalThereThrowsRangeAndChangesNothing) {
    TypeParam a;
    a.Add(1);
    a.Add(2);
    EXPECT_THROW(a[2], typename TypeParam::RangeError);
    EXPECT_THROW(a.RemoveAt(2), typename TypeParam::RangeError);
    EXPECT_EQ(Inhalt(a), (std::vector<int>{1, 2}));
}

TYPED_TEST(ArrayFolge, AddingItsOwnElementWhenFullCopiesTheRightValue) {
    TypeParam a;
    for (int i = 0; i < 10; ++i) {
        a.Add(100 + i);
    }
    // The argument is a reference into the array's own buffer, which the growth from 10 to 20
    // slots replaces.
    a.Add(a[3]);  // the buffer is full: the value must be read before the old buffer goes
    a.Add(a[10]);
    EXPECT_EQ(a[10], 103);
    EXPECT_EQ(a[11], 103);
}

TYPED_TEST(ArrayFolge, RandomAddsAndRemovalsMatchAVector) {
    std::mt19937 zufall(7);
    TypeParam a;
    std::vector<int> modell;
    for (int schritt = 0; schritt < 3000; ++schritt) {
        // Phases of mostly adding and mostly removing so that the buffer grows and shrinks.
        const bool fuellen = (schritt / 500) % 2 == 0;
        // An empty model forces an add; this also keeps the modulo by its size further down from
        // dividing by zero.
        if (modell.empty() || (zufall() % 4 != 0) == fuellen) {
            const int x = static_cast<int>(zufall() % 1000);
            ASSERT_EQ(a.Add(x), modell.size());
            modell.push_back(x);
            continue;
        }
        const u32 i = static_cast<u32>(zufall() % modell.size());
        // About one removal in five asks for no shrinking, so the contents are also compared after
        // the buffer was left too large.
        a.RemoveAt(i, zufall() % 5 == 0);
        modell.erase(modell.begin() + i);
        ASSERT_EQ(a.count(), modell.size());
    }
    EXPECT_EQ(Inhalt(a), modell);
}

TYPED_TEST(ArrayFolge, CopiesAreIndependentAndSelfAssignmentKeepsTheContents) {
    TypeParam a;
    for (int i = 0; i < 25; ++i) {
        a.Add(i);
    }
    TypeParam kopie(a);
    TypeParam zugewiesen;
    zugewiesen.Add(99);
    zugewiesen = a;
    a[0] = -1;
    a.RemoveAt(1);
    EXPECT_EQ(kopie.count(), 25u);
    EXPECT_EQ(kopie[0], 0);
    EXPECT_EQ(zugewiesen[1], 1);
    EXPECT_EQ(zugewiesen.count(), 25u);

    TypeParam& selbst = zugewiesen;
    // Both sides are the same object, so an assignment that released the target's buffer before
    // reading the source would lose the 25 values.
    zugewiesen = selbst;
    EXPECT_EQ(Inhalt(zugewiesen), Inhalt(kopie));
}

// Capacity rules, shared by both templates.
struct Kapazitaetsfall {
    const char* name;
    u32 start;        // constructor argument
    u32 adds;         // Add this many values
    u32 removes;      // then RemoveAt(0) this many times
    bool noShrink;
    // The call made last. Reset and ResetKeep differ only in the flag that asks to keep the
    // buffer.
    enum { Nichts, Reset, ResetKeep, SetSize } op;
    // n is the capacity asked for in the last call; c is the count and is read for SetSize only.
    u32 n, c;
    u32 capacity, count;
};

// The limits use integer division: 40 / 3 is 13. A removal halves the buffer when more than 10 but
// fewer than 13 elements remain, so 13 stay in 40 slots and 12 go to 20. Reset without keeping
// reallocates already at 13, as it keeps the buffer only for a request above the third. Requests
// below 10 are raised to 10 when a new buffer is made, whereas the constructor takes 2 or 6 as
// given.
const Kapazitaetsfall kKapazitaet[] = {
    {"FirstAddCreatesTen", 0, 1, 0, false, Kapazitaetsfall::Nichts, 0, 0, 10, 1},
    {"EleventhAddDoublesToTwenty", 0, 11, 0, false, Kapazitaetsfall::Nichts, 0, 0, 20, 11},
    {"TwentyFirstAddDoublesToForty", 0, 21, 0, false, Kapazitaetsfall::Nichts, 0, 0, 40, 21},
    {"SmallConstructorBufferDoubles", 2, 3, 0, false, Kapazitaetsfall::Nichts, 0, 0, 4, 3},
    {"ThirteenLeftInFortyDoesNotShrink", 0, 21, 8, false, Kapazitaetsfall::Nichts, 0, 0, 40, 13},
    {"TwelveLeftInFortyShrinksToTwenty", 0, 21, 9, false, Kapazitaetsfall::Nichts, 0, 0, 20, 12},
    {"ElevenLeftInThousandShrinksOnce", 1000, 12, 1, false, Kapazitaetsfall::Nichts, 0, 0, 500, 11},
    {"TenOrFewerNeverShrink", 1000, 12, 2, false, Kapazitaetsfall::Nichts, 0, 0, 500, 10},
    {"TenLeftOfElevenInThousandStays", 1000, 11, 1, false, Kapazitaetsfall::Nichts, 0, 0, 1000, 10},
    {"NoShrinkNeverReallocates", 0, 21, 11, true, Kapazitaetsfall::Nichts, 0, 0, 40, 10},
    {"ResetFiveOnFortyReallocatesToTen", 0, 21, 0, false, Kapazitaetsfall::Reset, 5, 0, 10, 0},
    {"ResetFiveKeepingKeepsForty", 0, 21, 0, false, Kapazitaetsfall::ResetKeep, 5, 0, 40, 0},
    {"ResetTwentyOnFortyKeepsIt", 0, 21, 0, false, Kapazitaetsfall::Reset, 20, 0, 40, 0},
    {"ResetThirteenOnFortyReallocates", 0, 21, 0, false, Kapazitaetsfall::Reset, 13, 0, 13, 0},
    {"ResetFourteenOnFortyKeepsIt", 0, 21, 0, false, Kapazitaetsfall::Reset, 14, 0, 40, 0},
    {"ResetFiftyReallocates", 0, 21, 0, false, Kapazitaetsfall::Reset, 50, 0, 50, 0},
    {"ResetFiftyKeepingReallocates", 0, 21, 0, false, Kapazitaetsfall::ResetKeep, 50, 0, 50, 0},
    {"ResetZeroWithoutBufferCreatesTen", 0, 0, 0, false, Kapazitaetsfall::Reset, 0, 0, 10, 0},
    {"SetSizeSixOnSixRoundsUpToTen", 6, 0, 0, false, Kapazitaetsfall::SetSize, 6, 6, 10, 6},
    {"SetSizeWithinKeptBuffer", 0, 21, 0, false, Kapazitaetsfall::SetSize, 30, 25, 40, 25},
};

template <class A>
class ArrayKapazitaet : public ::testing::Test {};
using KapazitaetsTypen = ::testing::Types<Varray<int>, VFarray<int>, Varray<Zaehlobjekt>>;
TYPED_TEST_SUITE(ArrayKapazitaet, KapazitaetsTypen);

TYPED_TEST(ArrayKapazitaet, FollowsTheGrowthShrinkAndResetRules) {
    for (const Kapazitaetsfall& f : kKapazitaet) {
        SCOPED_TRACE(f.name);
        TypeParam a(f.start);
        for (u32 i = 0; i < f.adds; ++i) {
            // The element type is taken from operator[], so one line serves int and Zaehlobjekt;
            // the explicit cast is needed because the latter's int constructor is explicit.
            a.Add(typename std::remove_reference_t<decltype(a[0])>(static_cast<int>(i)));
        }
        for (u32 i = 0; i < f.removes; ++i) {
            // At most one halving happens per removal: with 11 left in 1000 slots the result is
            // 500, not a buffer fitted to the contents.
            a.RemoveAt(0, f.noShrink);
        }
        switch (f.op) {
            case Kapazitaetsfall::Nichts: break;
            case Kapazitaetsfall::Reset: a.Reset(f.n, false); break;
            case Kapazitaetsfall::ResetKeep: a.Reset(f.n, true); break;
            case Kapazitaetsfall::SetSize: a.SetSize(f.n, f.c, false); break;
        }
        EXPECT_EQ(a.capacity(), f.capacity);
        EXPECT_EQ(a.count(), f.count);
    }
}

TYPED_TEST(ArrayKapazitaet, SetSizeWithCountAboveTheAskedCapacityThrowsAndChangesNothing) {
    TypeParam a;
    // Empty braces give a value of the element type, 0 for int and a default object for
    // Zaehlobjekt.
    a.Add({});
    // The count 7 is held against the 5 asked for, although it would fit into the 10 slots already
    // there.
    EXPECT_THROW(a.SetSize(5, 7, false), typename TypeParam::CreateError);
    EXPECT_EQ(a.count(), 1u);
    EXPECT_EQ(a.capacity(), 10u);
}

TYPED_TEST(ArrayKapazitaet, IndexingWithoutBufferThrowsCreateError) {
    TypeParam a;
    // A missing buffer is reported before the index is looked at; once a buffer exists, the same
    // index 0 gives a RangeError while the count is 0.
    EXPECT_THROW(a[0], typename TypeParam::CreateError);
    a.Add({});
    a.Reset(10, false);
    EXPECT_THROW(a[0], typename TypeParam::RangeError) << "the test is against the count, not the capacity";
}

TYPED_TEST(ArrayKapazitaet, AssignmentTakesTheSourceCapacityWithTheMinimumOfTen) {
    TypeParam gross;
    for (int i = 0; i < 21; ++i) {
        gross.Add({});
    }
    // Keeps the 40 slots and sets the count to 0, so that capacity and count of the source differ
    // widely.
    gross.Reset(40, true);
    gross.Add({});
    gross.Add({});
    gross.Add({});
    TypeParam ziel;
    ziel = gross;
    EXPECT_EQ(ziel.capacity(), 40u);
    EXPECT_EQ(ziel.count(), 3u);

    TypeParam klein(6);
    klein.Add({});
    // The target had 40 slots and ends with 10: the assignment follows the source even downwards,
    // and the source's 6 are raised to the minimum.
    ziel = klein;
    EXPECT_EQ(ziel.capacity(), 10u);
    EXPECT_EQ(ziel.count(), 1u);
}

TYPED_TEST(ArrayKapazitaet, SetCountStaysWithinTheBuffer) {
    TypeParam a(12);
    a.SetCount(12);
    EXPECT_EQ(a.count(), 12u);
    // The limit is the capacity; SetCount does not enlarge the buffer, and lowering the count to 0
    // does not release it.
    EXPECT_THROW(a.SetCount(13), typename TypeParam::RangeError);
    a.SetCount(0);
    EXPECT_EQ(a.count(), 0u);
    EXPECT_EQ(a.capacity(), 12u);
}

TYPED_TEST(ArrayKapazitaet, ShrinkNeverDropsElements) {
    TypeParam a(20);
    for (int i = 0; i < 15; ++i) {
        a.Add({});
    }
    a.Shrink();
    EXPECT_EQ(a.capacity(), 20u) << "15 values do not fit into 10 slots";
    a.SetCount(10);
    // Exactly 10 values fill the halved buffer, the smallest case that may still shrink.
    a.Shrink();
    EXPECT_EQ(a.capacity(), 10u);
    EXPECT_EQ(a.count(), 10u);
}

// Varray's own object bookkeeping.
class VarrayObjekte : public ::testing::Test {
protected:
    // The counters are static and other suites use the same type, so earlier tests would otherwise
    // show up in the numbers.
    void SetUp() override { Zaehlobjekt::Neustart(); }
    // Runs after the test body has destroyed its local arrays, so a difference other than 0 means
    // a leaked or doubly destroyed slot.
    void TearDown() override { EXPECT_EQ(Zaehlobjekt::z.lebend(), 0) << "every slot is destroyed exactly once"; }
};

TEST_F(VarrayObjekte, EverySlotBelowTheCapacityIsAConstructedObject) {
    Varray<Zaehlobjekt> a(5);
    EXPECT_EQ(Zaehlobjekt::z.lebend(), 5);
    for (int i = 0; i < 6; ++i) {
        // The temporary is constructed and destroyed within the statement and leaves the number of
        // living objects unchanged.
        a.Add(Zaehlobjekt(i));
    }
    // 5 slots, then 10 new ones: 5 elements moved, 6 values assigned.
    EXPECT_EQ(Zaehlobjekt::z.lebend(), 10);
    EXPECT_EQ(Zaehlobjekt::z.zugewiesen, 5 + 6);
    a.RemoveAt(0);
    EXPECT_EQ(Zaehlobjekt::z.lebend(), 10) << "removal destroys nothing";
}

TEST_F(VarrayObjekte, FailedAssignmentDuringGrowLeavesTheArrayUnchanged) {
    Varray<Zaehlobjekt> a;
    for (int i = 0; i < 10; ++i) {
        a.Add(Zaehlobjekt(i));
    }
    const Zaehlobjekt* vorher = a.begin();
    // The buffer is full, so the next Add first moves the 10 elements to a larger one, and the
    // fourth of those assignments throws.
    Zaehlobjekt::z.wirfBeiZuweisung = 4;
    EXPECT_THROW(a.Add(Zaehlobjekt(10)), std::runtime_error);
    EXPECT_EQ(a.capacity(), 10u);
    EXPECT_EQ(a.count(), 10u);
    EXPECT_EQ(a.begin(), vorher);
    for (u32 i = 0; i < 10; ++i) {
        EXPECT_EQ(a[i].wert, static_cast<int>(i));
    }
    EXPECT_EQ(Zaehlobjekt::z.lebend(), 10) << "the half-built buffer is released";
}

TEST_F(VarrayObjekte, SetSizeExposesKeptElementsOrFreshDefaults) {
    Varray<Zaehlobjekt> a;
    for (int i = 0; i < 4; ++i) {
        a.Add(Zaehlobjekt(i));
    }
    // The count grows from 4 to 6 within the 10 slots already built, so slot 5 shows the -1 of a
    // default object that was not assigned to.
    a.SetSize(8, 6, true);
    EXPECT_EQ(a[3].wert, 3) << "a kept buffer keeps its elements";
    EXPECT_EQ(a[5].wert, -1);
    // 50 exceeds the capacity, so a new buffer is built and the old elements are not carried over.
    a.SetSize(50, 2, false);
    EXPECT_EQ(a[0].wert, -1) << "a replaced buffer holds default objects";
    EXPECT_EQ(Zaehlobjekt::z.lebend(), 50);
}

TEST_F(VarrayObjekte, NestedArraysCopyDeeply) {
    Varray<Varray<Zaehlobjekt>> aussen;
    Varray<Zaehlobjekt> innen;
    innen.Add(Zaehlobjekt(1));
    // Twelve adds pass the growth at the 11th, so inner arrays are also moved to a new outer
    // buffer by assignment.
    for (int i = 0; i < 12; ++i) {
        aussen.Add(innen);
    }
    Varray<Varray<Zaehlobjekt>> kopie(aussen);
    kopie[0][0].wert = 2;
    EXPECT_EQ(aussen[0][0].wert, 1);
    aussen = kopie;
    EXPECT_EQ(aussen[0][0].wert, 2);
    EXPECT_EQ(aussen[11][0].wert, 1);
}

struct SechsPlatz {
    int x = 0;
};

}  // namespace

// A specialisation has to stand in a namespace that encloses the template, so the unnamed
// namespace is closed around it. It must also come before the first use of VorbelegtesVarray with
// this type.
template <>
struct VorbelegteGroesse<SechsPlatz> {
    static constexpr std::uint32_t wert = 6;
};

namespace {

TEST(VorbelegtesVarray, StartsWithTenSlotsOrTheTypesOwnNumber) {
    VorbelegtesVarray<int> zehn;
    EXPECT_EQ(zehn.capacity(), 10u);
    EXPECT_EQ(zehn.count(), 0u);
    VorbelegtesVarray<SechsPlatz> sechs;
    EXPECT_EQ(sechs.capacity(), 6u);
    // The preset 6 holds for construction only; a later request for 6 falls under the minimum of
    // 10.
    sechs.SetSize(6, 6, false);
    EXPECT_EQ(sechs.capacity(), 10u);
    EXPECT_EQ(sechs.count(), 6u);
    Varray<SechsPlatz> quelle;
    quelle.Add(SechsPlatz{4});
    sechs = quelle;
    EXPECT_EQ(sechs[0].x, 4);
}

TEST(Varray, RangeLoopVisitsTheElementsInUse) {
    Varray<int> a;
    for (int i = 1; i <= 4; ++i) {
        a.Add(i);
    }
    a.RemoveAt(3);
    int summe = 0;
    for (int x : a) {
        summe += x;
    }
    EXPECT_EQ(summe, 6);
}

}  // namespace
}  // namespace korvintal
