/*
 * Ties start-up, event loop, commands and teardown to one application object, which the
 * constructor publishes through the Afx functions. Run calls InitInstance, which sets up
 * templates, settings and windows, then spins the event loop and finally tears down in a fixed
 * order. Menu commands, recent files and the command line meet in OpenDocumentFile, which looks
 * through the documents of the registered templates before it loads anything. Profile settings and
 * printer are created on first use. SetRegistryKey belongs before LoadStdProfileSettings, because
 * it drops the settings and the recent-file list.
 */
#include "platform/qt/CWinApp.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QTranslator>

#include "platform/qt/Befehlskennungen.h"
#include "platform/qt/CCommandLineInfo.h"
#include "platform/qt/CDocument.h"
#include "platform/qt/CFileDialog.h"
#include "platform/qt/CMDIChildWnd.h"
#include "platform/qt/CMDIFrameWnd.h"
#include "platform/qt/CMultiDocTemplate.h"
#include "platform/qt/CRecentFileList.h"
#include "platform/qt/Leerlaufsteuerung.h"
#include "platform/qt/ModalerAbschnitt.h"
#include "platform/qt/Profileinstellungen.h"
#include "platform/qt/Zeichenketten.h"

namespace korvintal {

namespace {
CWinApp* dieAnwendung = nullptr;
}

CWinApp* AfxGetApp() { return dieAnwendung; }

QWidget* AfxGetMainWnd() { return dieAnwendung != nullptr ? dieAnwendung->m_pMainWnd : nullptr; }

std::string AfxGetAppName() {
    return dieAnwendung != nullptr && !dieAnwendung->m_pszAppName.empty() ? dieAnwendung->m_pszAppName
                                                                           : std::string("Korvintal");
}

CWinApp::CWinApp(const char* appName) : m_pszAppName(appName != nullptr ? appName : "Korvintal") {
    // Published first, so AfxGetApp already works in a derived constructor and in InitInstance.
    dieAnwendung = this;
    BindeBefehl(ID_FILE_NEW, [this] { OnFileNew(); });
    BindeBefehl(ID_FILE_OPEN, [this] { OnFileOpen(); });
    BindeBefehl(ID_FILE_PRINT_SETUP, [this] { OnFilePrintSetup(); });
    BindeBefehl(ID_APP_EXIT, [this] { OnAppExit(); });
    BindeBefehlsbereich(ID_FILE_MRU_FILE1, ID_FILE_MRU_LAST, [this](std::uint32_t id) { OnOpenRecentFile(id); });
}

CWinApp::~CWinApp() {
    SchliesseFenster();
    // The pointer is cleared only if it still names this object; one constructed later keeps its
    // registration.
    if (dieAnwendung == this) dieAnwendung = nullptr;
}

// Runs at the end of Run and again in the destructor; the second call finds null pointers and
// empty containers and does nothing.
void CWinApp::SchliesseFenster() {
    // The idle controller goes first: its pass calls OnIdle, which would use the main window
    // during its deletion.
    leerlauf_.reset();
    // The windows go before the documents they show.
    delete m_pMainWnd;
    m_pMainWnd = nullptr;
    vorlagen_.clear();
    drucker_.reset();
}

bool CWinApp::InitInstance() { return true; }

int CWinApp::ExitInstance() {
    // Without a profile nothing was read or written, so there is nothing to flush.
    if (profil_) profil_->Sichere();
    return 0;
}

bool CWinApp::OnIdle(std::int32_t) {
    if (m_pMainWnd != nullptr) m_pMainWnd->AktualisiereBefehlsstatus();
    return false;
}

void CWinApp::LadeQtUebersetzung() {
    // Remembers a successful load, so repeated calls install one translator. After a failed load
    // it stays null and the next call tries again.
    static QTranslator* uebersetzung = nullptr;
    if (uebersetzung != nullptr || QCoreApplication::instance() == nullptr) return;
    auto* neu = new QTranslator(QCoreApplication::instance());
    if (neu->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(neu);
        uebersetzung = neu;
    } else {
        delete neu;
    }
}

int CWinApp::Run() {
    LadeQtUebersetzung();
    // When InitInstance returns false the event loop is skipped, but the teardown and ExitInstance
    // below still run.
    if (InitInstance()) {
        StarteLeerlauf();
        QApplication::exec();
    }
    // The event loop has ended, so objects waiting in deleteLater are deleted here, before the
    // windows and documents go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A global application object outlives QApplication: its windows must go now.
    SchliesseFenster();
    return ExitInstance();
}

void CWinApp::StarteLeerlauf() {
    // A second call keeps the running controller and its pass count.
    if (!leerlauf_) leerlauf_ = std::make_unique<Leerlaufsteuerung>([this](std::int32_t n) { return OnIdle(n); });
}

void CWinApp::WeckeLeerlauf() {
    if (leerlauf_) leerlauf_->Wecke();
}

std::uint64_t CWinApp::Leerlaufdurchlaeufe() const { return leerlauf_ ? leerlauf_->Durchlaeufe() : 0; }

void CWinApp::SetRegistryKey(const std::string& schluessel) {
    m_pszRegistryKey = schluessel;
    // The list was built on the old settings, so it goes before them, and the public pointer is
    // cleared before its target. Until LoadStdProfileSettings runs again, AddToRecentFileList does
    // nothing.
    m_pRecentFileList = nullptr;
    mru_.reset();
    profil_.reset();
}

Profileinstellungen& CWinApp::Profil() {
    // Without a registry key the application name serves as organisation too: the default gives
    // "Korvintal" for both. The choice is made once, at creation; only SetRegistryKey forces a new
    // one.
    if (!profil_)
        profil_ = std::make_unique<Profileinstellungen>(m_pszRegistryKey.empty() ? m_pszAppName : m_pszRegistryKey,
                                                        m_pszAppName);
    return *profil_;
}

void CWinApp::LoadStdProfileSettings(std::uint32_t n) {
    mru_ = std::make_unique<CRecentFileList>(Profil(), n);
    mru_->ReadList();
    // A plain view of the list that mru_ owns; both must change together.
    m_pRecentFileList = mru_.get();
    if (m_pMainWnd != nullptr) m_pMainWnd->AktualisiereZuletztGeoeffnet();
}

int CWinApp::GetProfileInt(const std::string& a, const std::string& e, int standard) {
    return Profil().GetProfileInt(a, e, standard);
}
bool CWinApp::WriteProfileInt(const std::string& a, const std::string& e, int wert) {
    return Profil().WriteProfileInt(a, e, wert);
}
std::string CWinApp::GetProfileString(const std::string& a, const std::string& e, const std::string& standard) {
    return Profil().GetProfileString(a, e, standard);
}
bool CWinApp::WriteProfileString(const std::string& a, const std::string& e, const std::string& wert) {
    return Profil().WriteProfileString(a, e, wert);
}

void CWinApp::AddDocTemplate(std::unique_ptr<CMultiDocTemplate> vorlage) { vorlagen_.push_back(std::move(vorlage)); }

void CWinApp::ParseCommandLine(CCommandLineInfo& info) const {
    std::vector<std::string> argumente;
    const QStringList liste = QCoreApplication::arguments();
    // Starts at 1 because argument 0 is the program itself.
    for (qsizetype i = 1; i < liste.size(); ++i) argumente.push_back(ZuUtf8(liste[i]));
    info.ParseArgumente(argumente);
}

bool CWinApp::ProcessShellCommand(CCommandLineInfo& info) {
    switch (info.m_nShellCommand) {
        case CCommandLineInfo::FileNew:
            OnFileNew();
            return m_pMainWnd != nullptr;
        case CCommandLineInfo::FileOpen: return OpenDocumentFile(info.m_strFileName) != nullptr;
        case CCommandLineInfo::FilePrint:
        case CCommandLineInfo::FilePrintTo: {
            // Set before the print command is routed, so Druckziel() already answers for this job.
            // A plain print clears it.
            druckziel_ = info.m_nShellCommand == CCommandLineInfo::FilePrintTo ? info.m_strPrinterName : std::string();
            CDocument* dokument = OpenDocumentFile(info.m_strFileName);
            if (dokument != nullptr && !dokument->Rahmen().empty()) {
                dokument->Rahmen().front()->RouteCmdMsg(ID_FILE_PRINT_DIRECT);
                dokument->OnCloseDocument();
            }
            // After printing the program ends.
            return false;
        }
        case CCommandLineInfo::FileNothing: return true;
    }
    return false;
}

void CWinApp::OnFileNew() {
    if (vorlagen_.empty()) return;
    vorlagen_.front()->OpenDocumentFile({});
}

void CWinApp::OnFileOpen() {
    std::string filter, endung;
    if (!vorlagen_.empty()) {
        filter = vorlagen_.front()->Dateifilter();
        endung = vorlagen_.front()->Dateiendung();
    }
    CFileDialog dialog(true, endung, {}, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, filter);
    if (dialog.DoModal() != IDOK) return;
    OpenDocumentFile(dialog.GetPathName());
}

void CWinApp::OnFilePrintSetup() {
    QPageSetupDialog dialog(&Drucker(), m_pMainWnd);
    // Holds back idle passes while the dialog is open, even a native one that Qt does not list as
    // modal; leaving the scope wakes them again.
    ModalerAbschnitt modal;
    dialog.exec();
}

void CWinApp::OnAppExit() {
    // close() goes through the main frame's close handling, which can refuse; quit() is used only
    // when there is no window to ask.
    if (m_pMainWnd != nullptr)
        m_pMainWnd->close();
    else
        QCoreApplication::quit();
}

CDocument* CWinApp::OpenDocumentFile(const std::string& pfad) {
    if (vorlagen_.empty() || pfad.empty()) return nullptr;
    // Made absolute so that different spellings compare equal: started in /plaene, both "a.kvt"
    // and "/plaene/a.kvt" become "/plaene/a.kvt".
    const std::string absolut = ZuUtf8(QFileInfo(ZuQString(pfad)).absoluteFilePath());
    for (const auto& vorlage : vorlagen_) {
        for (CDocument* d : vorlage->Dokumente()) {
            // A document that is already closing does not count as open, so its file is loaded
            // anew.
            if (d->GetPathName() != absolut || d->WirdGeschlossen()) continue;
            if (!d->Rahmen().empty()) d->Rahmen().front()->MDIActivate();
            return d;
        }
    }
    // The search covers the documents of all templates, but loading goes to the first one,
    // whatever the file's extension.
    return vorlagen_.front()->OpenDocumentFile(absolut);
}

void CWinApp::OnOpenRecentFile(std::uint32_t id) {
    if (mru_ == nullptr) return;
    // Turns the command id into a list index: ID_FILE_MRU_FILE1 + 2 gives 2. An id below the first
    // would wrap to a huge unsigned number, which the size check rejects.
    const std::uint32_t i = id - ID_FILE_MRU_FILE1;
    if (i >= mru_->Eintraege().size()) return;
    // A copy, so the path stays valid if opening the file reorders the list.
    const std::string pfad = mru_->Eintraege()[i];
    if (OpenDocumentFile(pfad) == nullptr) {
        // A file that cannot be opened leaves the list.
        mru_->Remove(i);
        if (m_pMainWnd != nullptr) m_pMainWnd->AktualisiereZuletztGeoeffnet();
    }
}

void CWinApp::AddToRecentFileList(const std::string& pfad) {
    if (mru_ == nullptr) return;
    mru_->Add(pfad);
    if (m_pMainWnd != nullptr) m_pMainWnd->AktualisiereZuletztGeoeffnet();
}

bool CWinApp::SaveAllModified() {
    // Stops at the first refusal; documents handled before it stay saved, and nothing is closed
    // here.
    for (const auto& vorlage : vorlagen_)
        for (CDocument* d : vorlage->Dokumente())
            if (!d->WirdGeschlossen() && !d->SaveModified()) return false;
    return true;
}

void CWinApp::CloseAllDocuments() {
    for (const auto& vorlage : vorlagen_)
        for (CDocument* d : vorlage->Dokumente())
            if (!d->WirdGeschlossen()) d->OnCloseDocument();
}

QPrinter& CWinApp::Drucker() {
    // Created on first use and kept, so choices made in print setup last for later jobs.
    // SchliesseFenster destroys it, so do not hold the reference beyond that.
    if (!drucker_) drucker_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *drucker_;
}

}  // namespace korvintal
