// The columns of the slot optimisation: which single objects a row may take, the weight matrix's
// clearing, and whether the matching of a check could add anything to the pre-pairing.

#include <algorithm>
#include <cassert>
#include <cstdint>

#include "methods/Zuordnung.h"
#include "model/Mengentabelle.h"
#include "model/Set.h"
#include "model/Stundenplan.h"

namespace korvintal {

using u32 = std::uint32_t;

void Stundenplan::SammleKandidaten(Set* set, VFarray<Set*>& kandidaten, u32 objektsets) {
    kandidaten.SetCount(0);
    mengen_->Elemente(set, kandidaten, true);
    // Only single objects own a column: a time unit or a group among the elements would index by
    // a number of another kind.
    u32 behalten = 0;
    for (u32 i = 0; i < kandidaten.count(); ++i) {
        Set* e = kandidaten[i];
        if (e->IstBlatt() && !e->IstZeiteinheit() && e->Laufnummer() < objektsets) {
            kandidaten[behalten++] = e;
        }
    }
    kandidaten.SetCount(behalten);
}

void Stundenplan::BeginneKandidatenrunde() {
    Zeitslotdaten& d = zeitslot_;
    const u32 s = mengen_->Anzahl();
    if (d.kandidatenRunde.size() != s) {
        d.kandidatenRunde.assign(s, 0);
        d.kandidatenBereich.resize(s);
    }
    if (++d.runde == 0) {
        // After 2^32 rounds a stamp could match again: start the stamps afresh.
        std::fill(d.kandidatenRunde.begin(), d.kandidatenRunde.end(), 0);
        d.runde = 1;
    }
    d.kandidaten.clear();
    d.spalten.clear();
}

const Stundenplan::Kandidatenbereich& Stundenplan::Kandidaten(Set* set, u32 objektsets) {
    // A requirement's room group comes up in many entries of a slot, and its elements would be
    // collected anew each time (a walk over every set); within a round they cannot change.
    Zeitslotdaten& d = zeitslot_;
    const u32 position = set->Listenposition();
    assert(position < d.kandidatenRunde.size() && "a set of the numbered table");
    Kandidatenbereich& bereich = d.kandidatenBereich[position];
    if (d.kandidatenRunde[position] != d.runde) {
        SammleKandidaten(set, d.elemente, objektsets);
        bereich.anfang = static_cast<u32>(d.kandidaten.size());
        bereich.zahl = d.elemente.count();
        bereich.ersteSpalte = objektsets;
        bereich.endeSpalte = 0;
        for (Set* e : d.elemente) {
            const u32 spalte = e->Laufnummer();
            d.kandidaten.push_back(e);
            d.spalten.push_back(spalte);
            bereich.ersteSpalte = std::min(bereich.ersteSpalte, spalte);
            bereich.endeSpalte = std::max(bereich.endeSpalte, spalte + 1);
        }
        if (bereich.zahl == 0) {
            bereich.ersteSpalte = 0;
        }
        d.kandidatenRunde[position] = d.runde;
    }
    return bereich;
}

void Stundenplan::LeereArbeitsmatrix(u32 zeilen, u32 spalten) {
    // Only the rows the last call built are not 0, and only within their candidates' columns;
    // clearing those is much less than clearing every row in use. They are cleared at the size
    // they were written at, before the resize, so the whole buffer is 0 again whatever the new
    // size (a new buffer starts at 0).
    Zeitslotdaten& d = zeitslot_;
    for (u32 z = 0; z < d.belegteZeilen; ++z) {
        const Kandidatenbereich& bereich = d.zeilenKandidaten[z];
        if (bereich.endeSpalte == bereich.ersteSpalte + 1) {
            arbeitsmatrix_(z, bereich.ersteSpalte) = 0;  // a single object, the usual case
        } else if (bereich.endeSpalte > bereich.ersteSpalte) {
            std::fill_n(&arbeitsmatrix_(z, bereich.ersteSpalte), bereich.endeSpalte - bereich.ersteSpalte, 0);
        }
    }
    d.belegteZeilen = 0;
    arbeitsmatrix_.Resize(zeilen, spalten);
}

void Stundenplan::SchreibeArbeitsmatrix(u32 zeilen) {
    // A check builds its rows as candidate lists and writes them into the matrix only where it is
    // read: by the matching, or after the call.
    Zeitslotdaten& d = zeitslot_;
    for (u32 z = d.belegteZeilen; z < zeilen; ++z) {
        const Kandidatenbereich& bereich = d.zeilenKandidaten[z];
        d.belegteZeilen = z + 1;
        for (u32 k = bereich.anfang; k < bereich.anfang + bereich.zahl; ++k) {
            arbeitsmatrix_(z, d.spalten[k]) = d.zeilenGewicht[z];
        }
    }
}

bool Stundenplan::KannErweitern(u32 zeilen, u32 objektsets) {
    // The matching searches alternating paths from every free row that is not held back, through the
    // columns a row may take and on from a taken column to its row; it changes the pre-pairing only
    // when such a path ends at a free column. The same search over the candidate lists instead of
    // whole matrix rows tells whether one exists, so that the matching is only asked when it can
    // find something; otherwise it would answer false and leave every pair as it is.
    Zeitslotdaten& d = zeitslot_;
    d.spaltenPartner.assign(objektsets, kKeinPartner);
    d.erreicht.assign(objektsets, 0);
    d.stapel.clear();
    for (u32 z = 0; z < zeilen; ++z) {
        const u32 spalte = d.vorpaarung[z];
        if (spalte != kKeinPartner) {
            d.spaltenPartner[spalte] = z;
        } else if (d.gesperrt[z] == 0) {
            d.stapel.push_back(z);
        }
    }
    while (!d.stapel.empty()) {
        const u32 z = d.stapel.back();
        d.stapel.pop_back();
        const Kandidatenbereich& bereich = d.zeilenKandidaten[z];
        for (u32 k = bereich.anfang; k < bereich.anfang + bereich.zahl; ++k) {
            const u32 spalte = d.spalten[k];
            if (spalte == d.vorpaarung[z] || d.erreicht[spalte] != 0) {
                continue;
            }
            d.erreicht[spalte] = 1;
            if (d.spaltenPartner[spalte] == kKeinPartner) {
                return true;
            }
            d.stapel.push_back(d.spaltenPartner[spalte]);
        }
    }
    return false;
}

}  // namespace korvintal
