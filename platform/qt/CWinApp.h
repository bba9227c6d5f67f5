#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/CCmdTarget.h"

class QPrinter;
class QTranslator;
class QWidget;

namespace korvintal {

class CCommandLineInfo;
class CDocument;
class CMDIFrameWnd;
class CMultiDocTemplate;
class CRecentFileList;
class Leerlaufsteuerung;
class Profileinstellungen;

/// The application object: start-up (InitInstance), the event loop with idle passes
/// (OnIdle), the document templates, the profile settings with the recent-file list,
/// and the commands new, open, recent file, print setup and exit.
/// One instance exists; a QApplication must exist before Run() or StarteLeerlauf().
class CWinApp : public CCmdTarget {
public:
    /// appName null: the program's title "Korvintal".
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;

    /// Sets the program up; false ends it at once.
    virtual bool InitInstance();
    /// Clean-up after the event loop; returns the exit code.
    virtual int ExitInstance();
    /// One idle pass; count is 0 after each event and rises while passes return true.
    /// The base updates the states of menus and tool bars and returns false.
    virtual bool OnIdle(std::int32_t count);

    /// Loads Qt's German texts, runs InitInstance, then the event loop with idle passes;
    /// then deletes the main frame and the documents (while Qt still runs, also for a
    /// global application object) and returns the result of ExitInstance.
    int Run();

    /// Starts the idle passes without Run (for tests and embedding).
    void StarteLeerlauf();
    /// Arms the next idle pass with count 0.
    void WeckeLeerlauf();
    /// Number of idle passes run so far (for tests).
    std::uint64_t Leerlaufdurchlaeufe() const;

    /// Loads Qt's German translations of its standard buttons and dialogs.
    static void LadeQtUebersetzung();

    // Start-up steps.
    /// Start-up steps with nothing to do here: controls and their look come with Qt, and the
    /// file type is registered by the installed desktop entry.
    void AfxEnableControlContainer() {}
    void Enable3dControlsStatic() {}
    void EnableShellOpen() {}
    void RegisterShellFileTypes(bool /*compat*/ = false) {}
    /// Sets the organisation under which the profile settings are kept.
    void SetRegistryKey(const std::string& schluessel);
    /// Opens the profile settings and reads the recent-file list of n entries.
    void LoadStdProfileSettings(std::uint32_t n = 4);
    /// Registers a document type; the application owns it.
    void AddDocTemplate(std::unique_ptr<CMultiDocTemplate> vorlage);
    /// Reads the program's command line.
    void ParseCommandLine(CCommandLineInfo& info) const;
    /// Does what the command line asks: a new document, open, print, print to; false ends the program.
    bool ProcessShellCommand(CCommandLineInfo& info);

    // Framework commands.
    /// Command "Neu": a new document of the (first) document type.
    void OnFileNew();
    /// Command "Öffnen": the open dialog for *.kvt, then OpenDocumentFile.
    void OnFileOpen();
    /// Command "Druckereinrichtung": page and printer setup of the shared printer.
    void OnFilePrintSetup();
    /// Command "Beenden": closes the main frame, which asks to save.
    void OnAppExit();

    /// Opens a document file, or activates its window when it is already open;
    /// null when it cannot be read (the planner was told).
    virtual CDocument* OpenDocumentFile(const std::string& pfad);
    /// Puts a file at the head of the recent-file list.
    void AddToRecentFileList(const std::string& pfad);
    /// Asks for every modified document whether to save; false when the planner cancelled.
    bool SaveAllModified();
    /// Closes every document and its windows.
    void CloseAllDocuments();

    /// The profile settings; created by LoadStdProfileSettings (or on first use).
    Profileinstellungen& Profil();
    /// Profile settings, as Profileinstellungen.
    int GetProfileInt(const std::string& abschnitt, const std::string& eintrag, int standard);
    bool WriteProfileInt(const std::string& abschnitt, const std::string& eintrag, int wert);
    std::string GetProfileString(const std::string& abschnitt, const std::string& eintrag,
                                 const std::string& standard = {});
    bool WriteProfileString(const std::string& abschnitt, const std::string& eintrag, const std::string& wert);

    /// The shared printer of print, preview and print setup.
    QPrinter& Drucker();
    /// The print target of a print-to command line; empty otherwise.
    const std::string& Druckziel() const { return druckziel_; }

    /// The registered document types.
    const std::vector<std::unique_ptr<CMultiDocTemplate>>& Vorlagen() const { return vorlagen_; }
    CRecentFileList* m_pRecentFileList = nullptr;

    /// How the main window is shown at start (SW_SHOW).
    int m_nCmdShow = 5;
    /// The main frame; the application deletes it at the end.
    CMDIFrameWnd* m_pMainWnd = nullptr;
    /// The program's title, the caption of every message box.
    std::string m_pszAppName;
    /// The organisation of the profile settings.
    std::string m_pszRegistryKey;

private:
    void OnOpenRecentFile(std::uint32_t id);
    void SchliesseFenster();

    std::vector<std::unique_ptr<CMultiDocTemplate>> vorlagen_;
    std::unique_ptr<Profileinstellungen> profil_;
    std::unique_ptr<CRecentFileList> mru_;
    std::unique_ptr<Leerlaufsteuerung> leerlauf_;
    std::unique_ptr<QPrinter> drucker_;
    std::string druckziel_;
};

/// The application object; null before it is constructed.
CWinApp* AfxGetApp();
/// The main window, the parent of message boxes; null when there is none.
QWidget* AfxGetMainWnd();
/// The program's title for message-box captions.
std::string AfxGetAppName();

}  // namespace korvintal
