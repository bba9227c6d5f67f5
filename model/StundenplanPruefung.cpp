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
                    const u32 position = gruppe->Mitglied(i) != 0 ? p.setIds.Wert(gruppe->Mitglied(i)) : Idtabelle::kKeinWert;
                    if (position != Idtabelle::kKeinWert && p.sets[position].zeilenbildend) {
                        p.plaene.push_back({p.sets[position].set, gruppe->AnzahlVon(i)});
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
    for (const u32 position : p.mitglieder) {
        if (position != Idtabelle::kKeinWert && p.sets[position].zeilenbildend) {
            p.plaene.push_back({p.sets[position].set, 1});
        }
    }
    plan.zahl = static_cast<u32>(p.plaene.size()) - plan.anfang;
    p.eintragsplaene.push_back(plan);
}

void Stundenplan::MarkiereKollisionen(u32 zeiteinheit) {
    // An entry that puts a pair of this time unit and another set together again collides with the
    // one before it, if the other set has elements.
    Pruefdaten& p = pruefung_;
    if (++p.stempel == 0) {
        std::fill(p.besitzer.begin(), p.besitzer.end(), Paarbesitzer{});
        p.stempel = 1;
    }
    for (const Zeitpaar& paar : p.paare[zeiteinheit]) {
        Paarbesitzer& inhaber = p.besitzer[paar.anderes];
        if (inhaber.stempel == p.stempel) {
            Set* a = paar.a;
            Set* b = paar.b;
            const bool zeitA = a->IstBlatt() && a->IstZeiteinheit() && b->Anzahl() > 0;
            const bool zeitB = b->IstBlatt() && b->IstZeiteinheit() && a->Anzahl() > 0;
            if (zeitA != zeitB) {
                paar.stunde->MarkiereKonflikt(kKollision);
                inhaber.stunde->MarkiereKonflikt(kKollision);
            }
        }
        inhaber = {p.stempel, paar.stunde};
    }
}

void Stundenplan::Pruefe() {
    mengen_->Nummeriere();
    Pruefdaten& p = pruefung_;
    const u32 zeiteinheiten = mengen_->AnzahlZeiteinheiten();
    const u32 sets = mengen_->Anzahl();
    Gruppenstruktur* vorgaben = mengen_->Vorgaben();

    // Every member id is looked up once per entry: a table of the set ids is quicker than the set
    // list's own index, and what the check asks of a set is read once per set.
    p.setIds.Leere(sets);
    p.sets.resize(sets);
    pair<Set>* setKnoten = nullptr;
    for (u32 i = 0; i < sets; ++i) {
        setKnoten = mengen_->Sets().NextNode(setKnoten);
        Set& set = setKnoten->value;
        assert(set.Listenposition() == i && "the numbering follows the list");
        p.setIds.Platz(set.Id()) = i;
        p.sets[i] = {&set, set.Laufnummer(), IstZeitblatt(&set), Zeilenbildend(&set) != nullptr};
    }
    p.vorgabeIds.Leere(eintraege_.count());
    p.vorgabenplaene.clear();
    p.plaene.clear();
    p.eintraege.clear();
    p.eintragsplaene.clear();
    p.besitzer.resize(sets);
    // The entries of each time unit and its pairs are gathered on the way, for the collisions and
    // slot checks below.
    p.proSlot.resize(zeiteinheiten);
    p.paare.resize(zeiteinheiten);
    for (u32 t = 0; t < zeiteinheiten; ++t) {
        p.proSlot[t].clear();
        p.paare[t].clear();
    }

    pair<Stunde>* knoten = nullptr;
    for (u32 n = 0; n < eintraege_.count(); ++n) {
        knoten = eintraege_.NextNode(knoten);
        Stunde& stunde = knoten->value;
        stunde.SetzeKonfliktmarken(0);
        // Separator lines, and sets deleted after the entry was made, name no set and are skipped.
        p.mitglieder.clear();
        for (const u32 mitglied : stunde.Mitglieder()) {
            p.mitglieder.push_back(mitglied != 0 ? p.setIds.Wert(mitglied) : Idtabelle::kKeinWert);
        }
        p.eintraege.push_back(&stunde);
        PlaneVorab(stunde, vorgaben);
        if (stunde.Probemarke() != 0) {
            for (std::vector<u32>& liste : p.proSlot) {
                liste.push_back(n);
            }
        } else {
            for (const u32 position : p.mitglieder) {
                if (position != Idtabelle::kKeinWert && p.sets[position].zeitblatt) {
                    std::vector<u32>& liste = p.proSlot[p.sets[position].laufnummer];
                    if (liste.empty() || liste.back() != n) {
                        liste.push_back(n);  // an entry naming its slot twice is taken once
                    }
                }
            }
        }

        std::int32_t wertung = 0;
        std::int32_t bewertet = 0;
        bool hart = false;
        const auto m = static_cast<u32>(p.mitglieder.size());
        for (u32 i = 0; i < m; ++i) {
            const u32 pa = p.mitglieder[i];
            if (pa == Idtabelle::kKeinWert) {
                continue;
            }
            const Setinfo& a = p.sets[pa];
            for (u32 j = i + 1; j < m; ++j) {
                const u32 pb = p.mitglieder[j];
                if (pb == Idtabelle::kKeinWert) {
                    continue;
                }
                const Setinfo& b = p.sets[pb];
                // A pair collides only where one side is a time unit and the other has elements,
                // so only pairs with a time unit are kept; a pair of two time units belongs to the
                // one earlier in the list.
                if (a.zeitblatt || b.zeitblatt) {
                    const bool zeitIstA = a.zeitblatt && (!b.zeitblatt || pa <= pb);
                    const u32 zeit = zeitIstA ? a.laufnummer : b.laufnummer;
                    p.paare[zeit].push_back({&stunde, zeitIstA ? pb : pa, a.set, b.set});
                }
                const std::int32_t r = mengen_->Bewertung(a.set, b.set);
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
        // Only the last check's rows stay in the matrix, as if each had written its own.
        d.matrixZeigen = t + 1 == zeiteinheiten;
        BearbeiteZeitslot(slot, false, false, nullptr, nullptr, nullptr);
    }
    d.vorab.clear();
    d.matrixZeigen = true;
}

}  // namespace korvintal
