/*
 * Maps section and entry to keys of one QSettings object, which caches the values and writes the
 * INI file later, or at once through Sichere. Both read functions fall back to the caller's
 * standard value, and reading does not store it.
 */
#include "platform/qt/Profileinstellungen.h"

#include <QSettings>

#include "platform/qt/Zeichenketten.h"

namespace korvintal {

namespace {
// Joins both with '/', which QSettings takes as a group: "Druck" and "Rand" give "Druck/Rand", the
// key Rand under [Druck].
QString Schluessel(const std::string& abschnitt, const std::string& eintrag) {
    return ZuQString(abschnitt) + QLatin1Char('/') + ZuQString(eintrag);
}
}  // namespace

Profileinstellungen::Profileinstellungen(const std::string& organisation, const std::string& anwendung)
    : einstellungen_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, ZuQString(organisation),
                                                 ZuQString(anwendung))) {}

// Defined here because the header only declares QSettings, and unique_ptr needs the full type to
// delete it.
Profileinstellungen::~Profileinstellungen() = default;

int Profileinstellungen::GetProfileInt(const std::string& abschnitt, const std::string& eintrag, int standard) const {
    bool ok = false;
    const int wert = einstellungen_->value(Schluessel(abschnitt, eintrag)).toInt(&ok);
    // ok is false for a missing entry and also for text that is no number, such as "abc"; a stored
    // 0 is returned as 0.
    return ok ? wert : standard;
}

bool Profileinstellungen::WriteProfileInt(const std::string& abschnitt, const std::string& eintrag, int wert) {
    einstellungen_->setValue(Schluessel(abschnitt, eintrag), wert);
    return einstellungen_->status() == QSettings::NoError;
}

std::string Profileinstellungen::GetProfileString(const std::string& abschnitt, const std::string& eintrag,
                                                  const std::string& standard) const {
    const QVariant wert = einstellungen_->value(Schluessel(abschnitt, eintrag));
    // Tests for presence, not content, so a stored empty text comes back empty instead of as
    // standard.
    return wert.isValid() ? ZuUtf8(wert.toString()) : standard;
}

bool Profileinstellungen::WriteProfileString(const std::string& abschnitt, const std::string& eintrag,
                                             const std::string& wert) {
    einstellungen_->setValue(Schluessel(abschnitt, eintrag), ZuQString(wert));
    return einstellungen_->status() == QSettings::NoError;
}

void Profileinstellungen::LoescheEintrag(const std::string& abschnitt, const std::string& eintrag) {
    einstellungen_->remove(Schluessel(abschnitt, eintrag));
}

// sync() also reads in changes that other processes made to the file.
void Profileinstellungen::Sichere() { einstellungen_->sync(); }

std::string Profileinstellungen::Dateipfad() const { return ZuUtf8(einstellungen_->fileName()); }

}  // namespace korvintal
