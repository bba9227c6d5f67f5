#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "containers/Matrix.h"
#include "containers/Satzliste.h"
#include "containers/VFarray.h"
#include "model/Eintragsspeicher.h"
#include "model/Stunde.h"

namespace korvintal {

template <class T>
class Aenderungsprotokoll;

class Aenderungszustand;
class CArchive;
class Gruppe;
class Gruppenstruktur;
class Mengentabelle;
class Set;

/// The editor of one timetable entry, a modal dialog that the user interface installs in the store.
class Eintragseditor {
public:
    virtual ~Eintragseditor() = default;

    /// Edits the entry's members modally against the set table; returns the dialog's result.
    virtual int Bearbeite(Mengentabelle* mengen, Stunde* stunde) = 0;
};

/// The timetable store: every placed lesson of the plan, keyed by entry id. Checks the entries for
/// collisions, rates them, and hands the single objects of one time slot to the slot's entries
/// (the time-slot optimisation). Member ids of deleted sets stay in the entries and are skipped by
/// every computation; an entry whose requirement is gone counts as made by hand.
class Stundenplan : public Eintragsspeicher {
public:
    /// An empty store on the set table; registers itself there as the plan's timetable store.
    Stundenplan(Mengentabelle* mengen, Aenderungszustand* dokument);
    ~Stundenplan() override;

    Stundenplan(const Stundenplan&) = delete;
    Stundenplan& operator=(const Stundenplan&) = delete;

    /// A new empty entry at the head of the list whose requirement id is the value (0 = by hand).
    std::uint32_t Neu(std::uint32_t wert) override;

    /// Appends the member to entry id (count and flag ignored); change counter and modified flag.
    void NeuesMitglied(std::uint32_t id, std::uint32_t mitglied, std::uint32_t anzahl, std::int16_t gleiche) override;

    /// Runs the installed editor on entry id, then raises the change counter and sets the modified flag.
    void Editiere(std::uint32_t id) override;

    /// Removes entry id; change counter and modified flag.
    void Loesche(std::uint32_t id) override;

    void Anfang() override { eintraege_.Anfang(); }
    Stunde* Naechster() override { return eintraege_.Next(); }
    std::uint32_t Anzahl() const override { return eintraege_.count(); }
    std::uint32_t Mitgliederzahl(std::uint32_t id) override { return eintraege_[id].Mitgliederzahl(); }
    bool IstFrei(std::uint32_t id) const override { return eintraege_.IsAbsent(id); }
    Stunde* Finde(std::uint32_t id) override { return &eintraege_[id]; }

    /// Refreshes conflict marks and scores of every entry: kKollision for entries that put the same
    /// set into the same single time unit; the score is the mean of the nonzero pair ratings x 100,
    /// -300 with any pair rated -3. Then checks every time slot, which adds kUnbesetzbar.
    void Pruefe() override;

    /// Removes every unprotected entry (noRehash passed on to the list), empties the timetable
    /// history and raises both change counters; the plan is marked modified.
    void LoescheUngeschuetzte(bool noRehash);

    /// The quality measure: collisions, missing lessons, gaps of objects and general satisfaction.
    void Bewerte(std::uint32_t& kollisionen, std::uint32_t& fehlend, std::uint32_t& luecken,
                 std::uint32_t& zufriedenheit);

    /// The time-slot optimisation. Takes the entries of the slot (those naming it, and trial-marked
    /// ones) and the zusatz entries (with slot null only those); their demands become rows, the single
    /// objects columns. Checking (anwenden false): whether every demand gets an object of its own;
    /// unserved entries get kUnbesetzbar, or +1 with anzahl, which receives the unservable count.
    /// Applying: chooses the objects by weight (protected, option-marked, hand-made entries and
    /// well-rated objects first) and writes them into the entries in place of their single objects.
    /// marken (indexed by object number) gets 1 for every object given to a row. Returns false
    /// without doing anything when there are no time-unit or no object sets; otherwise the check's
    /// answer, or true when applying.
    bool OptimiereZeitslot(const Set* slot, bool anwenden, bool option, const VFarray<Stunde*>* zusatz,
                           std::uint32_t* anzahl, VFarray<std::int16_t>* marken);

    /// The number of demands of the slot (and the zusatz entries) that cannot be served; marks as
    /// the check with a count does.
    std::uint32_t ZaehleUnbesetzbare(const Set* slot, const VFarray<Stunde*>* zusatz, VFarray<std::int16_t>* marken);

    /// Writes or reads the timetable list (file section 5).
    void Serialize(CArchive& ar);

    /// The entries, keyed by entry id (container 0 of the timetable history).
    Satzliste<Stunde>& Eintraege() { return eintraege_; }
    /// The entries, read only.
    const Satzliste<Stunde>& Eintraege() const { return eintraege_; }

    /// The slot optimisation's weight matrix, kept between calls.
    const Matrix<int>& Arbeitsmatrix() const { return arbeitsmatrix_; }

    /// Installs the editor dialog (null removes it).
    void SetzeEditor(Eintragseditor* editor) { editor_ = editor; }

    /// Installs the timetable history that LoescheUngeschuetzte empties (null removes it).
    void SetzeProtokoll(Aenderungsprotokoll<Stunde>* protokoll) { protokoll_ = protokoll; }
    /// The installed timetable history, or null.
    Aenderungsprotokoll<Stunde>* Protokoll() const { return protokoll_; }
    /// Whether a timetable history is installed.
    bool HatProtokoll() const { return protokoll_ != nullptr; }

protected:
    /// After a change of the set table: only the supplement step on itself (entries keep their
    /// members).
    void Neuberechnen(std::uint32_t id) override;

private:
    // The rows one taken entry makes: its requirement (null: made by hand, or the requirement is
    // gone) and its qualifying members in member order, each with the number of its objects asked
    // for (1 for an entry made by hand).
    using Zeilenplan = std::pair<Set*, std::uint32_t>;
    // The rows of one entry as Pruefe works them out: at pruefung_.plaene[anfang .. anfang + zahl).
    struct Vorabplan {
        Gruppe* vorgabe = nullptr;
        std::uint32_t anfang = 0;
        std::uint32_t zahl = 0;
        bool geschuetzt = false;  // the entry's protect flag
    };

    // The candidate columns of one set: its range in the candidate lists and the smallest column and
    // one past the largest.
    struct Kandidatenbereich {
        std::uint32_t anfang = 0;
        std::uint32_t zahl = 0;
        std::uint32_t ersteSpalte = 0;
        std::uint32_t endeSpalte = 0;
    };

    // Working arrays of the slot optimisation, reused by every call so that the check, the inner
    // loop of the planning methods, allocates nothing once they have grown.
    struct Zeitslotdaten {
        std::vector<Stunde*> genommen;
        // Per taken entry: its rows. Pruefe fills it beforehand, with the rows in pruefung_.plaene;
        // when it is empty, the call works them out itself into zeilenplan.
        std::vector<Vorabplan> vorab;
        std::vector<Zeilenplan> zeilenplan;
        std::vector<std::uint32_t> vorpaarung;
        std::vector<std::uint8_t> spalteBelegt;
        std::vector<Stunde*> besitzer;
        std::vector<std::uint32_t> gesperrt;
        std::vector<std::uint8_t> beansprucht;
        std::vector<Set*> fest;
        VFarray<Set*> elemente;
        std::vector<std::pair<Stunde*, std::uint32_t>> ueberschuss;
        // The candidates of every set met in the current round, by list position: the round that
        // collected them and where they are in kandidaten (with their columns in spalten). A round
        // lasts while the sets stay as they are (one call, or all slot checks of Pruefe).
        std::vector<std::uint32_t> kandidatenRunde;
        std::vector<Kandidatenbereich> kandidatenBereich;
        std::vector<Set*> kandidaten;
        std::vector<std::uint32_t> spalten;
        std::uint32_t runde = 0;
        // Per row: its candidates, and the weight a check gives each of them. The first
        // belegteZeilen rows of the last call are the only cells of arbeitsmatrix_ that are not 0,
        // each within its candidates' columns.
        std::vector<Kandidatenbereich> zeilenKandidaten;
        std::vector<int> zeilenGewicht;
        std::uint32_t belegteZeilen = 0;
        // Whether a check leaves its rows in arbeitsmatrix_ also when the matching does not need
        // them: always but in the slot checks of Pruefe before the last.
        bool matrixZeigen = true;
        // The search for an augmenting path before the matching is asked.
        std::vector<std::uint32_t> spaltenPartner;
        std::vector<std::uint8_t> erreicht;
        std::vector<std::uint32_t> stapel;
    };

    // Ids to small numbers by open addressing; no allocation once it has grown.
    struct Idtabelle {
        static constexpr std::uint32_t kKeinWert = 0xFFFFFFFFu;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> plaetze;  // id and value, kKeinWert where free
        std::uint32_t verschiebung = 28;
        // Empties the table for at most hoechstens ids.
        void Leere(std::uint32_t hoechstens);
        // The value of id; kKeinWert for a new id, which the caller must then give a value at once.
        std::uint32_t& Platz(std::uint32_t id);
        // The value of id, or kKeinWert.
        std::uint32_t Wert(std::uint32_t id) const;
    };

    // What Pruefe needs of a set, by list position.
    struct Setinfo {
        Set* set = nullptr;
        std::uint32_t laufnummer = 0;
        bool zeitblatt = false;       // a leaf time unit
        bool zeilenbildend = false;   // it makes rows in a slot check
    };

    // A pair of an entry's members with a time unit: the entry, the other set's list position and
    // both sets in member order.
    struct Zeitpaar {
        Stunde* stunde;
        std::uint32_t anderes;
        Set* a;
        Set* b;
    };

    // The entry that last put a set together with the time unit of the slot being looked at, valid
    // where its stamp is the current slot's.
    struct Paarbesitzer {
        std::uint32_t stempel = 0;
        Stunde* stunde = nullptr;
    };

    // Working arrays of Pruefe, reused likewise.
    struct Pruefdaten {
        Idtabelle setIds;  // set id to its list position
        std::vector<Setinfo> sets;
        Idtabelle vorgabeIds;  // requirement id to its entry in vorgabenplaene
        std::vector<Vorabplan> vorgabenplaene;
        std::vector<Zeilenplan> plaene;
        std::vector<std::uint32_t> mitglieder;  // one entry's members by list position (kKeinWert: no set)
        // Every entry in list order with its rows as the slot checks take them.
        std::vector<Stunde*> eintraege;
        std::vector<Vorabplan> eintragsplaene;
        // Per time unit: the entries that take it, and its pairs with other sets, in list order.
        std::vector<std::vector<std::uint32_t>> proSlot;
        std::vector<std::vector<Zeitpaar>> paare;
        std::vector<Paarbesitzer> besitzer;  // by list position
        std::uint32_t stempel = 0;
    };

    void SammleKandidaten(Set* set, VFarray<Set*>& kandidaten, std::uint32_t objektsets);
    void BeginneKandidatenrunde();
    const Kandidatenbereich& Kandidaten(Set* set, std::uint32_t objektsets);
    void LeereArbeitsmatrix(std::uint32_t zeilen, std::uint32_t spalten);
    void SchreibeArbeitsmatrix(std::uint32_t zeilen);
    bool KannErweitern(std::uint32_t zeilen, std::uint32_t objektsets);
    void PlaneVorab(Stunde& stunde, Gruppenstruktur* vorgaben);
    void MarkiereKollisionen(std::uint32_t zeiteinheit);
    static Set* Zeilenbildend(Set* set);
    bool BearbeiteZeitslot(const Set* slot, bool anwenden, bool option, const VFarray<Stunde*>* zusatz,
                           std::uint32_t* anzahl, VFarray<std::int16_t>* marken);

    Matrix<int> arbeitsmatrix_;
    VorbelegteSatzliste<Stunde> eintraege_;
    Eintragseditor* editor_ = nullptr;
    Aenderungsprotokoll<Stunde>* protokoll_ = nullptr;
    Zeitslotdaten zeitslot_;
    Pruefdaten pruefung_;
};

}  // namespace korvintal
