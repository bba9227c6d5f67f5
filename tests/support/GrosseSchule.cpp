/*
 * Generates a school of adjustable size from a seed. The parameters are checked before anything is
 * built; then types, objects, leaf sets, room groups and the time course are created, and last the
 * requirements are drawn class by class. All random choices come from one generator in a fixed
 * order, so an added, dropped or moved draw changes the rest of the plan for the same seed.
 */
#include "tests/support/GrosseSchule.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/Set.h"
#include "model/Stammdatumstyp.h"

namespace korvintal {

namespace {

std::string Kuerzel(char art, std::uint32_t nummer) {
    char text[16];
    // nummer counts from 0 and the text from 1, with at least two digits: 0 gives K01, 98 gives
    // K99 and 99 gives K100. Even the largest 32-bit number fits into the buffer.
    std::snprintf(text, sizeof text, "%c%02u", art, nummer + 1);
    return text;
}

// Takes 64 bits so that the product of days and periods arrives here without wrapping around; in
// 32 bits a huge product could look like a small valid count.
void PruefeAnzahl(std::uint64_t anzahl, const char* was) {
    if (anzahl == 0 || anzahl > GrosseSchule::kHoechstzahl) {
        throw std::invalid_argument(std::string("GrosseSchule: ") + was + " must be 1 to " +
                                    std::to_string(GrosseSchule::kHoechstzahl));
    }
}

GrosseSchule::Parameter MitSaat(std::uint32_t saat) {
    GrosseSchule::Parameter parameter;
    parameter.saat = saat;
    return parameter;
}

}  // namespace

// Changes the seed alone and leaves the sizes at their defaults.
GrosseSchule::GrosseSchule(std::uint32_t saat) : GrosseSchule(MitSaat(saat)) {}

GrosseSchule::GrosseSchule(const Parameter& p) {
    PruefeAnzahl(p.klassen, "classes");
    PruefeAnzahl(p.lehrer, "teachers");
    PruefeAnzahl(p.raeume, "rooms");
    PruefeAnzahl(std::uint64_t{p.tage} * p.stundenProTag, "days times periods");
    // 25 of the 35 rooms of the default school are class rooms; a school with a single room has no
    // special rooms, and its lessons all go to the class rooms.
    const std::uint32_t klassenraeumeAnzahl = std::max<std::uint32_t>(1, p.raeume * 5 / 7);
    // One above the even share of a teacher: 17 for the default school.
    const auto hoechstensProLehrer =
        static_cast<std::uint32_t>((std::uint64_t{p.wochenstunden} + p.lehrer - 1) / p.lehrer + 1);

    // The number sequence of std::mt19937 is laid down by the C++ standard, and the draws below
    // use plain remainders instead of a library distribution, whose results may differ between
    // implementations.
    std::mt19937 zufall(p.saat);
    const std::uint32_t lehrer = NeuerTyp("Lehrer", 0);
    const std::uint32_t klasse = NeuerTyp("Klasse", 0);
    const std::uint32_t raum = NeuerTyp("Raum", 0);
    const std::uint32_t zeit = NeuerTyp("Zeit", 1);
    plan_.Basistypen().Aktualisiere(0);

    Objekttabelle& objekte = plan_.Objekte();
    // Returns the ids in order of creation, so index i belongs to the Kürzel with number i + 1;
    // the index arithmetic below depends on that.
    const auto neueObjekte = [&](std::uint32_t typ, char art, std::uint32_t anzahl) {
        std::vector<std::uint32_t> ids;
        for (std::uint32_t i = 0; i < anzahl; ++i) {
            Stammdatumstyp* objekt = objekte.NeuesObjekt(typ);
            objekte.AendereKuerzel(*objekt, Kuerzel(art, i));
            ids.push_back(objekt->Id());
        }
        return ids;
    };
    const std::vector<std::uint32_t> lehrerIds = neueObjekte(lehrer, 'L', p.lehrer);
    const std::vector<std::uint32_t> klassenIds = neueObjekte(klasse, 'K', p.klassen);
    const std::vector<std::uint32_t> raumIds = neueObjekte(raum, 'R', p.raeume);
    const std::vector<std::uint32_t> zeitIds = neueObjekte(zeit, 'Z', p.tage * p.stundenProTag);
    Mengentabelle& mengen = plan_.Mengen();
    mengen.Aktualisiere(0);

    const std::unordered_map<std::uint32_t, Set*> blatt = BlaetterNachObjekt();
    // Puts the rooms from von up to but not including bis into a new set. With the defaults, 0 to
    // 25 takes R01 to R25 and 25 to 35 takes R26 to R35.
    const auto gruppe = [&](const char* name, std::uint32_t von, std::uint32_t bis) -> Set& {
        Set& set = mengen.NeuesSet();
        mengen.Benenne(set, name);
        for (std::uint32_t i = von; i < bis; ++i) mengen.MacheZuElement(*blatt.at(raumIds[i]), set);
        return set;
    };
    const std::uint32_t klassenraeume = gruppe("Klassenräume", 0, klassenraeumeAnzahl).Id();
    // With a single room nothing is left for a second group, so both names stand for the same set
    // and no empty group is created.
    const std::uint32_t fachraeume =
        klassenraeumeAnzahl < p.raeume ? gruppe("Fachräume", klassenraeumeAnzahl, p.raeume).Id() : klassenraeume;

    using Art = Zeitablaufzeile::Art;
    std::vector<Zeitablaufzeile> zeilen;
    for (std::uint32_t tag = 0; tag < p.tage; ++tag) {
        if (tag > 0) zeilen.push_back({Art::GrosseUnterbrechung, 0});
        for (std::uint32_t stunde = 0; stunde < p.stundenProTag; ++stunde) {
            // Puts a small break after every second period but none at the start of a day: with
            // eight periods, before the indices 2, 4 and 6. An odd number of periods works too, as
            // no break follows the last one.
            if (stunde > 0 && stunde % 2 == 0) zeilen.push_back({Art::KleineUnterbrechung, 0});
            zeilen.push_back({Art::Zeiteinheit, blatt.at(zeitIds[tag * p.stundenProTag + stunde])->Id()});
        }
    }
    mengen.SetzeZeitablauf(zeilen);

    // The hours are shared out evenly, the odd ones spread over the classes (27 and 28 in turn for
    // the default school), in lessons of 1 to 4 hours, each with a teacher who still has room and one
    // room of a group.
    Gruppenstruktur& vorgaben = plan_.Vorgaben();
    std::vector<std::uint32_t> lehrerStunden(p.lehrer, 0);
    // Hours due to the first so many classes together, rounded down. A class gets the difference
    // of two neighbouring values: 27 for the first, 55 - 27 = 28 for the second. The last value is
    // exactly wochenstunden, so rounding loses no hour.
    const auto anteilBis = [&](std::uint64_t klassen) {
        return static_cast<std::uint32_t>(klassen * p.wochenstunden / p.klassen);
    };
    for (std::uint32_t k = 0; k < p.klassen; ++k) {
        std::uint32_t offen = anteilBis(k + 1) - anteilBis(k);
        while (offen > 0) {
            // Draws 1 to 4 hours, cut to what the class still needs. The result is at least 1, so
            // offen shrinks in each round and the loop ends.
            std::uint32_t stunden = std::min<std::uint32_t>(offen, 1 + zufall() % 4);
            std::uint32_t l = zufall() % p.lehrer;
            // Starts at the drawn teacher and walks round the list until one can take the lesson.
            // The step limit ends the search after one full round when nobody can.
            for (std::uint32_t versuch = 0; lehrerStunden[l] + stunden > hoechstensProLehrer && versuch < p.lehrer;
                 ++versuch) {
                l = (l + 1) % p.lehrer;
            }
            if (lehrerStunden[l] + stunden > hoechstensProLehrer) stunden = 1;
            lehrerStunden[l] += stunden;
            const std::uint32_t id = vorgaben.Neu(0);
            vorgaben.NeuesMitglied(id, blatt.at(klassenIds[k])->Id(), 1, 0);
            vorgaben.NeuesMitglied(id, blatt.at(lehrerIds[l])->Id(), 1, 0);
            // About one lesson in four goes to the special rooms. The requirement names the group,
            // not a particular room.
            vorgaben.NeuesMitglied(id, zufall() % 4 == 0 ? fachraeume : klassenraeume, 1, 0);
            vorgaben.Finde(id)->SetzeGesamtanzahl(stunden);
            offen -= stunden;
            stunden_ += stunden;
        }
    }
}

GrosseSchule::~GrosseSchule() = default;

}  // namespace korvintal
