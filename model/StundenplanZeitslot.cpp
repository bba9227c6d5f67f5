#include <algorithm>
#include <cassert>
#include <climits>
#include <cstdint>

#include "methods/Zuordnung.h"
#include "model/Gruppenstruktur.h"
#include "model/Mengentabelle.h"
#include "model/Set.h"
#include "model/Stundenplan.h"

namespace korvintal {

namespace {

using u32 = std::uint32_t;

bool NenntSlot(const Stunde& stunde, u32 slotId) {
    for (const u32 mitglied : stunde.Mitglieder()) {
        if (mitglied == slotId) {
            return true;
        }
    }
    return false;
}

// Weights are summed in 64 bits and capped, so that the protected bonus of a very large slot cannot
// overflow; up to the cap the sums are the same.
int Begrenzt(std::int64_t gewicht) { return gewicht > INT_MAX ? INT_MAX : static_cast<int>(gewicht); }

}  // namespace

// A member that makes rows: a set (not a separator, not a deleted set) with elements that is no
// time unit.
Set* Stundenplan::Zeilenbildend(Set* set) {
    return set == nullptr || set->IstZeiteinheit() || set->Anzahl() == 0 ? nullptr : set;
}

bool Stundenplan::OptimiereZeitslot(const Set* slot, bool anwenden, bool option, const VFarray<Stunde*>* zusatz,
                                    u32* anzahl, VFarray<std::int16_t>* marken) {
    Mengentabelle& mengen = *mengen_;
    // The counts are read after the numbering, so that they match the running numbers used below.
    mengen.Nummeriere();
    if (mengen.AnzahlObjektsets() == 0 || mengen.AnzahlZeiteinheiten() == 0) {
        return false;
    }
    Zeitslotdaten& d = zeitslot_;

    // Taken entries: the slot's entries from the head, then the extra ones.
    d.genommen.clear();
    d.vorab.clear();
    d.matrixZeigen = true;
    const u32 slotId = slot != nullptr ? slot->Id() : 0;
    if (slotId != 0) {
        pair<Stunde>* knoten = nullptr;
        for (u32 n = 0; n < eintraege_.count(); ++n) {
            knoten = eintraege_.NextNode(knoten);
            Stunde& stunde = knoten->value;
            if (stunde.Probemarke() != 0 || NenntSlot(stunde, slotId)) {
                d.genommen.push_back(&stunde);
            }
        }
    }
    if (zusatz != nullptr) {
        for (Stunde* stunde : *zusatz) {
            if (slotId == 0 || stunde->Probemarke() != 0 || NenntSlot(*stunde, slotId)) {
                d.genommen.push_back(stunde);
            }
        }
    }
    BeginneKandidatenrunde();
    return BearbeiteZeitslot(slot, anwenden, option, zusatz, anzahl, marken);
}

bool Stundenplan::BearbeiteZeitslot(const Set* slot, bool anwenden, bool option, const VFarray<Stunde*>* zusatz,
                                    u32* anzahl, VFarray<std::int16_t>* marken) {
    Mengentabelle& mengen = *mengen_;
    const u32 objektsets = mengen.AnzahlObjektsets();
    Zeitslotdaten& d = zeitslot_;
    Gruppenstruktur* vorgaben = mengen.Vorgaben();
    // The requirement of an entry, or null for an entry made by hand or whose requirement is gone.
    const auto vorgabeVon = [vorgaben](const Stunde& stunde) -> Gruppe* {
        if (stunde.Vorgabe() == 0 || vorgaben == nullptr) {
            return nullptr;
        }
        return vorgaben->Gruppen().Find(stunde.Vorgabe());
    };
    const auto qualifizierend = [&mengen](u32 mitglied) -> Set* {
        return mitglied != 0 ? Zeilenbildend(mengen.FindeSet(mitglied)) : nullptr;
    };

    // Demand: one row per object asked for. The qualifying members of each taken entry are looked
    // up once, by Pruefe beforehand or here; the rows below are built from these plans.
    const bool vorabGeplant = !d.vorab.empty();
    if (!vorabGeplant) {
        d.zeilenplan.clear();
        for (Stunde* stunde : d.genommen) {
            Vorabplan plan{vorgabeVon(*stunde), static_cast<u32>(d.zeilenplan.size()), 0, stunde->IstGeschuetzt()};
            if (const Gruppe* gruppe = plan.vorgabe) {
                for (u32 i = 0; i < gruppe->Mitgliederzahl(); ++i) {
                    if (Set* s = qualifizierend(gruppe->Mitglied(i))) {
                        d.zeilenplan.push_back({s, gruppe->AnzahlVon(i)});
                    }
                }
            } else {
                for (const u32 mitglied : stunde->Mitglieder()) {
                    if (Set* s = qualifizierend(mitglied)) {
                        d.zeilenplan.push_back({s, 1});
                    }
                }
            }
            plan.zahl = static_cast<u32>(d.zeilenplan.size()) - plan.anfang;
            d.vorab.push_back(plan);
        }
    }
    const Zeilenplan* const plaene = vorabGeplant ? pruefung_.plaene.data() : d.zeilenplan.data();
    std::uint64_t bedarf = 0;
    for (const Vorabplan& plan : d.vorab) {
        for (const Zeilenplan* zeile = plaene + plan.anfang; zeile != plaene + plan.anfang + plan.zahl; ++zeile) {
            bedarf += std::min(zeile->second, objektsets);
        }
    }
    const u32 r = static_cast<u32>(std::max<std::uint64_t>(bedarf, objektsets));
    const u32 zeilenGesamt = static_cast<u32>(bedarf);

    // The check reads only the rows in use, the assignment the whole square: both see 0 wherever
    // this call writes nothing.
    LeereArbeitsmatrix(r, r);
    if (d.zeilenKandidaten.size() < zeilenGesamt) {
        d.zeilenKandidaten.resize(zeilenGesamt);
        d.zeilenGewicht.resize(zeilenGesamt);
    }
    // The matching reads the pairs of the rows in use, the assignment writes a column for each of
    // the r rows.
    d.vorpaarung.assign(anwenden ? r : zeilenGesamt, kKeinPartner);
    d.spalteBelegt.assign(objektsets, 0);
    d.beansprucht.assign(objektsets, 0);
    d.besitzer.assign(zeilenGesamt, nullptr);
    d.gesperrt.assign(zeilenGesamt, 0);
    d.ueberschuss.clear();
    u32 zeilen = 0;
    u32 vorgepaart = 0;

    const std::int64_t r1 = static_cast<std::int64_t>(r) + 1;
    const std::int64_t schutzbonus = 301 * r1 * r1;
    const std::int64_t optionsbonus = 301 * r1;

    for (u32 genommen = 0; genommen < d.genommen.size(); ++genommen) {
        Stunde* stunde = d.genommen[genommen];
        const Vorabplan& vorab = d.vorab[genommen];
        const Zeilenplan* plan = plaene + vorab.anfang;
        const Zeilenplan* planEnde = plan + vorab.zahl;
        std::int64_t bonus = vorab.geschuetzt ? schutzbonus : 0;
        if (option && stunde->Optionsmarke() != 0) {
            bonus += optionsbonus;
        }
        if (const Gruppe* gruppe = vorab.vorgabe) {
            if (option) {
                bonus += 10 * static_cast<std::int64_t>(gruppe->Mitgliederzahl());
            }
            // The objects the requirement fixes: every candidate of a member that needs all of its set.
            d.fest.clear();
            if (anwenden) {
                for (u32 i = 0; i < gruppe->Mitgliederzahl(); ++i) {
                    Set* s = gruppe->Mitglied(i) != 0 ? mengen.FindeSet(gruppe->Mitglied(i)) : nullptr;
                    if (s != nullptr && gruppe->AnzahlVon(i) == s->Anzahl()) {
                        d.elemente.SetCount(0);
                        mengen.Elemente(s, d.elemente, true);
                        d.fest.insert(d.fest.end(), d.elemente.begin(), d.elemente.end());
                    }
                }
            }
            for (; plan != planEnde; ++plan) {
                Set* s = plan->first;
                const u32 verlangt = plan->second;
                // No member can have more objects of its own than there are objects; the rows
                // beyond that could never be served, so they are not built but counted as unserved
                // (a count from an import or a file must not size the matrix).
                const u32 c = std::min(verlangt, objektsets);
                if (verlangt > c) {
                    d.ueberschuss.push_back({stunde, verlangt - c});
                }
                const u32 basis = zeilen;
                const Kandidatenbereich bereich = Kandidaten(s, objektsets);
                for (u32 k = 0; k < c; ++k) {
                    d.besitzer[basis + k] = stunde;
                    d.gesperrt[basis + k] = 1;
                    d.zeilenKandidaten[basis + k] = bereich;
                    d.zeilenGewicht[basis + k] = Begrenzt(120 + bonus);  // a check's weight
                }
                if (anwenden) {
                    d.belegteZeilen = basis + c;
                }
                const bool alle = verlangt == s->Anzahl();
                u32 entsperrt = 0;
                u32 gepaart = 0;
                for (u32 ki = bereich.anfang; ki < bereich.anfang + bereich.zahl; ++ki) {
                    const u32 spalte = d.spalten[ki];
                    if (d.beansprucht[spalte] == 0 && entsperrt < c) {
                        d.gesperrt[basis + entsperrt] = 0;
                        ++entsperrt;
                    }
                    if (anwenden) {
                        const Set* e = d.kandidaten[ki];
                        std::int32_t summe = 0;
                        std::int32_t bewertet = 0;
                        bool hart = false;
                        const auto nimm = [&](std::int32_t bewertung) {
                            summe += bewertung;
                            bewertet += bewertung != 0 ? 1 : 0;
                            hart = hart || bewertung == -3;
                        };
                        if (slot != nullptr) {
                            nimm(mengen.Bewertung(slot, e));
                        }
                        for (const Set* f : d.fest) {
                            nimm(mengen.Bewertung(f, e));
                        }
                        const std::int64_t w = hart ? 120 : 60 + (bewertet > 0 ? (20 * -summe) / bewertet : 0);
                        const int gewicht = Begrenzt(w + 120 + bonus);
                        for (u32 k = 0; k < c; ++k) {
                            arbeitsmatrix_(basis + k, spalte) = gewicht;
                        }
                    } else if (d.spalteBelegt[spalte] == 0 && gepaart < c) {
                        d.spalteBelegt[spalte] = 1;
                        if (alle) {
                            d.beansprucht[spalte] = 1;
                        }
                        d.vorpaarung[basis + gepaart] = spalte;
                        ++gepaart;
                        ++vorgepaart;
                    }
                    if (!anwenden && entsperrt == c && gepaart == c) {
                        break;  // the other candidates would change nothing: the rows are written later
                    }
                }
                zeilen += c;
            }
        } else {
            if (option) {
                bonus += static_cast<std::int64_t>(stunde->Mitgliederzahl()) + 10;
            }
            const int gewicht = Begrenzt(241 + bonus);
            // When applying, an entry given twice has lost its single objects at its first visit:
            // its members are read as they are now, not from the plan.
            const u32 mitglieder = anwenden ? stunde->Mitgliederzahl() : static_cast<u32>(planEnde - plan);
            for (u32 i = 0; i < mitglieder; ++i) {
                Set* s = anwenden ? qualifizierend(stunde->Mitglied(i)) : plan[i].first;
                if (s == nullptr) {
                    continue;
                }
                const u32 zeile = zeilen;
                d.besitzer[zeile] = stunde;
                const Kandidatenbereich bereich = Kandidaten(s, objektsets);
                d.zeilenKandidaten[zeile] = bereich;
                d.zeilenGewicht[zeile] = gewicht;
                if (anwenden) {
                    d.belegteZeilen = zeile + 1;
                }
                for (u32 ki = bereich.anfang; ki < bereich.anfang + bereich.zahl; ++ki) {
                    const u32 spalte = d.spalten[ki];
                    if (anwenden) {
                        arbeitsmatrix_(zeile, spalte) = gewicht;
                    } else if (d.spalteBelegt[spalte] == 0 && d.vorpaarung[zeile] == kKeinPartner) {
                        d.spalteBelegt[spalte] = 1;
                        d.vorpaarung[zeile] = spalte;
                        ++vorgepaart;
                        break;  // paired: the other candidates would change nothing
                    }
                }
                zeilen += 1;
            }
        }
        if (anwenden) {
            // The single objects go; the assignment below writes the chosen ones back at the end.
            u32 i = 0;
            while (i < stunde->Mitgliederzahl()) {
                const Set* s = stunde->Mitglied(i) != 0 ? mengen.FindeSet(stunde->Mitglied(i)) : nullptr;
                if (s != nullptr && s->IstBlatt() && !s->IstZeiteinheit()) {
                    stunde->EntferneMitglied(i);
                } else {
                    ++i;
                }
            }
        }
    }

    // An entry given twice loses its single objects at its first visit when applying, so it can
    // make fewer rows the second time, never more.
    assert(zeilen <= zeilenGesamt && "no more rows than the demand counted");
    bool ergebnis = true;
    u32 unbesetzbar = 0;
    const auto markiere = [&](Stunde* besitzer, u32 zahl) {
        unbesetzbar = zahl > UINT32_MAX - unbesetzbar ? UINT32_MAX : unbesetzbar + zahl;
        if (zusatz != nullptr && besitzer->Probemarke() == 0) {
            return;
        }
        if (anzahl == nullptr) {
            besitzer->MarkiereKonflikt(kUnbesetzbar);
        } else {
            besitzer->SetzeKonfliktmarken(static_cast<std::uint16_t>(besitzer->Konfliktmarken() + zahl));
        }
    };
    if (!anwenden) {
        // With every row paired the matching has nothing to do; without an augmenting path it would
        // answer false and leave the pairs as they are. Either is known without scanning the matrix.
        if (vorgepaart >= zeilen) {
            ergebnis = true;
        } else if (!KannErweitern(zeilen, objektsets)) {
            ergebnis = false;
        } else {
            SchreibeArbeitsmatrix(zeilen);
            ergebnis = BerechnePaarung(arbeitsmatrix_, d.vorpaarung.data(), static_cast<int>(zeilen),
                                       static_cast<int>(vorgepaart), d.gesperrt.data());
        }
        if (d.matrixZeigen) {
            SchreibeArbeitsmatrix(zeilen);
        }
        ergebnis = ergebnis && d.ueberschuss.empty();
        if (!ergebnis) {
            for (u32 z = 0; z < zeilen; ++z) {
                if (d.vorpaarung[z] == kKeinPartner) {
                    markiere(d.besitzer[z], 1);
                }
            }
            for (const auto& [besitzer, zahl] : d.ueberschuss) {
                markiere(besitzer, zahl);
            }
        }
    } else {
        for (const auto& ueberschuss : d.ueberschuss) {
            ueberschuss.first->MarkiereKonflikt(kUnbesetzbar);
        }
    }
    if (anwenden && zeilen > 0) {
        BerechneZuordnung(arbeitsmatrix_, d.vorpaarung.data());
        for (u32 z = 0; z < zeilen; ++z) {
            const u32 spalte = d.vorpaarung[z];
            Stunde* besitzer = d.besitzer[z];
            if (arbeitsmatrix_(z, spalte) != 0) {
                besitzer->Mitglieder().Add(mengen.Objektset(spalte)->Id());
                continue;
            }
            besitzer->MarkiereKonflikt(kUnbesetzbar);
            for (u32 c = 0; c < objektsets; ++c) {
                if (arbeitsmatrix_(z, c) > 0) {
                    besitzer->Mitglieder().Add(mengen.Objektset(c)->Id());
                    break;
                }
            }
        }
    }

    if (marken != nullptr) {
        for (u32 z = 0; z < zeilen; ++z) {
            const u32 spalte = d.vorpaarung[z];
            if (spalte < objektsets && spalte < marken->count()) {
                (*marken)[spalte] = 1;
            }
        }
    }
    ErhoeheAenderungszaehler();
    if (anzahl != nullptr) {
        *anzahl = unbesetzbar;
    }
    return ergebnis;
}

}  // namespace korvintal
