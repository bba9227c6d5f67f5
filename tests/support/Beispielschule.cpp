/*
 * Builds a small school with a fixed timetable frame, without random numbers. The constructor
 * works in an order that its steps depend on: types, then objects, then the leaf sets derived from
 * them, then groups, views, the time course and finally the requirements. Objects are addressed by
 * Kürzel during the build, while the plan itself links everything by id. The constant tables feed
 * all steps, and their order matters, because it settles ties when teachers are chosen.
 */
#include "tests/support/Beispielschule.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/Set.h"
#include "model/Stammdatumstyp.h"

namespace korvintal {

namespace {

struct Person {
    const char* kuerzel;
    const char* name;
    // Kürzel of subjects, which must match entries of Stundentafel(); a subject that no teacher
    // lists here would leave the constructor without a teacher to choose.
    std::array<const char*, 2> faecher;
};

const std::vector<Person>& Kollegium() {
    static const std::vector<Person> lehrer = {
        {"MÜL", "Müller", {"D", "GE"}},  {"SCH", "Schmidt", {"M", "PH"}},  {"WEB", "Weber", {"SP", "BIO"}},
        {"FIS", "Fischer", {"E", "D"}},  {"WAG", "Wagner", {"M", "KU"}},   {"BEC", "Becker", {"E", "GE"}},
        {"HOF", "Hoffmann", {"BIO", "PH"}}, {"KOC", "Koch", {"D", "MU"}},  {"RIC", "Richter", {"KU", "REL"}},
        {"KLE", "Klein", {"REL", "GE"}}, {"WOL", "Wolf", {"SP", "M"}},     {"SRÖ", "Schröder", {"E", "MU"}},
    };
    return lehrer;
}

struct Fach {
    const char* kuerzel;
    const char* name;
    // Lessons per week for one class. The column adds up to 24, which must stay within the 30 time
    // units of the week.
    std::uint32_t stunden;
    const char* raum;  // a room's Kürzel, or null: one of the class rooms
};

const std::vector<Fach>& Stundentafel() {
    static const std::vector<Fach> faecher = {
        {"D", "Deutsch", 4, nullptr},   {"M", "Mathematik", 4, nullptr}, {"E", "Englisch", 3, nullptr},
        {"SP", "Sport", 2, "TH"},       {"BIO", "Biologie", 2, "PHY"},   {"PH", "Physik", 2, "PHY"},
        {"KU", "Kunst", 2, nullptr},    {"MU", "Musik", 1, nullptr},     {"GE", "Geschichte", 2, nullptr},
        {"REL", "Religion", 2, nullptr},
    };
    return faecher;
}

constexpr std::array<const char*, 6> kKlassen = {"5a", "5b", "6a", "6b", "7a", "7b"};
constexpr std::array<const char*, 5> kTage = {"Mo", "Di", "Mi", "Do", "Fr"};
constexpr std::array<const char*, 5> kTagnamen = {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag"};
constexpr std::uint32_t kStundenProTag = 6;

}  // namespace

Beispielschule::Beispielschule() {
    const std::uint32_t lehrerTyp = NeuerTyp("Lehrer", 0);
    const std::uint32_t klassenTyp = NeuerTyp("Klasse", 0);
    const std::uint32_t raumTyp = NeuerTyp("Raum", 0);
    const std::uint32_t fachTyp = NeuerTyp("Fach", 0);
    const std::uint32_t zeitTyp = NeuerTyp("Zeit", 1);
    plan_.Basistypen().Aktualisiere(0);

    Objekttabelle& objekte = plan_.Objekte();
    std::unordered_map<std::string, std::uint32_t> objektIds;  // by Kürzel
    // Creates an object and remembers its id. The map is shared by all types, so a Kürzel must be
    // unique across them: the lab is PHY because PH is already the subject Physik, and a duplicate
    // would silently replace the earlier id.
    const auto neuesObjekt = [&](std::uint32_t typ, const std::string& kuerzel, const std::string& name) {
        Stammdatumstyp* objekt = objekte.NeuesObjekt(typ);
        objekte.AendereKuerzel(*objekt, kuerzel);
        objekte.AendereName(*objekt, name);
        objektIds[kuerzel] = objekt->Id();
    };
    for (const Person& p : Kollegium()) neuesObjekt(lehrerTyp, p.kuerzel, p.name);
    // The tables show the first four characters of a name, so classes, rooms and time units are
    // named as short as their Kürzel.
    for (const char* k : kKlassen) neuesObjekt(klassenTyp, k, k);
    for (int r = 1; r <= 6; ++r) neuesObjekt(raumTyp, "R10" + std::to_string(r), "R10" + std::to_string(r));
    neuesObjekt(raumTyp, "PHY", "Labor");
    neuesObjekt(raumTyp, "TH", "Halle");
    for (const Fach& f : Stundentafel()) neuesObjekt(fachTyp, f.kuerzel, f.name);
    std::vector<std::string> zeiten;
    for (std::size_t t = 0; t < kTage.size(); ++t)
        for (std::uint32_t s = 1; s <= kStundenProTag; ++s) {
            // Filled day by day, so lesson s (from 0) of day t lies at index t * 6 + s; Di3 is at
            // 1 * 6 + 2 = 8. The slices and lookups below rely on this layout.
            zeiten.push_back(kTage[t] + std::to_string(s));
            neuesObjekt(zeitTyp, zeiten.back(), zeiten.back());
        }
    Mengentabelle& mengen = plan_.Mengen();
    // Must follow the creation of all objects, because the leaf sets looked up next are derived
    // from them.
    mengen.Aktualisiere(0);

    // The leaf set of every object, by the object's Kürzel.
    const std::unordered_map<std::uint32_t, Set*> blattVonObjekt = BlaetterNachObjekt();
    // Goes from Kürzel to object id to leaf set. An unknown Kürzel makes at() throw
    // std::out_of_range instead of adding an empty entry.
    const auto blatt = [&](const std::string& kuerzel) -> Set& { return *blattVonObjekt.at(objektIds.at(kuerzel)); };
    // Creates a named set and makes the leaf set of each listed Kürzel an element of it. Callers
    // keep the returned reference, and blatt keeps its pointers, while more sets are created, so
    // the set table must not move its sets in memory.
    const auto gruppe = [&](const char* name, const std::vector<std::string>& glieder) -> Set& {
        Set& set = mengen.NeuesSet();
        mengen.Benenne(set, name);
        for (const std::string& g : glieder) mengen.MacheZuElement(blatt(g), set);
        return set;
    };
    const std::uint32_t klassenraeume =
        gruppe("Klassenräume", {"R101", "R102", "R103", "R104", "R105", "R106"}).Id();
    gruppe("Klassen", {kKlassen.begin(), kKlassen.end()});
    // Walks the set list for count() steps, so an empty list is never dereferenced. Returns the id
    // of the first set with that name, or 0 if there is none.
    const auto setMitNamen = [&](const char* name) {
        auto* k = mengen.Sets().NextNode(nullptr);
        for (std::uint32_t i = 0; i < mengen.Sets().count(); ++i, k = mengen.Sets().NextNode(k))
            if (k->value.Name() == name) return k->value.Id();
        return std::uint32_t{0};
    };
    std::vector<std::string> alleLehrer;
    for (const Person& p : Kollegium()) alleLehrer.push_back(p.kuerzel);
    gruppe("Kollegium", alleLehrer);
    std::vector<std::string> faecher;
    for (const Fach& f : Stundentafel()) faecher.push_back(f.kuerzel);
    const std::uint32_t faecherSet = gruppe("Fächer", faecher).Id();
    const std::uint32_t klassenSet = setMitNamen("Klassen");
    const std::uint32_t kollegiumSet = setMitNamen("Kollegium");
    // The week as days and as lessons of the day: a time unit belongs to its day and to its lesson,
    // so a table of days times lessons puts each entry in the one cell of its slot.
    Set& woche = mengen.NeuesSet();
    mengen.Benenne(woche, "Woche");
    Set& stunden = mengen.NeuesSet();
    mengen.Benenne(stunden, "Stunden");
    for (std::size_t t = 0; t < kTage.size(); ++t) {
        // Takes six neighbouring entries: for t = 1 the range is 6 up to but not including 12,
        // that is Di1 to Di6. The day is added to the week as one element, not as its six lessons.
        Set& tag = gruppe(kTagnamen[t], {zeiten.begin() + static_cast<std::ptrdiff_t>(t * kStundenProTag),
                                         zeiten.begin() + static_cast<std::ptrdiff_t>((t + 1) * kStundenProTag)});
        mengen.MacheZuElement(tag, woche);
    }
    for (std::uint32_t s = 0; s < kStundenProTag; ++s) {
        std::vector<std::string> gleicheStunde;
        // Steps through the days at a fixed lesson: s = 0 picks the indices 0, 6, 12, 18 and 24,
        // that is Mo1, Di1, Mi1, Do1 and Fr1, for the set "1. Stunde".
        for (std::size_t t = 0; t < kTage.size(); ++t) gleicheStunde.push_back(zeiten[t * kStundenProTag + s]);
        const std::string name = std::to_string(s + 1) + ". Stunde";
        mengen.MacheZuElement(gruppe(name.c_str(), gleicheStunde), stunden);
    }
    // Adds a view with up to two column sets and one row set; the places left over are 0. The sets
    // are stored by id, so they have to exist before the view is defined.
    const auto ansicht = [&](const char* name, std::uint32_t spalten0, std::uint32_t spalten1, std::uint32_t zeilen0) {
        Ansichtsbasis definition;
        definition.name = name;
        definition.horizontal = {spalten0, spalten1, 0};
        definition.vertikal = {zeilen0, 0, 0};
        plan_.Ansichten().Add(definition);
    };
    ansicht("Klassenplan", woche.Id(), stunden.Id(), klassenSet);
    ansicht("Lehrerplan", woche.Id(), stunden.Id(), kollegiumSet);
    ansicht("Vorgaben nach Klassen", faecherSet, 0, klassenSet);

    using Art = Zeitablaufzeile::Art;
    std::vector<Zeitablaufzeile> zeilen;
    for (std::size_t t = 0; t < kTage.size(); ++t) {
        // Breaks are lines of their own between the time units and carry no set. Five days give 30
        // time units, 4 big breaks and 10 small ones, 44 lines in all.
        if (t > 0) zeilen.push_back({Art::GrosseUnterbrechung, 0});
        for (std::uint32_t s = 0; s < kStundenProTag; ++s) {
            if (s == 2 || s == 4) zeilen.push_back({Art::KleineUnterbrechung, 0});
            zeilen.push_back({Art::Zeiteinheit, blatt(zeiten[t * kStundenProTag + s]).Id()});
        }
    }
    mengen.SetzeZeitablauf(zeilen);

    Gruppenstruktur& vorgaben = plan_.Vorgaben();
    // Lessons given to each teacher so far, by the teacher's index in Kollegium().
    std::vector<std::uint32_t> last(Kollegium().size(), 0);
    for (const char* klasse : kKlassen) {
        for (const Fach& f : Stundentafel()) {
            // The size of the list means that no teacher is chosen yet; the test below checks for
            // it first, so last is never read at that index.
            std::size_t wahl = Kollegium().size();
            for (std::size_t l = 0; l < Kollegium().size(); ++l) {
                const auto& faecher = Kollegium()[l].faecher;
                const bool kann = std::find_if(faecher.begin(), faecher.end(), [&](const char* k) {
                                      // Compared as strings, since comparing two const char* would
                                      // compare addresses.
                                      return std::string(k) == f.kuerzel;
                                  }) != faecher.end();
                // The strict comparison keeps the earlier teacher on a tie. For 5a, Deutsch goes
                // to MÜL, as all stand at 0; for 5b, MÜL has 4, FIS 3 and KOC 1, so KOC gets it.
                if (kann && (wahl == Kollegium().size() || last[l] < last[wahl])) wahl = l;
            }
            last[wahl] += f.stunden;
            const std::uint32_t id = vorgaben.Neu(0);
            vorgaben.NeuesMitglied(id, blatt(klasse).Id(), 1, 0);
            vorgaben.NeuesMitglied(id, blatt(f.kuerzel).Id(), 1, 0);
            vorgaben.NeuesMitglied(id, blatt(Kollegium()[wahl].kuerzel).Id(), 1, 0);
            // A subject with a fixed room names that room's leaf set; the others name the whole
            // group, which leaves the choice among the six class rooms open.
            vorgaben.NeuesMitglied(id, f.raum != nullptr ? blatt(f.raum).Id() : klassenraeume, 1, 0);
            vorgaben.Finde(id)->SetzeGesamtanzahl(f.stunden);
            // Ends at 6 classes times 24 lessons, 144 in all.
            stunden_ += f.stunden;
        }
    }
}

Beispielschule::~Beispielschule() = default;

}  // namespace korvintal
