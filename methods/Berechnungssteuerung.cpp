#include "methods/Berechnungssteuerung.h"

#include <cassert>
#include <utility>

#include "methods/Verfahren.h"
#include "model/Aenderungszustand.h"

namespace korvintal {

Berechnungssteuerung* Berechnungssteuerung::laufende_ = nullptr;

Berechnungssteuerung::Berechnungssteuerung(Aenderungszustand* dokument, Gruppenstruktur* vorgaben,
                                           Stundenplan* stundenplan, const Varray<Method>& liste)
    : vorgaben_(vorgaben), stundenplan_(stundenplan), dokument_(dokument), liste_(liste) {}

Berechnungssteuerung::~Berechnungssteuerung() {
    // A document closed in the middle of a run: the method is a single object shared by all
    // documents, so its working data must go now, and the running flag with it. Nobody is told;
    // the document is already on its way out.
    if (LaeuftBerechnung()) {
        BeendeWieAbbruch();
    }
    GibLaufFrei();
}

void Berechnungssteuerung::SetzeAnzeige(std::unique_ptr<Fortschrittsanzeige> anzeige) {
    SchliesseFenster();
    anzeige_ = std::move(anzeige);
}

Berechnungssteuerung::Startergebnis Berechnungssteuerung::Starte(std::uint32_t verfahrensindex,
                                                                 std::uint32_t gesamt, std::int32_t ersteZahl,
                                                                 std::int32_t zweiteZahl, std::int32_t dritteZahl,
                                                                 std::unique_ptr<Protokolldatei> protokoll) {
    if (LaeuftIrgendeineBerechnung()) {
        return Startergebnis::BereitsLaufend;
    }
    if (verfahrensindex >= liste_.count() || liste_[verfahrensindex].verfahren == nullptr) {
        return Startergebnis::KeinVerfahren;
    }
    laufende_ = this;
    verfahrensindex_ = verfahrensindex;
    // Replacing the held log closes one that the last run left for the next idle pass to close.
    protokoll_ = std::move(protokoll);
    if (protokoll_ != nullptr && !protokoll_->IstOffen()) {
        protokoll_.reset();
    }
    Verfahren& verfahren = LaufendesVerfahren();
    verfahren.SetzeProtokoll(protokoll_.get());
    verfahren.SetzeZahlen(ersteZahl, zweiteZahl, dritteZahl);
    pause_ = false;
    aktuell_ = 0;
    gesamt_ = gesamt;
    zustand_ = 1;
    ZeigeFenster();
    return Startergebnis::Gestartet;
}

bool Berechnungssteuerung::Schritt(bool* neuZeichnen) {
    assert(neuZeichnen != nullptr && "the idle handler passes its redraw flag");
    *neuZeichnen = false;
    if (zustand_ == 0 && protokoll_ != nullptr) {
        protokoll_.reset();
    }
    if (pause_) {
        return false;
    }
    switch (zustand_) {
        case 1:
            // A failing method must never leave the idle loop with an exception, nor keep the
            // running flag: it ends the run as an abort ends it.
            try {
                Vorbereiten();
            } catch (...) {
                BeendeWieAbbruch();
                MeldeFehler();
                return false;
            }
            zustand_ = 2;
            return true;
        case 2: {
            std::int32_t wert = 0;
            try {
                wert = Rechne();
            } catch (...) {
                BeendeWieAbbruch();
                MeldeFehler();
                return false;
            }
            if (wert == 0) {
                zustand_ = 3;
            }
            ++aktuell_;
            if (aktuell_ == gesamt_) {
                zustand_ = 3;
            }
            ZeigeFenster();
            if (anzeige_ != nullptr) {
                anzeige_->SetzeFortschritt(gesamt_, aktuell_, wert);
            }
            return true;
        }
        case 3: {
            const bool gelungen = Uebernimm();
            zustand_ = 0;
            *neuZeichnen = true;
            LaufendesVerfahren().SetzeProtokoll(nullptr);
            SchliesseFenster();
            GibLaufFrei();
            if (!gelungen) {
                protokoll_.reset();
                MeldeFehler();
            }
            return false;
        }
        default:
            // An abort already released the working data and closed the window when it happened.
            return false;
    }
}

void Berechnungssteuerung::Beende() {
    if (zustand_ == 2) {
        zustand_ = 3;
        pause_ = false;
    }
}

void Berechnungssteuerung::BrecheAb() {
    if (!LaeuftBerechnung()) {
        return;
    }
    if (!BeendeWieAbbruch()) {
        MeldeFehler();
    }
}

Verfahren& Berechnungssteuerung::LaufendesVerfahren() const {
    Verfahren* verfahren = liste_[verfahrensindex_].verfahren;
    assert(verfahren != nullptr && "a start checks that the index names a method");
    return *verfahren;
}

void Berechnungssteuerung::Vorbereiten() {
    LaufendesVerfahren().Vorbereiten(vorgaben_, stundenplan_);
}

std::int32_t Berechnungssteuerung::Rechne() {
    // The counts stay within 0 .. 1,000,000, so they fit the method's signed parameters.
    return LaufendesVerfahren().Schritt(static_cast<std::int32_t>(aktuell_), static_cast<std::int32_t>(gesamt_));
}

bool Berechnungssteuerung::Uebernimm() {
    // The change counter rises before and after, also when the method fails half-way: the timetable
    // may already hold part of the result, and the views must rebuild from what is there.
    ErhoeheAenderungszaehler();
    bool gelungen = true;
    Verfahren& verfahren = LaufendesVerfahren();
    try {
        verfahren.Uebernehmen();
    } catch (...) {
        gelungen = false;
    }
    try {
        verfahren.Aufraeumen();
    } catch (...) {
        gelungen = false;
    }
    ErhoeheAenderungszaehler();
    return gelungen;
}

void Berechnungssteuerung::RaeumeAuf() {
    LaufendesVerfahren().Aufraeumen();
}

bool Berechnungssteuerung::BeendeWieAbbruch() {
    // Everything happens now rather than at the next idle pass of this document: the method objects
    // are shared, and a run started meanwhile in another document must never lose its working data
    // to this clean-up.
    zustand_ = 0;
    pause_ = false;
    bool gelungen = true;
    try {
        RaeumeAuf();
    } catch (...) {
        gelungen = false;
    }
    LaufendesVerfahren().SetzeProtokoll(nullptr);
    protokoll_.reset();
    SchliesseFenster();
    GibLaufFrei();
    return gelungen;
}

void Berechnungssteuerung::GibLaufFrei() {
    if (laufende_ == this) {
        laufende_ = nullptr;
    }
}

void Berechnungssteuerung::MeldeFehler() {
    if (anzeige_ != nullptr) {
        anzeige_->MeldeFehler(kBerechnungsfehler);
    }
}

void Berechnungssteuerung::ZeigeFenster() {
    if (!fensterGezeigt_ && anzeige_ != nullptr) {
        anzeige_->Zeige();
        fensterGezeigt_ = true;
    }
}

void Berechnungssteuerung::SchliesseFenster() {
    if (fensterGezeigt_ && anzeige_ != nullptr) {
        anzeige_->Schliesse();
    }
    fensterGezeigt_ = false;
}

void Berechnungssteuerung::ErhoeheAenderungszaehler() {
    if (dokument_ != nullptr) {
        dokument_->ErhoeheAenderungszaehler();
    }
}

}  // namespace korvintal
