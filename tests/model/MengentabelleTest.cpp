/*
 * Drives the set table through reconciliation with the object table, linking, numbering, element
 * collection, dialog edits and the file format. The fixture wires types, objects and sets into a
 * chain in which an update starts at the types and runs down, while a recorder in the place of a
 * dependent store collects the ids handed on. Most tests follow one path: create types and
 * objects, reconcile to get their leaf sets, add groups, link them, then compare names in list
 * order. List order matters throughout, because groups created by hand go to the head and many
 * expectations are plain lists of names. Loading is tested with saved bytes, with bytes composed
 * field by field and with truncated ones.
 */
#include "model/Mengentabelle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/Aenderungszustand.h"
#include "model/Basistyptabelle.h"
#include "model/Ids.h"
#include "model/Objekttabelle.h"
#include "platform/core/CArchive.h"

namespace korvintal {
namespace {

// Records the ids that the set table hands on to its dependents.
class Mithoerer : public Abhaengigkeit {
public:
    // Keeps arrival order and repeated ids, so comparing the whole vector also shows that nothing
    // was passed on twice.
    std::vector<std::uint32_t> ids;

protected:
    void Neuberechnen(std::uint32_t id) override { ids.push_back(id); }
};

// A small plan: types, objects and the set table, wired as the plan wires them.
struct Schule {
    // Members are constructed in declaration order and destroyed in reverse, so this one exists
    // before the tables and outlives them. The order below matters too, since each table takes the
    // addresses of members declared above it.
    FesteIds festeIds{1000};
    Aenderungszustand dokument;
    Basistyptabelle typen{&dokument};
    Objekttabelle objekte{&typen, &dokument};
    Mengentabelle mengen{&objekte, &dokument};
    Mithoerer stores;

    // Wiring happens in the constructor body, when all members exist; that is why the recorder can
    // be handed over although it is declared after the set table. The null means that there is no
    // second dependent store.
    Schule() { mengen.Verbinde(&dokument, &objekte, &stores, nullptr); }

    // The flag is a 16-bit number and not a bool, because one test stores a value whose top bit is
    // set.
    std::uint32_t Typ(const char* name, std::uint16_t zeiteinheit = 0) {
        SingleBasistyp& typ = typen.NeuerTyp();
        typ.SetzeName(name);
        typ.SetzeZeiteinheit(zeiteinheit);
        return typ.Id();
    }

    // The reference points to the object held by the table, so a test can change it later and
    // reconcile again. It must not be used after LoescheObjekt; the deletion test therefore keeps
    // ids only.
    Stammdatumstyp& Objekt(std::uint32_t typ, const char* kuerzel, const char* name) {
        Stammdatumstyp* objekt = objekte.NeuesObjekt(typ);
        objekt->SetzeKuerzel(kuerzel);
        objekt->SetzeName(name);
        return *objekt;
    }

    // The 0 stands for no particular object. The deletion test calls Abgleichen itself in order to
    // name the object that went.
    void Abgleich() { mengen.Abgleichen(0, false); }

    // The leaf set of an object, or null.
    Set* Blatt(const Stammdatumstyp& objekt) {
        for (Set* set : Folge()) {
            if (set->IstBlatt() && set->ObjektId() == objekt.Id()) return set;
        }
        // An object that has not been reconciled yet ends here. The tests dereference the result
        // directly, so they call Abgleich first.
        return nullptr;
    }

    // A new set goes to the head of the list and is no leaf. Tests that need a certain order
    // create their sets backwards: Di1, Mo1, Dienstag, Montag, Woche gives Woche position 0 and
    // Di1 position 4.
    Set& Gruppe(const char* name) {
        Set& set = mengen.NeuesSet();
        set.SetzeName(name);
        return set;
    }

    std::vector<Set*> Folge() {
        std::vector<Set*> folge;
        // A null node asks NextNode for the first one. The loop is bounded by the count, so
        // NextNode is not called on the last node.
        pair<Set>* knoten = nullptr;
        for (std::uint32_t i = 0; i < mengen.Sets().count(); ++i) {
            knoten = mengen.Sets().NextNode(knoten);
            folge.push_back(&knoten->value);
        }
        return folge;
    }

    std::vector<std::string> Namen() {
        std::vector<std::string> namen;
        for (const Set* set : Folge()) namen.push_back(set->Name());
        return namen;
    }
};

std::vector<std::string> Namen(const Set& set) {
    std::vector<std::string> namen;
    for (std::uint32_t i = 0; i < set.AnzahlKinder(); ++i) namen.push_back(set.Kind(i)->Name());
    return namen;
}

std::vector<std::string> Namen(const VFarray<Set*>& liste) {
    std::vector<std::string> namen;
    for (const Set* set : liste) namen.push_back(set->Name());
    return namen;
}

using Liste = std::vector<std::string>;

// ---- reconciliation ----

TEST(MengentabelleTest, ReconcilingGivesEveryObjectOneLeafSetNamedByKuerzelOrName) {
    Schule s;
    const std::uint32_t lehrer = s.Typ("Lehrer");
    const std::uint32_t zeit = s.Typ("Zeit", 1);
    Stammdatumstyp& mue = s.Objekt(lehrer, "Mü", "Müller");
    Stammdatumstyp& halle = s.Objekt(lehrer, "", "Turnhalle");
    Stammdatumstyp& mo1 = s.Objekt(zeit, "Mo1", "Montag 1");
    s.Abgleich();
    // New leaf sets go to the head in object-list order and carry the object's name at first.
    EXPECT_EQ(s.Namen(), (Liste{"Müller", "Turnhalle", "Montag 1"}));
    // The second run is the one that renames: a Kürzel replaces the name if it is not empty.
    // Müller becomes Mü and Montag 1 becomes Mo1, while Turnhalle has an empty Kürzel and keeps
    // its name.
    s.Abgleich();
    EXPECT_EQ(s.Namen(), (Liste{"Mü", "Turnhalle", "Mo1"}));
    EXPECT_EQ(s.Blatt(mo1)->Zeiteinheit(), 1);
    EXPECT_EQ(s.Blatt(mue)->Zeiteinheit(), 0);
    EXPECT_EQ(s.Blatt(halle)->Sichtbar(), 1);
    // The counter belongs to the class and not to a table, so a bulk edit left open by reconciling
    // would leak into the tests that run afterwards.
    EXPECT_EQ(Set::Massenbearbeitungen(), 0u);
}

TEST(MengentabelleTest, AnUpdateFromTheObjectTableReconcilesOnlyWhenItsSourceMoved) {
    Schule s;
    const std::uint32_t lehrer = s.Typ("Lehrer");
    s.Objekt(lehrer, "A", "Anton");
    s.mengen.Aktualisiere(0);
    EXPECT_EQ(s.Namen(), (Liste{"Anton"}));
    // The object is changed behind the table's back, which does not count as a move of the object
    // table. The next update must therefore skip reconciling.
    s.objekte.Objekte().NextNode(nullptr)->value.SetzeName("Anna");
    s.mengen.Aktualisiere(0);
    EXPECT_EQ(s.Namen(), (Liste{"Anton"})) << "the object table did not move";
    s.objekte.Aktualisiere(0);  // the object table's source has not moved either
    s.typen.Aktualisiere(0);    // the root always runs and passes the update down the chain
    // The name is A and not Anna because this is the second reconciliation of the leaf set, which
    // switches to the Kürzel. The change from Anton is the proof that the update came through.
    EXPECT_EQ(s.Namen(), (Liste{"A"}));
}

TEST(MengentabelleTest, ATypesTimeUnitFlagReachesItsLeafSetsAtTheNextReconciliation) {
    Schule s;
    const std::uint32_t raum = s.Typ("Raum");
    Stammdatumstyp& r101 = s.Objekt(raum, "R101", "Raum 101");
    Stammdatumstyp& r102 = s.Objekt(raum, "R102", "Raum 102");
    s.Abgleich();
    Set* blatt = s.Blatt(r101);
    const std::uint32_t id = blatt->Id();
    Set& gruppe = s.Gruppe("Räume");
    s.mengen.MacheZuElement(*blatt, gruppe);
    s.mengen.Nummeriere();
    // Both rooms count and the group does not, since numbering counts leaf sets.
    EXPECT_EQ(s.mengen.AnzahlObjektsets(), 2u);

    s.typen.Finde(raum)->SetzeZeiteinheit(1);
    s.Abgleich();
    // The counts come from the last numbering, so it has to run again after reconciling before
    // they can be compared.
    s.mengen.Nummeriere();
    EXPECT_EQ(s.mengen.AnzahlZeiteinheiten(), 2u);
    EXPECT_EQ(s.mengen.AnzahlObjektsets(), 0u);
    // The set must be changed in place. Deleting and recreating it would give a new id and break
    // the group's link, which the next checks would show.
    EXPECT_EQ(s.Blatt(r101), blatt) << "the set keeps its place and id";
    EXPECT_EQ(blatt->Id(), id);
    EXPECT_EQ(gruppe.Kind(0), blatt);

    s.typen.Finde(raum)->SetzeZeiteinheit(0x8000);  // read as signed: not above 0
    s.Abgleich();
    EXPECT_EQ(s.Blatt(r102)->Zeiteinheit(), 0);
}

TEST(MengentabelleTest, DeletingAnObjectDeletesItsLeafSetWithItsLinksAndRatings) {
    Schule s;
    const std::uint32_t lehrer = s.Typ("Lehrer");
    // Only the ids are kept here, because both objects are deleted further down and a reference
    // would dangle.
    const std::uint32_t wag = s.Objekt(lehrer, "WAG", "Wagner").Id();
    const std::uint32_t mue = s.Objekt(lehrer, "MÜ", "Müller").Id();
    s.Abgleich();
    Set* wagSet = s.Blatt(*s.objekte.Finde(wag));
    Set* mueSet = s.Blatt(*s.objekte.Finde(mue));
    const std::uint32_t wagId = wagSet->Id();
    Set& alle = s.Gruppe("Lehrer");
    Set& montag = s.Gruppe("Montag");
    s.mengen.MacheZuElement(*wagSet, alle);
    s.mengen.MacheZuElement(*mueSet, alle);
    s.mengen.SetzeVerhaeltnis(*wagSet, montag, 3);
    // Earlier steps may have passed on ids as well; clearing here limits the later comparison to
    // the deletion.
    s.stores.ids.clear();

    s.objekte.LoescheObjekt(wag);
    s.mengen.Abgleichen(wag, false);
    EXPECT_EQ(s.mengen.FindeSet(wagId), nullptr);
    EXPECT_EQ(Namen(alle), (Liste{"MÜ"}));
    EXPECT_TRUE(montag.Bewertungen().IsAbsent(wagId)) << "the rating goes on both sides";
    // What is passed on is the id of the set, not that of the object, and exactly once.
    EXPECT_EQ(s.stores.ids, (std::vector<std::uint32_t>{wagId})) << "the id is passed on to the stores";

    s.objekte.LoescheObjekt(mue);  // an object that no longer exists loses its set too
    s.Abgleich();
    EXPECT_EQ(alle.AnzahlKinder(), 0u);
    EXPECT_EQ(s.Namen(), (Liste{"Montag", "Lehrer"}));
}

TEST(MengentabelleTest, CriterionSetsFollowTheirCriteriaAndTheObjects) {
    Schule s;
    const std::uint32_t klasse = s.Typ("Klasse");
    s.Objekt(klasse, "5a", "Klasse 5a");
    Stammdatumstyp& k5b = s.Objekt(klasse, "5b", "Klasse 5b");
    s.Objekt(klasse, "6a", "Klasse 6a");
    s.Abgleich();
    s.Abgleich();  // leaf sets now carry the Kürzel
    Criterium fuenfer = s.mengen.NeuesKriterium();
    fuenfer.SetzeName("5er");
    // The criterion looks at sets of type Klasse and compares their Kürzel with 5, so 5a and 5b
    // belong to it and 6a does not.
    fuenfer.SetzeTypId(klasse);
    fuenfer.SetzeModus(Criterium::kKuerzel);
    fuenfer.SetzeText("5");
    s.mengen.ErsetzeKriterien({fuenfer});
    s.mengen.AktualisiereAbgleich(0, true);

    Set* kriteriumsset = s.Folge().front();
    ASSERT_TRUE(kriteriumsset->IstKriteriumsset());
    EXPECT_EQ(kriteriumsset->Name(), "5er");
    EXPECT_EQ(Namen(*kriteriumsset), (Liste{"5a", "5b"}));
    EXPECT_TRUE(kriteriumsset->IstTeilmenge(0));

    k5b.SetzeKuerzel("7b");
    s.Objekt(klasse, "5c", "Klasse 5c");
    s.Abgleich();
    // 5c joins in the same run that creates its leaf set, so it is still listed under the object's
    // name. 5b drops out because its Kürzel is now 7b.
    EXPECT_EQ(Namen(*kriteriumsset), (Liste{"5a", "Klasse 5c"})) << "kept first, gained at the end";
    EXPECT_EQ(s.Blatt(k5b)->AnzahlEltern(), 0u);

    std::vector<Set*> kinder;
    // The children are copied before the criteria are emptied, because the criterion set is
    // deleted with its criterion and can't be asked afterwards.
    for (std::uint32_t i = 0; i < kriteriumsset->AnzahlKinder(); ++i) kinder.push_back(kriteriumsset->Kind(i));
    // Hiding all sets first makes a later visibility of 1 attributable to the loss of the last
    // parent.
    for (Set* set : s.Folge()) set->SetzeSichtbar(0);
    s.mengen.ErsetzeKriterien({});
    s.Abgleich();
    EXPECT_EQ(s.Namen(), (Liste{"5c", "5a", "7b", "6a"}));
    for (Set* kind : kinder) {
        EXPECT_EQ(kind->AnzahlEltern(), 0u);
        EXPECT_EQ(kind->Sichtbar(), 1) << kind->Name();
    }
    // 5b had already left the criterion set before everything was hidden. It loses no parent in
    // this run, so nothing makes it visible again.
    EXPECT_EQ(s.Blatt(k5b)->Sichtbar(), 0);
}

TEST(MengentabelleTest, DeletingASetUnlinksItAndRefusesAnUnknownId) {
    Schule s;
    Set& oben1 = s.Gruppe("oben1");
    Set& oben2 = s.Gruppe("oben2");
    Set& mitte = s.Gruppe("mitte");
    Set& einzeln = s.Gruppe("einzeln");
    Set& doppelt = s.Gruppe("doppelt");
    s.mengen.MacheZuTeilmenge(mitte, oben1);
    s.mengen.MacheZuTeilmenge(mitte, oben2);
    s.mengen.MacheZuTeilmenge(einzeln, mitte);
    s.mengen.MacheZuTeilmenge(doppelt, mitte);
    // doppelt now has two parents, mitte and oben1, while einzeln has only mitte. Deleting mitte
    // thus covers both cases: a child that becomes a root and one that stays below another parent.
    s.mengen.MacheZuTeilmenge(doppelt, oben1);
    for (Set* set : s.Folge()) set->SetzeSichtbar(0);
    const std::uint32_t version = s.mengen.Version();

    s.mengen.LoescheSet(mitte.Id());
    EXPECT_EQ(Namen(oben1), (Liste{"doppelt"}));
    EXPECT_EQ(oben2.AnzahlKinder(), 0u);
    EXPECT_EQ(einzeln.AnzahlEltern(), 0u);
    EXPECT_EQ(einzeln.Sichtbar(), 1) << "its only parent went";
    EXPECT_EQ(doppelt.AnzahlEltern(), 1u);
    EXPECT_EQ(doppelt.Sichtbar(), 0) << "it still has a parent";
    EXPECT_GT(s.mengen.Version(), version);
    EXPECT_THROW(s.mengen.LoescheSet(123456), Satzliste<Set>::NotFound);
}

// ---- relation, cycles, numbering ----

TEST(MengentabelleTest, TheRelationHoldsReachabilityAndDirectLinksOfEveryPair) {
    Schule s;
    Set& di1 = s.Gruppe("Di1");
    Set& mo1 = s.Gruppe("Mo1");
    Set& dienstag = s.Gruppe("Dienstag");
    Set& montag = s.Gruppe("Montag");
    Set& woche = s.Gruppe("Woche");
    s.mengen.MacheZuTeilmenge(montag, woche);
    s.mengen.MacheZuTeilmenge(dienstag, woche);
    s.mengen.MacheZuElement(mo1, montag);
    s.mengen.MacheZuElement(di1, dienstag);
    EXPECT_TRUE(s.mengen.PruefeHuelle());
    // Positions in list order: Woche 0, Montag 1, Dienstag 2, Mo1 3, Di1 4.
    const std::uint16_t erwartet[5][5] = {
        {15, 5, 5, 1, 1}, {10, 15, 0, 5, 0}, {10, 0, 15, 0, 5}, {2, 10, 0, 15, 0}, {2, 0, 10, 0, 15}};
    // Each value is a sum of bits for the pair (i, j): 1 if i reaches j, 2 if j reaches i, 4 if j
    // is a direct child of i, 8 if i is a direct child of j. Woche to Montag is 1 + 4 = 5 and the
    // way back 2 + 8 = 10; Woche to Mo1 goes through Montag, so it is 1, and 2 back. Sets without
    // a path between them give 0, and the diagonal holds all four bits, 15. Subset and element
    // links look the same here.
    for (std::uint32_t i = 0; i < 5; ++i) {
        for (std::uint32_t j = 0; j < 5; ++j) EXPECT_EQ(s.mengen.Relation(i, j), erwartet[i][j]) << i << "," << j;
    }
    EXPECT_EQ(s.mengen.SetNachIndex(3), &mo1);
    EXPECT_EQ(mo1.Listenposition(), 3u);
}

TEST(MengentabelleTest, TwoSetsThatContainEachOtherAreACycleThatTheDialogRefuses) {
    Schule s;
    Set& a = s.Gruppe("A");
    Set& b = s.Gruppe("B");
    Set& c = s.Gruppe("C");
    s.mengen.MacheZuTeilmenge(a, b);
    s.mengen.MacheZuTeilmenge(b, c);
    // This link closes the ring: c contains b, b contains a, and a contains c. The linking calls
    // build it without objection; the cycle is found by the closure test that follows.
    s.mengen.MacheZuElement(c, a);
    for (Set* set : s.Folge()) set->SetzeSichtbar(0);
    s.mengen.SetzeVerhaeltnis(a, b, -3);

    EXPECT_FALSE(s.mengen.PruefeHuelle());
    EXPECT_TRUE(s.mengen.ZyklusGefunden());
    EXPECT_EQ(a.Sichtbar() + b.Sichtbar() + c.Sichtbar(), 3) << "every set on the cycle is shown as a root";
    // True means here only that there was nothing new to compute. Whether the sets are free of
    // cycles must be asked with IstZyklenfrei, which still says no.
    EXPECT_TRUE(s.mengen.PruefeHuelle()) << "no new test while the relation is up to date";
    EXPECT_FALSE(s.mengen.IstZyklenfrei());
    // While there is a cycle the rating reads as 0, but the stored -3 is not lost: it is back once
    // the ring is cut below.
    EXPECT_EQ(s.mengen.Bewertung(&a, &b), 0);
    // Counting and collecting still end.
    const Set::Massenbearbeitung massen;
    EXPECT_EQ(a.Anzahl(), 1u);
    VFarray<Set*> elemente;
    s.mengen.Elemente(&a, elemente, true);
    // A flattened collection holds leaf sets, and the ring contains none.
    EXPECT_EQ(elemente.count(), 0u);

    // The parent comes first and the child second, the reverse of MacheZuTeilmenge and
    // MacheZuElement.
    ASSERT_TRUE(s.mengen.EntferneAusElter(a, c));
    EXPECT_TRUE(s.mengen.IstZyklenfrei());
    EXPECT_EQ(s.mengen.Bewertung(&a, &b), -3);
}

TEST(MengentabelleTest, NumberingCountsTheLeafSetsOfEachKindInListOrder) {
    Schule s;
    s.mengen.Nummeriere();
    EXPECT_EQ(s.mengen.AnzahlZeiteinheiten(), 0u);
    EXPECT_EQ(s.mengen.AnzahlObjektsets(), 0u);

    const std::uint32_t lehrer = s.Typ("Lehrer");
    const std::uint32_t zeit = s.Typ("Zeit", 1);
    s.Objekt(lehrer, "A", "A");
    s.Objekt(zeit, "Z1", "Z1");
    s.Objekt(lehrer, "B", "B");
    s.Objekt(zeit, "Z2", "Z2");
    s.Abgleich();
    Set& gruppe = s.Gruppe("G");
    gruppe.SetzeLaufnummer(77);
    s.mengen.Nummeriere();
    EXPECT_EQ(s.Namen(), (Liste{"G", "A", "Z1", "B", "Z2"}));
    EXPECT_EQ(s.mengen.AnzahlZeiteinheiten(), 2u);
    EXPECT_EQ(s.mengen.AnzahlObjektsets(), 2u);
    EXPECT_EQ(s.mengen.Zeiteinheit(0)->Name(), "Z1");
    EXPECT_EQ(s.mengen.Zeiteinheit(1)->Name(), "Z2");
    EXPECT_EQ(s.mengen.Objektset(1)->Name(), "B");
    // Running numbers start at 0 for each kind, whereas the list position counts all sets. In G,
    // A, Z1, B, Z2 the set B has position 3 but is the second object set, so its number is 1.
    EXPECT_EQ(s.mengen.Objektset(1)->Laufnummer(), 1u);
    EXPECT_EQ(s.mengen.Zeiteinheit(1)->Listenposition(), 4u);
    EXPECT_EQ(gruppe.Laufnummer(), 77u) << "non-leaf sets keep their number";
}

// ---- elements ----

TEST(MengentabelleTest, ElementsAreCollectedOnceEachFlattenedOrWhole) {
    Schule s;
    const std::uint32_t lehrer = s.Typ("Lehrer");
    s.Objekt(lehrer, "A", "A");
    s.Objekt(lehrer, "B", "B");
    s.Objekt(lehrer, "C", "C");
    s.Abgleich();
    s.Abgleich();
    // The leaf pointers are taken before the groups exist. Groups go to the head, so the same
    // indices would name other sets afterwards.
    std::vector<Set*> blatt = s.Folge();  // A, B, C
    Set& leer = s.Gruppe("leer");
    Set& paar = s.Gruppe("paar");
    Set& alle = s.Gruppe("alle");
    s.mengen.MacheZuElement(*blatt[0], paar);
    s.mengen.MacheZuElement(*blatt[1], paar);
    s.mengen.MacheZuElement(paar, alle);
    // paar already hangs below alle as an element. The unflattened result still shows paar itself
    // and not A, so the first link decides.
    s.mengen.MacheZuTeilmenge(paar, alle);
    // B can now be reached directly and through paar, yet the flattened result may list it once
    // only.
    s.mengen.MacheZuElement(*blatt[1], alle);
    s.mengen.MacheZuElement(*blatt[2], alle);
    s.mengen.MacheZuElement(leer, alle);

    struct Fall {
        Set* set;
        bool flach;
        Liste erwartet;
    };
    // Unflattened, an element that is a group stays whole; flattened, it is replaced by its leaf
    // sets. A set without children yields itself, except that an empty group yields nothing when
    // flattened, since it is no leaf.
    const Fall faelle[] = {{&alle, false, {"paar", "B", "C", "leer"}},
                           {&alle, true, {"A", "B", "C"}},
                           {&paar, false, {"A", "B"}},
                           {blatt[2], false, {"C"}},
                           {blatt[2], true, {"C"}},
                           {&leer, false, {"leer"}},
                           {&leer, true, {}}};
    for (const Fall& fall : faelle) {
        VFarray<Set*> liste;
        s.mengen.Elemente(fall.set, liste, fall.flach);
        EXPECT_EQ(Namen(liste), fall.erwartet) << fall.set->Name() << (fall.flach ? " flat" : "");
    }
    EXPECT_EQ(alle.Anzahl(), 4u) << "the count agrees with the unflattened collection";
}

TEST(MengentabelleTest, TheCountEqualsTheUnflattenedCollectionOnRandomGraphs) {
    Schule s;
    // A fixed seed and unsigned arithmetic that wraps at 32 bits give the same graphs in each run,
    // so a failure can be repeated.
    std::uint32_t zustand = 12345;
    const auto zufall = [&zustand](std::uint32_t n) {
        zustand = zustand * 1103515245u + 12345u;
        // The upper half is used because the lowest bit of such a generator simply alternates:
        // multiplier and increment are both odd. zufall(2) would then switch strictly between the
        // two link kinds. n must not be 0.
        return (zustand >> 16) % n;
    };
    for (int runde = 0; runde < 20; ++runde) {
        std::vector<Set*> sets;
        for (int i = 0; i < 30; ++i) {
            Set& set = s.Gruppe("s");
            if (i < 8) set.SetzeBlatt(1);
            sets.push_back(&set);
        }
        // Edges only from later to earlier sets keep the graph acyclic.
        for (std::uint32_t i = 8; i < sets.size(); ++i) {
            const std::uint32_t kinder = zufall(5);
            for (std::uint32_t k = 0; k < kinder; ++k) {
                // Index i is at least 8 here and the child lies below it. The same child may be
                // drawn twice, which also covers repeated links.
                Set& kind = *sets[zufall(i)];
                if (zufall(2) == 0) {
                    s.mengen.MacheZuElement(kind, *sets[i]);
                } else if (!kind.IstBlatt()) {
                    // A leaf is not accepted as a subset, so such a draw adds no link.
                    s.mengen.MacheZuTeilmenge(kind, *sets[i]);
                }
            }
        }
        for (Set* set : sets) {
            // A group without children collects itself, as leer does in the test above, so a count
            // of 0 can't be compared with the size of the collection.
            if (set->Anzahl() == 0) continue;
            VFarray<Set*> liste;
            s.mengen.Elemente(set, liste, false);
            EXPECT_EQ(liste.count(), set->Anzahl());
        }
        // Each round removes its 30 sets, so the next one starts with an empty table and the final
        // count must be 0.
        for (Set* set : sets) s.mengen.LoescheSet(set->Id());
    }
    EXPECT_EQ(s.mengen.Anzahl(), 0u);
}

TEST(MengentabelleTest, HeaderClicksSwitchChildKindsInsideTheLevelSet) {
    Schule s;
    Set& di2 = s.Gruppe("Di2");
    Set& di1 = s.Gruppe("Di1");
    Set& mo2 = s.Gruppe("Mo2");
    Set& mo1 = s.Gruppe("Mo1");
    Set& dienstag = s.Gruppe("Dienstag");
    Set& montag = s.Gruppe("Montag");
    Set& woche = s.Gruppe("Woche");
    // The sets become leaves by the flag alone; no objects or reconciliation are needed for
    // collecting elements.
    for (Set* einheit : {&mo1, &mo2, &di1, &di2}) einheit->SetzeBlatt(1);
    s.mengen.MacheZuTeilmenge(montag, woche);
    s.mengen.MacheZuTeilmenge(dienstag, woche);
    s.mengen.MacheZuElement(mo1, montag);
    s.mengen.MacheZuElement(mo2, montag);
    s.mengen.MacheZuElement(di1, dienstag);
    s.mengen.MacheZuElement(di2, dienstag);
    const auto elemente = [&] {
        VFarray<Set*> liste;
        s.mengen.Elemente(&woche, liste, false);
        return Namen(liste);
    };
    // Montag and Dienstag are linked as subsets, so they are replaced by their own elements.
    ASSERT_EQ(elemente(), (Liste{"Mo1", "Mo2", "Di1", "Di2"}));

    // With false, the parent of the clicked set is folded up: Montag, which holds Mo1 inside
    // Woche, changes from subset to element and appears whole. Dienstag is not touched.
    s.mengen.SetzeElementart(&woche, &mo1, false);
    EXPECT_EQ(elemente(), (Liste{"Montag", "Di1", "Di2"}));
    s.mengen.SetzeElementart(&woche, &mo1, true);  // a leaf: nothing changes
    EXPECT_EQ(elemente(), (Liste{"Montag", "Di1", "Di2"}));
    // With true, the clicked set itself is opened: Montag becomes a subset again and its units
    // return.
    s.mengen.SetzeElementart(&woche, &montag, true);
    EXPECT_EQ(elemente(), (Liste{"Mo1", "Mo2", "Di1", "Di2"}));
}

// ---- dialog edits ----

TEST(MengentabelleTest, TheSetDialogRefusesLinksToAndFromFixedSets) {
    Schule s;
    const std::uint32_t lehrer = s.Typ("Lehrer");
    s.Objekt(lehrer, "A", "A");
    s.Abgleich();
    Set& blatt = *s.Folge().front();
    // The criterion is used with its defaults, and these already take in the leaf set. That gives
    // the leaf its first parent for the removal checks below.
    Criterium kriterium = s.mengen.NeuesKriterium();
    s.mengen.ErsetzeKriterien({kriterium});
    s.Abgleich();
    Set& kriteriumsset = *s.Folge().front();
    Set& a = s.Gruppe("a");
    Set& b = s.Gruppe("b");
    // The setup has changed the document, so the flag is reset. The check after the refused links
    // then shows that a refusal leaves the document unchanged.
    s.dokument.SetzeGeaendert(false);

    EXPECT_FALSE(s.mengen.MacheZuTeilmenge(a, a));
    EXPECT_FALSE(s.mengen.MacheZuTeilmenge(blatt, a)) << "a leaf as subset";
    EXPECT_FALSE(s.mengen.MacheZuTeilmenge(a, blatt));
    EXPECT_FALSE(s.mengen.MacheZuTeilmenge(a, kriteriumsset));
    EXPECT_FALSE(s.mengen.MacheZuElement(a, kriteriumsset));
    EXPECT_FALSE(s.dokument.IstGeaendert());
    EXPECT_TRUE(s.mengen.MacheZuElement(blatt, a)) << "a leaf as element";
    EXPECT_TRUE(s.mengen.MacheZuTeilmenge(b, a));
    EXPECT_TRUE(s.dokument.IstGeaendert());

    EXPECT_FALSE(s.mengen.Benenne(blatt, "x"));
    EXPECT_TRUE(s.mengen.Benenne(b, "x"));
    EXPECT_EQ(b.Name(), "x");
    EXPECT_FALSE(s.mengen.LoescheWennNichtFest(blatt.Id()));
    EXPECT_FALSE(s.mengen.LoescheWennNichtFest(kriteriumsset.Id()));

    // Removing a leaf from a criterion set only makes it a root.
    blatt.SetzeSichtbar(0);
    EXPECT_FALSE(s.mengen.EntferneAusElter(kriteriumsset, blatt));
    EXPECT_EQ(blatt.Sichtbar(), 0) << "it still has two parents";
    // The leaf had two parents, a and the criterion set. Once a is gone, the next attempt on the
    // criterion set still returns false and keeps the link, but it makes the leaf visible as a
    // root.
    EXPECT_TRUE(s.mengen.EntferneAusElter(a, blatt));
    EXPECT_FALSE(s.mengen.EntferneAusElter(kriteriumsset, blatt));
    EXPECT_EQ(blatt.Sichtbar(), 1);
    EXPECT_EQ(kriteriumsset.AnzahlKinder(), 1u);

    EXPECT_FALSE(s.mengen.SchalteSichtbarkeit(a)) << "a root stays visible";
    EXPECT_TRUE(s.mengen.SchalteSichtbarkeit(b));
    EXPECT_EQ(b.Sichtbar(), 0);
    const std::uint32_t bId = b.Id();
    EXPECT_TRUE(s.mengen.LoescheWennNichtFest(bId));
    EXPECT_EQ(s.mengen.FindeSet(bId), nullptr);
}

TEST(MengentabelleTest, MovingAChildCarriesItsKindAndStopsAtTheEnds) {
    Schule s;
    Set& elter = s.Gruppe("E");
    Set& x = s.Gruppe("x");
    Set& y = s.Gruppe("y");
    Set& z = s.Gruppe("z");
    s.mengen.MacheZuTeilmenge(x, elter);
    s.mengen.MacheZuElement(y, elter);
    s.mengen.MacheZuTeilmenge(z, elter);
    // Moving up swaps y with x, and the kinds must move along: y stays an element at index 0 and x
    // a subset at index 1. If only the children were swapped, both would change their kind.
    s.mengen.Verschiebe(elter, y, true);
    EXPECT_EQ(Namen(elter), (Liste{"y", "x", "z"}));
    EXPECT_FALSE(elter.IstTeilmenge(0));
    EXPECT_TRUE(elter.IstTeilmenge(1));
    s.mengen.Verschiebe(elter, y, true);
    EXPECT_EQ(Namen(elter), (Liste{"y", "x", "z"}));
    s.mengen.Verschiebe(elter, x, false);
    // The first move took x past z to the end, so this one must do nothing.
    s.mengen.Verschiebe(elter, x, false);
    EXPECT_EQ(Namen(elter), (Liste{"y", "z", "x"}));
}

TEST(MengentabelleTest, TheCriteriaDialogReplacesTheCriteriaInItsOrderOrNotAtAll) {
    Schule s;
    // a and b are local copies; the list gets them through ErsetzeKriterien.
    Criterium a = s.mengen.NeuesKriterium();
    Criterium b = s.mengen.NeuesKriterium();
    EXPECT_EQ(a.Name(), "ohne Namen");
    s.mengen.ErsetzeKriterien({a, b});
    ASSERT_EQ(s.mengen.Kriterien().count(), 2u);
    EXPECT_EQ(s.mengen.Kriterien().NextNode(nullptr)->value.Id(), b.Id()) << "each is inserted at the head";
    // Passing a twice means the same id twice. The exception must leave the previous two criteria
    // in place, as the count after it shows.
    EXPECT_THROW(s.mengen.ErsetzeKriterien({a, a}), Satzliste<Criterium>::Duplicate);
    EXPECT_EQ(s.mengen.Kriterien().count(), 2u);
}

TEST(MengentabelleTest, TheTimeCourseNumbersUnitsAndBreaksFromTheTop) {
    Schule s;
    const std::uint32_t zeit = s.Typ("Zeit", 1);
    std::vector<Set*> u;
    for (const char* name : {"U1", "U2", "U3", "U4"}) {
        s.Objekt(zeit, name, name);
    }
    s.Abgleich();
    for (const char* name : {"U1", "U2", "U3", "U4"}) {
        for (Set* set : s.Folge()) {
            if (set->Name() == name) u.push_back(set);
        }
    }
    using A = Zeitablaufzeile::Art;
    s.mengen.SetzeZeitablauf({{A::Zeiteinheit, u[0]->Id()},
                              {A::Zeiteinheit, u[1]->Id()},
                              {A::KleineUnterbrechung, 0},
                              {A::Zeiteinheit, u[2]->Id()},
                              {A::GrosseUnterbrechung, 0},
                              {A::Zeiteinheit, u[3]->Id()},
                              {A::Zeiteinheit, 999}});
    // A position is the unit's running number plus 100000 for each small break and 100000000 for
    // each big break above it. U3 is third after one small break, so 100003; U4 is fourth after
    // one of each, so 100100004. The day is the number of big breaks above. The last line names an
    // id without a set and is skipped.
    EXPECT_EQ(u[0]->Zeitposition(), 1u);
    EXPECT_EQ(u[1]->Zeitposition(), 2u);
    EXPECT_EQ(u[2]->Zeitposition(), 100003u);
    EXPECT_EQ(u[3]->Zeitposition(), 100100004u);
    EXPECT_EQ(u[2]->Tag(), 0u);
    EXPECT_EQ(u[3]->Tag(), 1u);

    const auto zeilen = [&] {
        std::string text;
        for (const Zeitablaufzeile& zeile : s.mengen.Zeitablauf()) {
            if (zeile.art == A::KleineUnterbrechung) text += "- ";
            if (zeile.art == A::GrosseUnterbrechung) text += "= ";
            if (zeile.art == A::Zeiteinheit) text += s.mengen.FindeSet(zeile.setId)->Name() + " ";
        }
        return text;
    };
    EXPECT_EQ(zeilen(), "U1 U2 - U3 = U4 ");
    // A big break at the top shows no line; two small breaks in a row show as one; a unit taken
    // out is no longer listed.
    s.mengen.SetzeZeitablauf({{A::GrosseUnterbrechung, 0},
                              {A::Zeiteinheit, u[3]->Id()},
                              {A::KleineUnterbrechung, 0},
                              {A::KleineUnterbrechung, 0},
                              {A::Zeiteinheit, u[0]->Id()},
                              {A::Zeiteinheit, u[1]->Id()}});
    s.mengen.NimmAusZeitablauf(*u[2]);
    // The leading big break still counts in the position, 100000000 + 1, although no line is shown
    // for it. The two small breaks put U1 200000 further on, but the listing shows one line for
    // such a gap.
    EXPECT_EQ(u[3]->Zeitposition(), 100000001u);
    EXPECT_EQ(zeilen(), "U4 - U1 U2 ");
}

// ---- file ----

// Builds a small linked table: two planner sets, two leaf sets, a criterion and ratings.
void Fuelle(Schule& s) {
    const std::uint32_t lehrer = s.Typ("Lehrer");
    s.Objekt(lehrer, "A", "Anton");
    s.Objekt(lehrer, "B", "Berta");
    s.Abgleich();
    s.Abgleich();
    // As in the element test, the leaf sets are fetched before the criterion set and the groups
    // move in front of them.
    std::vector<Set*> blatt = s.Folge();
    Criterium kriterium = s.mengen.NeuesKriterium();
    kriterium.SetzeName("alle Lehrer");
    kriterium.SetzeTypId(lehrer);
    s.mengen.ErsetzeKriterien({kriterium});
    s.Abgleich();
    Set& gruppe = s.Gruppe("Gruppe");
    Set& oben = s.Gruppe("Oben");
    s.mengen.MacheZuElement(*blatt[0], gruppe);
    s.mengen.MacheZuTeilmenge(gruppe, oben);
    s.mengen.MacheZuElement(*blatt[1], oben);
    s.mengen.SetzeVerhaeltnis(*blatt[0], *blatt[1], -2);
    s.mengen.SetzeVerhaeltnis(*blatt[0], oben, 3);
    gruppe.SetzeZeitposition(5);
}

std::vector<std::uint8_t> Speichere(Mengentabelle& mengen) {
    // An archive created without data is for writing, one created from bytes is for reading;
    // Serialize serves both directions.
    CArchive ar;
    mengen.Serialize(ar);
    return ar.Daten();
}

TEST(MengentabelleTest, AnEmptyTableIsThreeZeroCounts) {
    Schule s;
    // Twelve bytes are three 32-bit zeros: the two counts that open the composed files below and
    // the one that closes them.
    EXPECT_EQ(Speichere(s.mengen), std::vector<std::uint8_t>(12, 0));
}

TEST(MengentabelleTest, LoadingReversesTheListsAndResolvesEveryLink) {
    Schule s;
    Fuelle(s);
    const Liste namen = s.Namen();
    const std::vector<std::uint8_t> datei = Speichere(s.mengen);

    Schule t;
    CArchive leser(datei);
    const std::uint32_t version = t.mengen.Version();
    t.mengen.Serialize(leser);
    EXPECT_EQ(leser.Verbleibend(), 0u);
    // Loading moves the version by exactly one, however many sets are read.
    EXPECT_EQ(t.mengen.Version(), version + 1);
    // Each loaded record goes to the head of its list, so the last one saved ends up first.
    const Liste umgekehrt(namen.rbegin(), namen.rend());
    EXPECT_EQ(t.Namen(), umgekehrt);
    for (Set* set : t.Folge()) {
        const Set* original = s.mengen.FindeSet(set->Id());
        ASSERT_NE(original, nullptr);
        ASSERT_EQ(set->AnzahlKinder(), original->AnzahlKinder());
        for (std::uint32_t i = 0; i < set->AnzahlKinder(); ++i) {
            EXPECT_EQ(t.mengen.FindeSet(set->Kind(i)->Id()), set->Kind(i)) << "points into the loaded table";
            EXPECT_EQ(set->Kind(i)->Id(), original->Kind(i)->Id());
            EXPECT_EQ(set->IstTeilmenge(i), original->IstTeilmenge(i));
        }
        ASSERT_EQ(set->AnzahlEltern(), original->AnzahlEltern());
        EXPECT_EQ(set->Zeitposition(), original->Zeitposition());
        EXPECT_EQ(set->Bewertungen().count(), original->Bewertungen().count());
    }
    EXPECT_EQ(t.mengen.Kriterien().count(), 1u);
    t.mengen.Nummeriere();
    EXPECT_EQ(t.mengen.SetNachIndex(0)->Name(), namen.back());

    // A second round trip reverses the order back and writes the first bytes again.
    const std::vector<std::uint8_t> zweite = Speichere(t.mengen);
    Schule u;
    CArchive leser2(zweite);
    u.mengen.Serialize(leser2);
    EXPECT_EQ(Speichere(u.mengen), datei);
}

TEST(MengentabelleTest, AFileNamingAMissingSetIsRefusedAndLeavesTheTableEmpty) {
    CArchive schreiber;
    schreiber << std::uint32_t{1} << std::uint32_t{1};
    for (int i = 0; i < 6; ++i) schreiber << std::uint32_t{0};
    schreiber << std::uint16_t{0} << std::string("G") << std::uint32_t{0} << std::uint16_t{0} << std::uint32_t{0}
              << std::uint32_t{0x44} << std::uint16_t{1} << std::uint32_t{0} << std::uint16_t{0};
    // The single child has the id 0x999, which no set in this file bears. Its id and its kind are
    // stored as two lists, each with its own count.
    schreiber << std::uint32_t{1} << std::uint32_t{0x999} << std::uint32_t{1} << std::uint16_t{1};
    schreiber << std::uint32_t{0} << std::uint32_t{0} << std::uint32_t{0};

    Schule s;
    // The table is filled beforehand so that the checks for emptiness show more than a load that
    // never started: old contents are gone as well after a failure.
    Fuelle(s);
    CArchive leser(schreiber.Daten());
    EXPECT_THROW(s.mengen.Serialize(leser), Satzliste<Set>::NotFound);
    EXPECT_EQ(s.mengen.Anzahl(), 0u);
    EXPECT_EQ(s.mengen.Kriterien().count(), 0u);
    // Numbering must still work after the failed load and must not count sets from before.
    s.mengen.Nummeriere();
    EXPECT_EQ(s.mengen.AnzahlObjektsets(), 0u);
}

TEST(MengentabelleTest, AFileWhoseChildrenAndParentsDisagreeIsRefused) {
    // Two sets: 0x44 lists 0x45 as child, but 0x45 does not list 0x44 as parent.
    CArchive schreiber;
    schreiber << std::uint32_t{2} << std::uint32_t{2};
    for (const std::uint32_t id : {0x44u, 0x45u}) {
        for (int i = 0; i < 6; ++i) schreiber << std::uint32_t{0};
        schreiber << std::uint16_t{0} << std::string("G") << std::uint32_t{0} << std::uint16_t{0} << std::uint32_t{0}
                  << id << std::uint16_t{1} << std::uint32_t{0} << std::uint16_t{0};
        if (id == 0x44u) {
            schreiber << std::uint32_t{1} << std::uint32_t{0x45} << std::uint32_t{1} << std::uint16_t{1};
        } else {
            schreiber << std::uint32_t{0} << std::uint32_t{0};
        }
        // Neither set names a parent, so the link from 0x44 to 0x45 exists on one side only.
        schreiber << std::uint32_t{0} << std::uint32_t{0};
    }
    schreiber << std::uint32_t{0};
    Schule s;
    CArchive leser(schreiber.Daten());
    // Both ids can be resolved here, so the error is a different one from that of a missing set:
    // the file contradicts itself.
    EXPECT_THROW(s.mengen.Serialize(leser), CArchiveException);
    EXPECT_EQ(s.mengen.Anzahl(), 0u);
}

TEST(MengentabelleTest, ATruncatedSectionIsRefusedAtEveryLength) {
    Schule s;
    Fuelle(s);
    const std::vector<std::uint8_t> datei = Speichere(s.mengen);
    // The full length is left out because it would load. Length 0 is included: even an empty table
    // needs its counts.
    for (std::size_t laenge = 0; laenge < datei.size(); ++laenge) {
        Schule t;
        CArchive leser(std::vector<std::uint8_t>(datei.begin(), datei.begin() + static_cast<std::ptrdiff_t>(laenge)));
        // The type of the exception is left open, since it may depend on the field in which the
        // data breaks off.
        EXPECT_ANY_THROW(t.mengen.Serialize(leser)) << laenge;
        EXPECT_EQ(t.mengen.Anzahl(), 0u);
    }
}

}  // namespace
}  // namespace korvintal
