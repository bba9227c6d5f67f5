#include "tests/support/GrosseSchule.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/Set.h"
#include "model/SingleBasistyp.h"
#include "model/Stammdatumstyp.h"

namespace korvintal {

namespace {

constexpr std::uint32_t kKlassen = 40;
constexpr std::uint32_t kLehrer = 70;
constexpr std::uint32_t kRaeume = 35;
constexpr std::uint32_t kKlassenraeume = 25;
constexpr std::uint32_t kTage = 5;
constexpr std::uint32_t kStundenProTag = 8;
constexpr std::uint32_t kHoechstensProLehrer = 17;

std::string Kuerzel(char art, std::uint32_t nummer) {
    char text[8];
    std::snprintf(text, sizeof text, "%c%02u", art, nummer + 1);
    return text;
}

}  // namespace

GrosseSchule::GrosseSchule(std::uint32_t saat) {
    std::mt19937 zufall(saat);
    Basistyptabelle& typen = plan_.Basistypen();
    const auto neuerTyp = [&](const char* name, std::uint16_t zeiteinheit) {
        SingleBasistyp& typ = typen.NeuerTyp();
        typ.SetzeName(name);
        typ.SetzeZeiteinheit(zeiteinheit);
        return typ.Id();
    };
    const std::uint32_t lehrer = neuerTyp("Lehrer", 0);
    const std::uint32_t klasse = neuerTyp("Klasse", 0);
    const std::uint32_t raum = neuerTyp("Raum", 0);
    const std::uint32_t zeit = neuerTyp("Zeit", 1);
    typen.Aktualisiere(0);

    Objekttabelle& objekte = plan_.Objekte();
    const auto neueObjekte = [&](std::uint32_t typ, char art, std::uint32_t anzahl) {
        std::vector<std::uint32_t> ids;
        for (std::uint32_t i = 0; i < anzahl; ++i) {
            Stammdatumstyp* objekt = objekte.NeuesObjekt(typ);
            objekte.AendereKuerzel(*objekt, Kuerzel(art, i));
            ids.push_back(objekt->Id());
        }
        return ids;
    };
    const std::vector<std::uint32_t> lehrerIds = neueObjekte(lehrer, 'L', kLehrer);
    const std::vector<std::uint32_t> klassenIds = neueObjekte(klasse, 'K', kKlassen);
    const std::vector<std::uint32_t> raumIds = neueObjekte(raum, 'R', kRaeume);
    const std::vector<std::uint32_t> zeitIds = neueObjekte(zeit, 'Z', kTage * kStundenProTag);
    Mengentabelle& mengen = plan_.Mengen();
    mengen.Aktualisiere(0);

    std::unordered_map<std::uint32_t, Set*> blatt;
    auto* knoten = mengen.Sets().NextNode(nullptr);
    for (std::uint32_t i = 0; i < mengen.Sets().count(); ++i, knoten = mengen.Sets().NextNode(knoten)) {
        if (knoten->value.IstBlatt()) blatt[knoten->value.ObjektId()] = &knoten->value;
    }
    const auto gruppe = [&](const char* name, std::uint32_t von, std::uint32_t bis) -> Set& {
        Set& set = mengen.NeuesSet();
        mengen.Benenne(set, name);
        for (std::uint32_t i = von; i < bis; ++i) mengen.MacheZuElement(*blatt.at(raumIds[i]), set);
        return set;
    };
    const std::uint32_t klassenraeume = gruppe("Klassenräume", 0, kKlassenraeume).Id();
    const std::uint32_t fachraeume = gruppe("Fachräume", kKlassenraeume, kRaeume).Id();

    using Art = Zeitablaufzeile::Art;
    std::vector<Zeitablaufzeile> zeilen;
    for (std::uint32_t tag = 0; tag < kTage; ++tag) {
        if (tag > 0) zeilen.push_back({Art::GrosseUnterbrechung, 0});
        for (std::uint32_t stunde = 0; stunde < kStundenProTag; ++stunde) {
            if (stunde > 0 && stunde % 2 == 0) zeilen.push_back({Art::KleineUnterbrechung, 0});
            zeilen.push_back({Art::Zeiteinheit, blatt.at(zeitIds[tag * kStundenProTag + stunde])->Id()});
        }
    }
    mengen.SetzeZeitablauf(zeilen);

    // Each class gets 27 or 28 hours in lessons of 1 to 4 hours, each with a teacher who still has
    // room and one room of a group.
    Gruppenstruktur& vorgaben = plan_.Vorgaben();
    std::vector<std::uint32_t> lehrerStunden(kLehrer, 0);
    for (std::uint32_t k = 0; k < kKlassen; ++k) {
        std::uint32_t offen = k % 2 == 0 ? 27 : 28;
        while (offen > 0) {
            std::uint32_t stunden = std::min<std::uint32_t>(offen, 1 + zufall() % 4);
            std::uint32_t l = zufall() % kLehrer;
            for (std::uint32_t versuch = 0; lehrerStunden[l] + stunden > kHoechstensProLehrer && versuch < kLehrer;
                 ++versuch) {
                l = (l + 1) % kLehrer;
            }
            if (lehrerStunden[l] + stunden > kHoechstensProLehrer) stunden = 1;
            lehrerStunden[l] += stunden;
            const std::uint32_t id = vorgaben.Neu(0);
            vorgaben.NeuesMitglied(id, blatt.at(klassenIds[k])->Id(), 1, 0);
            vorgaben.NeuesMitglied(id, blatt.at(lehrerIds[l])->Id(), 1, 0);
            vorgaben.NeuesMitglied(id, zufall() % 4 == 0 ? fachraeume : klassenraeume, 1, 0);
            vorgaben.Finde(id)->SetzeGesamtanzahl(stunden);
            offen -= stunden;
            stunden_ += stunden;
        }
    }
}

GrosseSchule::~GrosseSchule() = default;

}  // namespace korvintal
