#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/CCmdTarget.h"
#include "platform/qt/Rahmenressource.h"

namespace korvintal {

class CDocument;
class CMDIChildWnd;
class CView;

/// A document type of the multiple-document interface: it makes documents, their child
/// frames and views, names new documents ("Korvin1", "Korvin2", ...) and owns the open documents.
class CMultiDocTemplate : public CCmdTarget {
public:
    using DokumentFabrik = std::function<std::unique_ptr<CDocument>()>;
    using RahmenFabrik = std::function<CMDIChildWnd*()>;
    using AnsichtFabrik = std::function<CView*()>;

    /// The parts of the template string, in order.
    enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };

    /// A document type from its resource and the makers of document, child frame and view.
    CMultiDocTemplate(Vorlagenressource ressource, DokumentFabrik dokument, RahmenFabrik rahmen, AnsichtFabrik ansicht);
    ~CMultiDocTemplate() override;

    /// A template for document class D, child frame F and view V (each default-constructible).
    template <class D, class F, class V>
    static std::unique_ptr<CMultiDocTemplate> Fuer(Vorlagenressource ressource) {
        return std::make_unique<CMultiDocTemplate>(
            std::move(ressource), [] { return std::unique_ptr<CDocument>(std::make_unique<D>()); },
            [] { return static_cast<CMDIChildWnd*>(new F()); }, [] { return static_cast<CView*>(new V()); });
    }

    /// One part of the template string; false when it is empty.
    bool GetDocString(std::string& text, DocStringIndex index) const;

    /// A new document (pfad empty) or one read from the file, with its first window shown;
    /// null when it could not be created or read (nothing stays open then).
    CDocument* OpenDocumentFile(const std::string& pfad, bool sichtbar = true);
    /// A new child frame with its views on the document; null on failure.
    CMDIChildWnd* CreateNewFrame(CDocument* dokument);
    /// Lets the views of the frame make their first update and shows the frame.
    void InitialUpdateFrame(CMDIChildWnd* rahmen, CDocument* dokument, bool sichtbar = true);
    /// Makes a view of the template's view class.
    CView* ErzeugeAnsicht() const { return ansicht_(); }

    /// The open documents, oldest first.
    std::vector<CDocument*> Dokumente() const;
    /// The menu shown while one of this template's windows is active.
    const std::vector<Menuepunkt>& Menue() const { return ressource_.menue; }
    /// The file-dialog filter, for example "Dateityp Korvin (*.kvt)".
    std::string Dateifilter() const;
    /// The default extension without the dot, for example "kvt".
    std::string Dateiendung() const;

    /// Called by a closing document when its last window is gone; deletes it.
    void EntferneDokument(CDocument* dokument);

private:
    Vorlagenressource ressource_;
    DokumentFabrik dokument_;
    RahmenFabrik rahmen_;
    AnsichtFabrik ansicht_;
    std::vector<std::unique_ptr<CDocument>> dokumente_;
    std::uint32_t m_nUntitledCount = 0;
};

}  // namespace korvintal
