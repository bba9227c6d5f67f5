/*
 * Builds a QMessageBox from bit flags and turns the clicked Qt button back into a dialog id.
 * AfxMessageBox first picks the button set; if a MeldungenFuerTests object is registered in the
 * shared pointer skript, it records the text and answers from the queue without creating a box.
 * Otherwise it runs the box modally and maps the result through the same button list.
 */
#include "platform/qt/AfxMessageBox.h"

#include <QMessageBox>

#include "platform/qt/CWinApp.h"
#include "platform/qt/ModalerAbschnitt.h"
#include "platform/qt/Zeichenketten.h"

namespace korvintal {

namespace {

// The most recently created recorder still in force, or null when boxes are really shown.
MeldungenFuerTests* skript = nullptr;

struct Knopf {
    QMessageBox::StandardButton qt;
    int id;
};

std::vector<Knopf> KnoepfeFuer(std::uint32_t typ) {
    // The low four bits choose the buttons and the next four the icon: 0x31 gives 0x1 (OK and
    // Cancel) here and 0x30 (warning) in SymbolFuer.
    switch (typ & 0x0F) {
        case MB_OKCANCEL: return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
        case MB_ABORTRETRYIGNORE:
            return {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
        case MB_YESNOCANCEL:
            return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
        case MB_YESNO: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
        case MB_RETRYCANCEL: return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
        default: return {{QMessageBox::Ok, IDOK}};
    }
}

QMessageBox::Icon SymbolFuer(std::uint32_t typ) {
    switch (typ & 0xF0) {
        case MB_ICONSTOP: return QMessageBox::Critical;
        case MB_ICONQUESTION: return QMessageBox::Question;
        case MB_ICONEXCLAMATION: return QMessageBox::Warning;
        case MB_ICONINFORMATION: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}

}  // namespace

// Remembers the recorder that was active before, so recorders can nest; they must be destroyed in
// reverse order of creation for skript to stay valid.
MeldungenFuerTests::MeldungenFuerTests(std::vector<int> antworten)
    : antworten_(antworten.begin(), antworten.end()), vorher_(skript) {
    skript = this;
}

MeldungenFuerTests::~MeldungenFuerTests() { skript = vorher_; }

int AfxMessageBox(const std::string& text, std::uint32_t typ) {
    const std::vector<Knopf> knoepfe = KnoepfeFuer(typ);
    if (skript != nullptr) {
        skript->texte_.push_back(text);
        if (skript->antworten_.empty()) return knoepfe.front().id;
        const int antwort = skript->antworten_.front();
        skript->antworten_.pop_front();
        return antwort;
    }
    QMessageBox box(SymbolFuer(typ), ZuQString(AfxGetAppName()), ZuQString(text), QMessageBox::NoButton,
                    AfxGetMainWnd());
    // Model texts may come from a foreign file; they must never be read as markup.
    box.setTextFormat(Qt::PlainText);
    for (const Knopf& k : knoepfe) box.addButton(k.qt);
    box.setDefaultButton(knoepfe.front().qt);
    // Cancel stands last in each set that has it, so checking the last entry is enough.
    if (knoepfe.size() > 1 && knoepfe.back().id == IDCANCEL) box.setEscapeButton(QMessageBox::Cancel);
    ModalerAbschnitt modal;
    const int ergebnis = box.exec();
    for (const Knopf& k : knoepfe) {
        if (k.qt == ergebnis) return k.id;
    }
    // Reached when the result matches no listed button: a plain OK box still reports IDOK, other
    // sets report IDCANCEL.
    return (typ & 0x0F) == MB_OK ? IDOK : IDCANCEL;
}

}  // namespace korvintal
