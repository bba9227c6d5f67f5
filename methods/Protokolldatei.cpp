#include "methods/Protokolldatei.h"

namespace korvintal {

bool Protokolldatei::Oeffne(const std::string& pfad) {
    Schliesse();
    // Binary append: the line ends are written by hand, so the file reads the same as one
    // written in the text mode of the platform the format comes from (CR LF).
    datei_.open(pfad, std::ios::out | std::ios::app | std::ios::binary);
    return datei_.is_open() && datei_.good();
}

bool Protokolldatei::IstOffen() const {
    return datei_.is_open();
}

bool Protokolldatei::Schreibe(std::string_view text) {
    if (!datei_.is_open()) {
        return false;
    }
    for (char zeichen : text) {
        if (zeichen == '\n') {
            datei_.put('\r');
        }
        datei_.put(zeichen);
    }
    // Flushing each line finds a full disk at the line that failed, and keeps the log of a
    // run that ends abruptly.
    datei_.flush();
    if (!datei_.good()) {
        Schliesse();
        return false;
    }
    return true;
}

void Protokolldatei::Schliesse() {
    if (datei_.is_open()) {
        datei_.close();
    }
    datei_.clear();
}

}  // namespace korvintal
