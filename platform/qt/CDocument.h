#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/qt/CCmdTarget.h"

namespace korvintal {

class CArchive;
class CMDIChildWnd;
class CMultiDocTemplate;
class CObject;
class CView;

/// The framework's document: title ("Korvin1"), path, modified flag, its views, and
/// new, open, save, save as and close with the planner's questions and messages.
/// Saving is atomic (a temporary file beside the target, then renamed); loading happens
/// in a fresh document that the template discards on any failure.
class CDocument : public CCmdTarget {
public:
    /// An empty document with the framework's save and close commands bound.
    CDocument();
    ~CDocument() override;

    /// Prepares an empty document; the base clears the contents and the modified flag.
    virtual bool OnNewDocument();
    /// Reads the file into this (fresh) document; false after telling the planner.
    virtual bool OnOpenDocument(const std::string& pfad);
    /// Writes the document to the file; clears the modified flag only on success.
    virtual bool OnSaveDocument(const std::string& pfad);
    /// Closes the document's windows and then the document.
    virtual void OnCloseDocument();
    /// Empties the document's data (before new and open).
    virtual void DeleteContents() {}
    /// Writes or reads the document's data.
    virtual void Serialize(CArchive& ar);
    /// When modified, asks whether to save; false when the planner cancelled or saving failed.
    virtual bool SaveModified();
    /// Whether the document may close now; the base asks SaveModified.
    virtual bool CanCloseFrame(CMDIChildWnd* rahmen);

    /// Calls OnUpdate of every view except the sender.
    void UpdateAllViews(CView* sender, std::intptr_t hint = 0, CObject* hintObjekt = nullptr);
    /// Marks the document as changed since the last save (or not).
    void SetModifiedFlag(bool geaendert = true) { m_bModified = geaendert; }
    /// Whether closing must ask to save.
    bool IsModified() const { return m_bModified; }
    /// The title in captions and questions: "Korvin1" or the file name.
    const std::string& GetTitle() const { return m_strTitle; }
    /// Sets the title and the captions of the document's windows.
    virtual void SetTitle(const std::string& titel);
    /// The absolute path of the file; empty before the first save.
    const std::string& GetPathName() const { return m_strPathName; }
    /// Sets the path; the title becomes the file name; addToMru puts it into the recent-file list.
    virtual void SetPathName(const std::string& pfad, bool addToMru = true);
    /// The document type that made and owns the document.
    CMultiDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    /// Saves under the path, asking for one when it is empty (or for Save As); false on failure or cancel.
    bool DoSave(const std::string& pfad, bool ersetzen = true);
    /// Saves under the current path, asking for one when there is none.
    bool DoFileSave();

    // Framework commands of the document.
    /// Command "Speichern": saves, asking for a path when there is none.
    void OnFileSave();
    /// Command "Speichern unter": asks for a path and saves there.
    void OnFileSaveAs();
    /// Command "Schließen": asks to save, then closes the document.
    void OnFileClose();

    // Views and windows.
    /// Attaches a view to the document.
    void AddView(CView* view);
    /// Detaches a view from the document.
    void RemoveView(CView* view);
    /// The views of all the document's windows.
    const std::vector<CView*>& Ansichten() const { return ansichten_; }
    /// Called by a child frame that shows the document.
    void ErgaenzeRahmen(CMDIChildWnd* rahmen);
    /// Called by a frame as it goes; the template then discards a closing document.
    void EntferneRahmen(CMDIChildWnd* rahmen);
    /// The document's windows, first opened first.
    const std::vector<CMDIChildWnd*>& Rahmen() const { return rahmen_; }
    /// Updates the captions: "Korvin1" for one window, "Korvin1:1", "Korvin1:2" for several.
    void UpdateFrameTitles();
    /// True once OnCloseDocument ran; the document goes with its last window.
    bool WirdGeschlossen() const { return schliessend_; }

    CMultiDocTemplate* m_pDocTemplate = nullptr;

protected:
    std::string m_strTitle;
    std::string m_strPathName;
    bool m_bModified = false;

private:
    std::vector<CView*> ansichten_;
    std::vector<CMDIChildWnd*> rahmen_;
    bool schliessend_ = false;
};

}  // namespace korvintal
