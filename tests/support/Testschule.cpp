#include "tests/support/Testschule.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/Aenderungsprotokoll.h"
#include "model/Criterium.h"
#include "model/Set.h"
#include "model/SingleBasistyp.h"
#include "model/Stammdatumstyp.h"

namespace korvintal {

namespace {

struct Feld {
    const char* name;
    std::uint32_t art;
};

struct Typvorlage {
    const char* name;
    std::uint16_t zeiteinheit;
    std::vector<Feld> felder;
};

// One object: its type, Kürzel, name and the typed texts of its fields (number fields as digits,
// check boxes as "1"); an empty text leaves the field as it is.
struct Objektvorlage {
    std::string typ;
    std::string kuerzel;
    std::string name;
    std::vector<std::string> werte;
};

const std::vector<Typvorlage>& Typvorlagen() {
    static const std::vector<Typvorlage> typen = {
        {"Lehrer", 0, {{"Deputat", kFeldZahl}, {"Teilzeit", kFeldCheckbox}, {"Fächer", kFeldText}}},
        {"Klasse", 0, {{"Schüler", kFeldZahl}, {"Klassenlehrer", kFeldText}}},
        {"Raum", 0, {{"Plätze", kFeldZahl}, {"Fachraum", kFeldCheckbox}}},
        {"Fach", 0, {{"Wochenstunden", kFeldZahl}}},
        {"Zeit", 1, {}},
    };
    return typen;
}

const std::vector<Objektvorlage>& Objektvorlagen() {
    static const std::vector<Objektvorlage> objekte = [] {
        std::vector<Objektvorlage> liste = {
            {"Lehrer", "MÜL", "Müller", {"26", "", "D E"}},
            {"Lehrer", "SCH", "Schmidt", {"24", "", "M PH"}},
            {"Lehrer", "WEB", "Weber", {"14", "1", "SP"}},
            {"Lehrer", "BEC", "Becker", {"12", "1", "E M"}},
            {"Klasse", "5a", "Klasse 5a", {"28", "MÜL"}},
            {"Klasse", "5b", "Klasse 5b", {"27", "SCH"}},
            {"Klasse", "6a", "Klasse 6a", {"29", "BEC"}},
            {"Raum", "R101", "Raum 101", {"30", ""}},
            {"Raum", "R102", "Raum 102", {"30", ""}},
            {"Raum", "PHY", "Physiksaal", {"24", "1"}},
            {"Raum", "TH", "Turnhalle", {"60", "1"}},
            {"Fach", "D", "Deutsch", {"5"}},
            {"Fach", "M", "Mathematik", {"4"}},
            {"Fach", "E", "Englisch", {"4"}},
            {"Fach", "SP", "Sport", {"3"}},
            {"Fach", "PH", "Physik", {"2"}},
        };
        const char* const tage[] = {"Mo", "Di"};
        const char* const tagnamen[] = {"Montag", "Dienstag"};
        for (int tag = 0; tag < 2; ++tag) {
            for (int stunde = 1; stunde <= 6; ++stunde) {
                liste.push_back({"Zeit", tage[tag] + std::to_string(stunde),
                                 tagnamen[tag] + std::string(" ") + std::to_string(stunde) + ". Stunde", {}});
            }
        }
        return liste;
    }();
    return objekte;
}

template <class T, class Passt>
T* Suche(Satzliste<T>& liste, Passt passt) {
    liste.Anfang();
    while (T* satz = liste.Next()) {
        if (passt(*satz)) {
            return satz;
        }
    }
    return nullptr;
}

[[noreturn]] void Fehlt(const char* was, std::string_view name) {
    ADD_FAILURE() << "the school has no " << was << " \"" << name << "\"";
    throw std::out_of_range("missing in the test school");
}

}  // namespace

Testschule::Testschule(bool festeIds) : festeIds_(festeIds ? std::optional<FesteIds>(std::in_place) : std::nullopt) {
    BaueTypen();
    BaueObjekte();
    BaueKriterien();
    BaueMengen();
    BaueWuensche();
    BaueZeitablauf();
}

void Testschule::BaueVorgabenUndStundenplan() {
    BaueVorgaben();
    BaueStundenplan();
    BaueProtokolle();
}

Testschule::~Testschule() = default;

SingleBasistyp& Testschule::Typ(std::string_view name) {
    SingleBasistyp* typ =
        Suche(plan_.Basistypen().Typen(), [&](const SingleBasistyp& t) { return t.Name() == name; });
    if (typ == nullptr) Fehlt("object type", name);
    return *typ;
}

Stammdatumstyp& Testschule::Objekt(std::string_view kuerzel) {
    Stammdatumstyp* objekt =
        Suche(plan_.Objekte().Objekte(), [&](const Stammdatumstyp& o) { return o.Kuerzel() == kuerzel; });
    if (objekt == nullptr) Fehlt("object", kuerzel);
    return *objekt;
}

Set& Testschule::Menge(std::string_view name) {
    Set* set = Suche(plan_.Mengen().Sets(), [&](const Set& s) { return s.Name() == name; });
    if (set == nullptr) Fehlt("set", name);
    return *set;
}

// As the object-types dialog does it: add, then name and lay out the fields directly.
void Testschule::BaueTypen() {
    for (const Typvorlage& vorlage : Typvorlagen()) {
        SingleBasistyp& typ = plan_.Basistypen().NeuerTyp();
        typ.SetzeName(vorlage.name);
        typ.SetzeZeiteinheit(vorlage.zeiteinheit);
        for (std::uint32_t i = 0; i < vorlage.felder.size(); ++i) {
            typ.Info(i).name = vorlage.felder[i].name;
            typ.Info(i).art = vorlage.felder[i].art;
        }
    }
    plan_.Basistypen().Aktualisiere(0);
}

// As the objects dialog does it; the set table then derives one leaf set per object.
void Testschule::BaueObjekte() {
    Objekttabelle& objekte = plan_.Objekte();
    for (const Objektvorlage& vorlage : Objektvorlagen()) {
        Stammdatumstyp* objekt = objekte.NeuesObjekt(Typ(vorlage.typ).Id());
        ASSERT_NE(objekt, nullptr) << vorlage.kuerzel;
        objekte.AendereKuerzel(*objekt, vorlage.kuerzel);
        objekte.AendereName(*objekt, vorlage.name);
        const SingleBasistyp& typ = Typ(vorlage.typ);
        for (std::uint32_t i = 0; i < vorlage.werte.size(); ++i) {
            const std::string& wert = vorlage.werte[i];
            if (wert.empty()) continue;
            if (typ.Info(i).art == kFeldCheckbox) {
                objekte.SetzeCheckbox(*objekt, i, wert == "1");
            } else {
                objekte.SetzeWerttext(*objekt, i, wert);
            }
        }
    }
    plan_.Mengen().Aktualisiere(0);
}

// As the criteria dialog does it ("OK"), followed by the sets dialog's forced reconciliation, which
// also renames the new leaf sets after their objects' Kürzel.
void Testschule::BaueKriterien() {
    Mengentabelle& mengen = plan_.Mengen();
    std::vector<Criterium> kriterien;
    auto neu = [&](const char* name, const char* typ, std::uint32_t modus) -> Criterium& {
        kriterien.push_back(mengen.NeuesKriterium());
        Criterium& k = kriterien.back();
        k.SetzeName(name);
        k.SetzeTypId(Typ(typ).Id());
        k.SetzeModus(modus);
        return k;
    };
    neu("Alle Lehrer", "Lehrer", Criterium::kKeineBedingung);
    Criterium& teilzeit = neu("Teilzeitkräfte", "Lehrer", Criterium::kErstesFeld + 1);
    teilzeit.SetzeFeldart(kFeldCheckbox);
    teilzeit.SetzeCheckbox(1);
    Criterium& montag = neu("Montag", "Zeit", Criterium::kKuerzel);
    montag.SetzeFeldart(kFeldText);
    montag.SetzeText("Mo");
    Criterium& gross = neu("Große Räume", "Raum", Criterium::kErstesFeld + 0);
    gross.SetzeFeldart(kFeldZahl);
    gross.SetzeUntergrenze(29);
    gross.SetzeObergrenze(1000);
    mengen.ErsetzeKriterien(kriterien);
    mengen.AktualisiereAbgleich(0, true);
}

// As the sets dialog does it: "neu", renaming, "Teilmenge >>" and "Menge als Element >>".
void Testschule::BaueMengen() {
    Mengentabelle& mengen = plan_.Mengen();
    auto neu = [&](const char* name) -> Set& {
        Set& set = mengen.NeuesSet();
        mengen.Benenne(set, name);
        return set;
    };
    auto element = [&](Set& set, const char* name) { EXPECT_TRUE(mengen.MacheZuElement(Menge(name), set)) << name; };

    Set& klassen5 = neu("Klassen 5");
    element(klassen5, "5a");
    element(klassen5, "5b");
    Set& unterstufe = neu("Unterstufe");
    EXPECT_TRUE(mengen.MacheZuTeilmenge(klassen5, unterstufe));
    element(unterstufe, "6a");
    Set& jahrgaenge = neu("Jahrgänge");
    EXPECT_TRUE(mengen.MacheZuElement(klassen5, jahrgaenge));
    element(jahrgaenge, "6a");
    Set& fachraeume = neu("Fachräume");
    element(fachraeume, "PHY");
    element(fachraeume, "TH");
    Set& sprachen = neu("Sprachen");
    element(sprachen, "D");
    element(sprachen, "E");
    EXPECT_TRUE(mengen.PruefeHuelle()) << "the school's sets form no cycle";
}

// As the wishes dialog does it: show a pair (which creates its records), choose a level, store the
// settings of a set.
void Testschule::BaueWuensche() {
    Mengentabelle& mengen = plan_.Mengen();
    auto wunsch = [&](const char* a, const char* b, std::int32_t wert) {
        mengen.Verhaeltnis(Menge(a), Menge(b));
        mengen.SetzeVerhaeltnis(Menge(a), Menge(b), wert);
    };
    wunsch("WEB", "Montag", 3);        // "niemals"
    wunsch("PH", "PHY", -3);           // "auf jeden Fall"
    wunsch("SP", "TH", -3);            // "auf jeden Fall"
    wunsch("Unterstufe", "Di6", 1);    // "möglichst nicht"
    wunsch("Sprachen", "Fachräume", 2);  // "nicht"
    mengen.SetzeWuensche(Menge("Unterstufe"), false, 1, 2, 0);
    mengen.SetzeWuensche(Menge("Alle Lehrer"), false, 0, 1, 0);
    mengen.MarkiereBewertungenVeraltet();
}

// As the time-course dialog does it: two days of six lessons, a small break after every second lesson
// and a big break between the days.
void Testschule::BaueZeitablauf() {
    using Art = Zeitablaufzeile::Art;
    std::vector<Zeitablaufzeile> zeilen;
    for (const char* tag : {"Mo", "Di"}) {
        if (!zeilen.empty()) zeilen.push_back({Art::GrosseUnterbrechung, 0});
        for (int stunde = 1; stunde <= 6; ++stunde) {
            if (stunde == 3 || stunde == 5) zeilen.push_back({Art::KleineUnterbrechung, 0});
            zeilen.push_back({Art::Zeiteinheit, Menge(std::string(tag) + std::to_string(stunde)).Id()});
        }
    }
    plan_.Mengen().SetzeZeitablauf(zeilen);
}

// As the requirement dialog does it: a new requirement, its member lines, its number of lessons.
void Testschule::BaueVorgaben() {
    Gruppenstruktur& vorgaben = plan_.Vorgaben();
    struct Zeile {
        const char* menge;  // null: a separator line
        std::uint32_t anzahl;
        std::int16_t gleiche;
    };
    auto neu = [&](std::uint32_t lektionen, std::initializer_list<Zeile> zeilen) {
        const std::uint32_t id = vorgaben.Neu(0);
        for (const Zeile& z : zeilen) {
            vorgaben.NeuesMitglied(id, z.menge != nullptr ? Menge(z.menge).Id() : 0, z.anzahl, z.gleiche);
        }
        vorgaben.Finde(id)->SetzeGesamtanzahl(lektionen);
        return id;
    };
    mathe5a_ = neu(4, {{"5a", 1, 0}, {"M", 1, 0}, {"SCH", 1, 0}, {"R101", 1, 0}});
    deutsch5b_ = neu(5, {{"5b", 1, 0}, {"D", 1, 0}, {"MÜL", 1, 0}, {nullptr, 0, 0}, {"R102", 1, 0}});
    sport6a_ = neu(2, {{"6a", 1, 0}, {"SP", 1, 0}, {"WEB", 1, 1}, {"TH", 1, 0}});
}

// As the entry dialog does it: a new entry for a requirement (0 = by hand) and its members.
void Testschule::BaueStundenplan() {
    Stundenplan& stundenplan = plan_.Stundenplanspeicher();
    auto neu = [&](std::uint32_t vorgabe, std::initializer_list<const char*> mengen) {
        const std::uint32_t id = stundenplan.Neu(vorgabe);
        for (const char* name : mengen) stundenplan.NeuesMitglied(id, Menge(name).Id(), 1, 0);
        return id;
    };
    neu(mathe5a_, {"Mo1", "5a", "M", "SCH", "R101"});
    neu(deutsch5b_, {"Mo2", "5b", "D", "MÜL"});
    const std::uint32_t hand = neu(0, {"Di1", "6a", "SP", "WEB", "TH"});
    stundenplan.Finde(hand)->SetzeGeschuetzt(1);
}

// As the editing commands do it: "Kopieren", "Löschen" and "Rückgängig" in the timetable window,
// "Kopieren" in the requirements window.
void Testschule::BaueProtokolle() {
    Stundenplan& stundenplan = plan_.Stundenplanspeicher();
    auto eintragFuer = [&](std::uint32_t vorgabe) {
        stundenplan.Anfang();
        while (Stunde* s = stundenplan.Naechster()) {
            if (s->Vorgabe() == vorgabe) return s->Id();
        }
        Fehlt("timetable entry for requirement", std::to_string(vorgabe));
    };
    Aenderungsprotokoll<Stunde>& stunden = plan_.Stundenprotokoll();
    stunden.KopiereInPuffer(eintragFuer(mathe5a_), false);
    stunden.Entferne(eintragFuer(deutsch5b_));
    stunden.Rueckgaengig();
    plan_.Gruppenprotokoll().KopiereInPuffer(sport6a_, false);
}

}  // namespace korvintal
