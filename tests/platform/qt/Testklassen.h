/*
 * Supplies a small but complete document, view and frame set for tests of the application
 * framework. TestAnwendung ties the classes together through one document template: ZahlenDokument
 * holds and serialises the data, ZaehlAnsicht counts what reaches the view, and SplitterRahmen
 * puts the views into a splitter. Its constructor also creates and shows the main frame, so a
 * QApplication must exist before a TestAnwendung is made.
 */
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/core/CArchive.h"
#include "platform/qt/Befehlskennungen.h"
#include "platform/qt/CDC.h"
#include "platform/qt/CDocument.h"
#include "platform/qt/CMDIChildWnd.h"
#include "platform/qt/CMDIFrameWnd.h"
#include "platform/qt/CMultiDocTemplate.h"
#include "platform/qt/CSplitterWnd.h"
#include "platform/qt/CView.h"
#include "platform/qt/CWinApp.h"

namespace korvintal::test {

/// A document of a few numbers; its file is a count and the numbers.
class ZahlenDokument : public CDocument {
public:
    std::vector<std::uint32_t> zahlen;
    // Makes storing throw before the second number, when the count and the first number are
    // already written. A document with fewer than two numbers is still stored without an error.
    bool speichernScheitert = false;
    using CCmdTarget::BindeBefehl;
    using CCmdTarget::BindeBefehlsstatus;

    void DeleteContents() override { zahlen.clear(); }
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) {
            ar << static_cast<std::uint32_t>(zahlen.size());
            for (std::size_t i = 0; i < zahlen.size(); ++i) {
                if (speichernScheitert && i == 1) throw std::runtime_error("Schreibfehler");
                ar << zahlen[i];
            }
        } else {
            std::uint32_t n = 0;
            ar >> n;
            // Each number takes four bytes, so the count is checked against the bytes left before
            // resize allocates memory. With 12 bytes left, a count of 3 passes and 4 throws,
            // leaving zahlen untouched.
            if (n > ar.Verbleibend() / 4) throw std::runtime_error("zu viele Zahlen");
            zahlen.resize(n);
            for (std::uint32_t& z : zahlen) ar >> z;
        }
    }
};

/// A view that counts its drawings and updates.
class ZaehlAnsicht : public CView {
public:
    int zeichnungen = 0;
    int aktualisierungen = 0;
    void OnDraw(CDC*) override { ++zeichnungen; }
    void OnUpdate(CView* s, std::intptr_t h, CObject* o) override {
        ++aktualisierungen;
        // Passed on so that the base class still reacts to the update as it does for a view
        // without a counter.
        CView::OnUpdate(s, h, o);
    }
};

/// A child frame with a dynamic 2 x 2 splitter, as the program's.
class SplitterRahmen : public CMDIChildWnd {
public:
    CSplitterWnd m_wndSplitter;
    bool OnCreateClient(CCreateContext* kontext) override {
        // The context is handed through to the splitter, which needs it to create the views for
        // its panes.
        return m_wndSplitter.Create(this, 2, 2, CSize(10, 10), kontext);
    }
};

inline Vorlagenressource TestVorlage() {
    return {"\nKorvin\nKorvin\nDateityp Korvin (*.kvt)\n.kvt\nKorvintal.Document\nKorvin Document",
            {{"&Datei", 0, {{"&Neu\tStrg+N", ID_FILE_NEW}, {"&Schließen", ID_FILE_CLOSE}, {}, {"Letzte Datei", ID_FILE_MRU_FILE1}}},
             {"&Fenster", 0, {{"Neues &Fenster", ID_WINDOW_NEW}, {"&Teilen", ID_WINDOW_SPLIT}}}}};
}

inline Rahmenressource TestRahmenressource() {
    return {"Korvintal",
            {{"&Datei", 0, {{"&Neu\tStrg+N", ID_FILE_NEW}, {"Ö&ffnen...\tStrg+O", ID_FILE_OPEN}, {}, {"Letzte Datei", ID_FILE_MRU_FILE1}}}},
            {{"Ctrl+N", ID_FILE_NEW}, {"Ctrl+O", ID_FILE_OPEN}, {"F6", ID_NEXT_PANE}},
            {{ID_FILE_NEW, "Erstellt ein neues Dokument\nNeu"}}};
}

/// An application with one document type and a main frame, as the program starts it.
class TestAnwendung : public CWinApp {
public:
    TestAnwendung() {
        SetRegistryKey("Local AppWizard-Generated Applications");
        LoadStdProfileSettings(4);
        // Fuer binds the three classes to the resource, so opening a document through this
        // template yields exactly these test types.
        AddDocTemplate(CMultiDocTemplate::Fuer<ZahlenDokument, SplitterRahmen, ZaehlAnsicht>(TestVorlage()));
        m_pMainWnd = new CMDIFrameWnd();
        m_pMainWnd->LoadFrame(TestRahmenressource());
        m_pMainWnd->resize(640, 480);
        m_pMainWnd->show();
    }
    // Returns the template added by the constructor; it relies on that one staying first in the
    // list.
    CMultiDocTemplate& Vorlage() { return *Vorlagen().front(); }
    using CCmdTarget::BindeBefehl;
};

}  // namespace korvintal::test
