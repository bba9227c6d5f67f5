#include <algorithm>
#include <cassert>
#include <cstddef>

#include "model/Gruppe.h"
#include "model/Gruppenstruktur.h"
#include "model/Mengentabelle.h"
#include "model/Set.h"
#include "model/Stundenplan.h"

namespace korvintal {

namespace {

using u32 = std::uint32_t;

bool IstZeitblatt(const Set* set) { return set->IstBlatt() && set->IstZeiteinheit(); }

}  // namespace

void Stundenplan::Idtabelle::Leere(u32 hoechstens) {
    // At most half full, so that every probe sequence ends soon at a free place.
    u32 bits = 4;
    while (bits < 31 && (std::uint64_t{1} << bits) < 2 * static_cast<std::uint64_t>(hoechstens)) {
        ++bits;
    }
    verschiebung = 32 - bits;
    plaetze.assign(std::size_t{1} << bits, {0, kKeinWert});
}

u32& Stundenplan::Idtabelle::Platz(u32 id) {
    const auto maske = static_cast<u32>(plaetze.size() - 1);
    for (u32 i = (id * 0x9E3779B1u) >> verschiebung;; i = (i + 1) & maske) {
        auto& [schluessel, wert] = plaetze[i];
        if (wert == kKeinWert) {
            schluessel = id;
            return wert;
        }
        if (schluessel == id) {
            return wert;
        }
    }
}

u32 Stundenplan::Idtabelle::Wert(u32 id) const {
    const auto maske = static_cast<u32>(plaetze.size() - 1);
    for (u32 i = (id * 0x9E3779B1u) >> verschiebung;; i = (i + 1) & maske) {
        const auto& [schluessel, wert] = plaetze[i];
        if (wert == kKeinWert || schluessel == id) {
            return wert;
        }
    }
}

Set* Stundenplan::FindeGeprueft(u32 mitglied) const {
    if (mitglied == 0) {
        return nullptr;
    }
    const u32 position = pruefung_.setIds.Wert(mitglied);
    return position != Idtabelle::kKeinWert ? pruefung_.sets[position] : nullptr;
}

void Stundenplan::PlaneVorab(Stunde& stunde, Gruppenstruktur* vorgaben) {
    // The rows a slot check builds for the entry, as OptimiereZeitslot works them out; a requirement
    // shared by many entries is worked out once.
    Pruefdaten& p = pruefung_;
    constexpr u32 kKeineVorgabe = Idtabelle::kKeinWert - 1;  // the id names no requirement
    if (stunde.Vorgabe() != 0 && vorgaben != nullptr) {
        u32& platz = p.vorgabeIds.Platz(stunde.Vorgabe());
        if (platz == Idtabelle::kKeinWert) {
            platz = kKeineVorgabe;
            if (Gruppe* gruppe = vorgaben->Gruppen().Find(stunde.Vorgabe())) {
                Vorabplan plan{gruppe, static_cast<u32>(p.plaene.size()), 0, false};
                for (u32 i = 0; i < gruppe->Mitgliederzahl(); ++i) {
                    if (Set* s = Zeilenbildend(FindeGeprueft(gruppe->Mitglied(i)))) {
                        p.plaene.push_back({s, gruppe->AnzahlVon(i)});
                    }
                }
                plan.zahl = static_cast<u32>(p.plaene.size()) - plan.anfang;
                platz = static_cast<u32>(p.vorgabenplaene.size());
                p.vorgabenplaene.push_back(plan);
            }
        }
        if (platz != kKeineVorgabe) {
            p.eintragsplaene.push_back(p.vorgabenplaene[platz]);
            p.eintragsplaene.back().geschuetzt = stunde.IstGeschuetzt();
            return;
        }
    }
    // Made by hand, or the requirement is gone: one row per qualifying member.
    Vorabplan plan{nullptr, static_cast<u32>(p.plaene.size()), 0, stunde.IstGeschuetzt()};
    for (u32 i = p.anfang.back(); i < p.mitglieder.size(); ++i) {
        if (Set* s = Zeilenbildend(p.mitglieder[i])) {
            p.plaene.push_back({s, 1});
        }
    }
    plan.zahl = static_cast<u32>(p.plaene.size()) - plan.anfang;
    p.eintragsplaene.push_back(plan);
}

void Stundenplan::MarkiereKollisionen(u32 zeiteinheit) {
    // The pairs of this time unit with another set, over the entries that name it, in list order: an
    // entry that puts such a pair together again collides with the one before it. A pair collides
    // only where one side is a time unit and the other has elements, so the pairs without a time unit
    // never need an owner; a pair of two time units belongs to the one earlier in the list.
    Pruefdaten& p = pruefung_;
    if (++p.stempel == 0) {
        std::fill(p.besitzer.begin(), p.besitzer.end(), Paarbesitzer{});
        p.stempel = 1;
    }
    for (const u32 n : p.proSlot[zeiteinheit]) {
        Stunde& stunde = *p.eintraege[n];
        const u32 ende = p.anfang[n + 1];
        for (u32 i = p.anfang[n]; i < ende; ++i) {
            Set* a = p.mitglieder[i];
            if (a == nullptr) {
                continue;
            }
            for (u32 j = i + 1; j < ende; ++j) {
                Set* b = p.mitglieder[j];
                if (b == nullptr || !(IstZeitblatt(a) || IstZeitblatt(b))) {
                    continue;
                }
                const Set* zeit = a;
                const Set* anderes = b;
                if (!IstZeitblatt(a) || (IstZeitblatt(b) && b->Listenposition() < a->Listenposition())) {
                    std::swap(zeit, anderes);
                }
                if (zeit->Laufnummer() != zeiteinheit) {
                    continue;  // the pair of another time unit
                }
                assert(anderes->Listenposition() < p.besitzer.size() && "a set of the numbered table");
                Paarbesitzer& inhaber = p.besitzer[anderes->Listenposition()];
                if (inhaber.stempel == p.stempel) {
                    const bool zeitA = a->IstBlatt() && a->IstZeiteinheit() && b->Anzahl() > 0;
                    const bool zeitB = b->IstBlatt() && b->IstZeiteinheit() && a->Anzahl() > 0;
                    if (zeitA != zeitB) {
                        stunde.MarkiereKonflikt(kKollision);
                        inhaber.stunde->MarkiereKonflikt(kKollision);
                    }
                }
                inhaber = {p.stempel, &stunde};
            }
        }
    }
}

void Stundenplan::Pruefe() {
    mengen_->Nummeriere();
    Pruefdaten& p = pruefung_;
    const u32 zeiteinheiten = mengen_->AnzahlZeiteinheiten();
    const u32 sets = mengen_->Anzahl();
    Gruppenstruktur* vorgaben = mengen_->Vorgaben();

    // Every member id is looked up here once per entry; a table of the set ids for this call is
    // quicker than the set list's own index.
    p.setIds.Leere(sets);
    p.sets.clear();
    pair<Set>* setKnoten = nullptr;
    for (u32 i = 0; i < sets; ++i) {
        setKnoten = mengen_->Sets().NextNode(setKnoten);
        p.setIds.Platz(setKnoten->value.Id()) = i;
        p.sets.push_back(&setKnoten->value);
    }
    p.vorgabeIds.Leere(eintraege_.count());
    p.vorgabenplaene.clear();
    p.plaene.clear();
    p.eintraege.clear();
    p.anfang.clear();
    p.mitglieder.clear();
    p.eintragsplaene.clear();
    p.besitzer.resize(sets);
    // The entries of each time unit are gathered on the way, for the collisions and slot checks below.
    p.proSlot.resize(zeiteinheiten);
    for (std::vector<u32>& liste : p.proSlot) {
        liste.clear();
    }

    pair<Stunde>* knoten = nullptr;
    for (u32 n = 0; n < eintraege_.count(); ++n) {
        knoten = eintraege_.NextNode(knoten);
        Stunde& stunde = knoten->value;
        stunde.SetzeKonfliktmarken(0);
        // Separator lines, and sets deleted after the entry was made, stay null and are skipped.
        const auto erstes = static_cast<u32>(p.mitglieder.size());
        p.eintraege.push_back(&stunde);
        p.anfang.push_back(erstes);
        for (const u32 mitglied : stunde.Mitglieder()) {
            p.mitglieder.push_back(FindeGeprueft(mitglied));
        }
        PlaneVorab(stunde, vorgaben);
        Set* const* mitglieder = p.mitglieder.data() + erstes;
        const auto m = static_cast<u32>(p.mitglieder.size()) - erstes;
        if (stunde.Probemarke() != 0) {
            for (std::vector<u32>& liste : p.proSlot) {
                liste.push_back(n);
            }
        } else {
            for (u32 i = 0; i < m; ++i) {
                if (mitglieder[i] != nullptr && IstZeitblatt(mitglieder[i])) {
                    std::vector<u32>& liste = p.proSlot[mitglieder[i]->Laufnummer()];
                    if (liste.empty() || liste.back() != n) {
                        liste.push_back(n);  // an entry naming its slot twice is taken once
                    }
                }
            }
        }

        std::int32_t wertung = 0;
        std::int32_t bewertet = 0;
        bool hart = false;
        for (u32 i = 0; i < m; ++i) {
            const Set* a = mitglieder[i];
            if (a == nullptr) {
                continue;
            }
            for (u32 j = i + 1; j < m; ++j) {
                const Set* b = mitglieder[j];
                if (b == nullptr) {
                    continue;
                }
                const std::int32_t r = mengen_->Bewertung(a, b);
                if (r != 0) {
                    ++bewertet;
                }
                wertung += r;
                if (r == -3) {
                    hart = true;
                }
            }
        }
        wertung *= 100;
        if (bewertet > 0) {
            wertung /= bewertet;
        }
        if (hart) {
            wertung = -300;
        }
        stunde.SetzeWertung(wertung);
    }
    p.anfang.push_back(static_cast<u32>(p.mitglieder.size()));

    // Every time-unit slot in list order: its collisions, then its check as OptimiereZeitslot makes
    // it, with the entries gathered above (a slot check without object sets would return at once).
    const bool pruefen = mengen_->AnzahlObjektsets() > 0;
    if (pruefen) {
        BeginneKandidatenrunde();
    }
    Zeitslotdaten& d = zeitslot_;
    for (u32 t = 0; t < zeiteinheiten; ++t) {
        MarkiereKollisionen(t);
        if (!pruefen) {
            continue;
        }
        const Set* slot = mengen_->Zeiteinheit(t);
        d.genommen.clear();
        d.vorab.clear();
        if (slot->Id() != 0) {  // a slot without id would take no entry of the list
            for (const u32 n : p.proSlot[t]) {
                d.genommen.push_back(p.eintraege[n]);
                d.vorab.push_back(p.eintragsplaene[n]);
            }
        }
        BearbeiteZeitslot(slot, false, false, nullptr, nullptr, nullptr);
    }
    d.vorab.clear();
}

}  // namespace korvintal
