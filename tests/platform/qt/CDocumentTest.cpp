/*
 * Takes documents through creating, saving, loading, splitting and closing in a small MDI
 * application, with real files on disk. Documents come from the application's template, are
 * changed directly or through commands of the main frame, and are judged by their flags, captions,
 * views and files. Message boxes and file dialogs are answered by objects that act for their scope
 * and record what was asked. A close may finish later in the event loop, so the tests let it run
 * before they count documents or windows.
 */
#include "platform/qt/CDocument.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>

#include "platform/qt/AfxMessageBox.h"
#include "platform/qt/CFileDialog.h"
#include "platform/qt/Zeichenketten.h"
#include "tests/support/qt/Offscreenumgebung.h"
#include "tests/platform/qt/Testklassen.h"

namespace korvintal {
namespace {

using test::TestAnwendung;
using test::ZahlenDokument;

// The application is a member, so each test gets a new one and the numbering of untitled documents
// starts at 1.
class CDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder carries the name of the running test, so files of one test do not enter
        // another's count.
        ordner_ = test::Testordner() + "/dokumente-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        QDir().mkpath(ZuQString(ordner_));
    }
    std::string Pfad(const std::string& name) const { return ordner_ + "/" + name; }
    // A file that cannot be opened gives the same empty array as an empty file.
    static QByteArray Inhalt(const std::string& pfad) {
        QFile f(ZuQString(pfad));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Returns void because ASSERT_TRUE needs that; a failure leaves this helper, not the calling
    // test. The file is closed when f goes out of scope, so its bytes are written before the
    // caller goes on.
    static void Schreibe(const std::string& pfad, const QByteArray& inhalt) {
        QFile f(ZuQString(pfad));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    std::size_t DateienImOrdner() const { return QDir(ZuQString(ordner_)).entryList(QDir::Files).size(); }

    TestAnwendung app_;
    std::string ordner_;
};

TEST_F(CDocumentTest, NewDocumentsAreNamedKorvin1AndKorvin2) {
    app_.OnFileNew();
    app_.OnFileNew();
    const auto dokumente = app_.Vorlage().Dokumente();
    ASSERT_EQ(dokumente.size(), 2u);
    EXPECT_EQ(dokumente[0]->GetTitle(), "Korvin1");
    EXPECT_EQ(dokumente[1]->GetTitle(), "Korvin2");
    EXPECT_EQ(dokumente[0]->Rahmen().front()->windowTitle(), QStringLiteral("Korvin1"));
    // The main title names the active document, which is the one created last.
    EXPECT_EQ(app_.m_pMainWnd->windowTitle(), QStringLiteral("Korvintal - Korvin2"));
    EXPECT_FALSE(dokumente[0]->IsModified());
    EXPECT_TRUE(dokumente[0]->GetPathName().empty());
}

TEST_F(CDocumentTest, ASecondWindowOnADocumentNumbersTheCaptions) {
    CDocument* dokument = app_.Vorlage().OpenDocumentFile({});
    app_.m_pMainWnd->FuehreBefehlAus(ID_WINDOW_NEW);
    ASSERT_EQ(dokument->Rahmen().size(), 2u);
    EXPECT_EQ(dokument->Rahmen()[0]->windowTitle(), QStringLiteral("Korvin1:1"));
    // The second window changes the first caption too: "Korvin1" becomes "Korvin1:1". Once a
    // single window is left, the number goes again.
    EXPECT_EQ(dokument->Rahmen()[1]->windowTitle(), QStringLiteral("Korvin1:2"));
    dokument->Rahmen()[1]->close();
    test::LasseLaufen(10);
    ASSERT_EQ(dokument->Rahmen().size(), 1u);
    EXPECT_EQ(dokument->Rahmen()[0]->windowTitle(), QStringLiteral("Korvin1"));
}

TEST_F(CDocumentTest, SavingAndLoadingGiveTheSameDataAndClearTheModifiedFlag) {
    auto* dokument = static_cast<ZahlenDokument*>(app_.Vorlage().OpenDocumentFile({}));
    dokument->zahlen = {7, 8, 9};
    // Changing zahlen directly does not set the flag. Without this call the check after the save
    // could pass although nothing had been cleared.
    dokument->SetModifiedFlag();
    ASSERT_TRUE(dokument->DoSave(Pfad("plan.kvt")));
    EXPECT_FALSE(dokument->IsModified());
    EXPECT_EQ(dokument->GetTitle(), "plan.kvt");
    EXPECT_EQ(DateienImOrdner(), 1u) << "no temporary file stays behind";

    // The document must be closed before it is loaded, since opening a file that is already open
    // hands back the same document. The comparison would then look at the old data in memory, not
    // at what the file holds.
    dokument->OnCloseDocument();
    test::LasseLaufen(10);
    ASSERT_TRUE(app_.Vorlage().Dokumente().empty());
    auto* geladen = static_cast<ZahlenDokument*>(app_.OpenDocumentFile(Pfad("plan.kvt")));
    ASSERT_NE(geladen, nullptr);
    EXPECT_EQ(geladen->zahlen, (std::vector<std::uint32_t>{7, 8, 9}));
    EXPECT_FALSE(geladen->IsModified());
}

TEST_F(CDocumentTest, AFailedSaveLeavesTheOldFileAndTheModifiedFlag) {
    MeldungenFuerTests meldungen;
    auto* dokument = static_cast<ZahlenDokument*>(app_.Vorlage().OpenDocumentFile({}));
    dokument->zahlen = {1, 2, 3};
    ASSERT_TRUE(dokument->DoSave(Pfad("alt.kvt")));
    const QByteArray vorher = Inhalt(Pfad("alt.kvt"));

    // Differs from the saved data in content and length, so a partly overwritten file would show
    // in the byte comparison.
    dokument->zahlen = {4, 5, 6, 7};
    dokument->SetModifiedFlag();
    dokument->speichernScheitert = true;
    // Saves to the path the document took over from the first DoSave.
    EXPECT_FALSE(dokument->DoFileSave());
    EXPECT_TRUE(dokument->IsModified());
    EXPECT_EQ(Inhalt(Pfad("alt.kvt")), vorher);
    EXPECT_EQ(DateienImOrdner(), 1u);
    ASSERT_EQ(meldungen.Texte().size(), 1u);
    EXPECT_NE(meldungen.Texte()[0].find("alt.kvt"), std::string::npos);

    // A target that cannot be written (its folder is missing) fails the same way.
    dokument->speichernScheitert = false;
    EXPECT_FALSE(dokument->DoSave(Pfad("fehlt/neu.kvt")));
    EXPECT_TRUE(dokument->IsModified());
    // A failed save under a new name must not change the path, or the next plain save would go to
    // the wrong place. The document holds the absolute form, so the expected path is brought to it
    // as well.
    EXPECT_EQ(dokument->GetPathName(), ZuUtf8(QFileInfo(ZuQString(Pfad("alt.kvt"))).absoluteFilePath()));
}

TEST_F(CDocumentTest, AFileThatCannotBeReadOpensNothingAndSaysSoOnce) {
    // The length is given because the data contains zero bytes; without it the array would end at
    // the first of them.
    Schreibe(Pfad("kaputt.kvt"), QByteArray("\x05\x00\x00\x00\x01", 5));
    struct Fall {
        std::string datei;
    };
    // One file exists but cannot be loaded, the other is missing; both must leave no document, no
    // window and exactly one message that names the file.
    for (const Fall& fall : {Fall{"kaputt.kvt"}, Fall{"gibtsnicht.kvt"}}) {
        // Made anew in each pass, so that the count of messages starts at zero.
        MeldungenFuerTests meldungen;
        EXPECT_EQ(app_.OpenDocumentFile(Pfad(fall.datei)), nullptr) << fall.datei;
        EXPECT_TRUE(app_.Vorlage().Dokumente().empty()) << fall.datei;
        EXPECT_TRUE(app_.m_pMainWnd->MdiBereich()->subWindowList().isEmpty()) << fall.datei;
        ASSERT_EQ(meldungen.Texte().size(), 1u) << fall.datei;
        EXPECT_NE(meldungen.Texte()[0].find(fall.datei), std::string::npos);
    }
}

TEST_F(CDocumentTest, ClosingAModifiedDocumentAsksAndCancelKeepsItOpen) {
    auto* dokument = static_cast<ZahlenDokument*>(app_.Vorlage().OpenDocumentFile({}));
    dokument->SetModifiedFlag();
    {
        MeldungenFuerTests meldungen({IDCANCEL});
        app_.m_pMainWnd->FuehreBefehlAus(ID_FILE_CLOSE);
        ASSERT_EQ(meldungen.Texte().size(), 1u);
        EXPECT_EQ(meldungen.Texte()[0], "Änderungen in \"Korvin1\" speichern?");
    }
    // Gives a wrongly started close the time to show itself before the documents are counted.
    test::LasseLaufen(10);
    ASSERT_EQ(app_.Vorlage().Dokumente().size(), 1u);
    {
        // Yes with a save dialog that is cancelled keeps it open too.
        MeldungenFuerTests meldungen({IDYES});
        DateidialogeFuerTests dateien;
        app_.m_pMainWnd->FuehreBefehlAus(ID_FILE_CLOSE);
        // The document has no path yet, so Yes leads to the save dialog once.
        EXPECT_EQ(dateien.Anzahl(), 1);
    }
    test::LasseLaufen(10);
    ASSERT_EQ(app_.Vorlage().Dokumente().size(), 1u);
    {
        // No drops the changes, and this time both the document and its window must go.
        MeldungenFuerTests meldungen({IDNO});
        app_.m_pMainWnd->FuehreBefehlAus(ID_FILE_CLOSE);
    }
    test::LasseLaufen(10);
    EXPECT_TRUE(app_.Vorlage().Dokumente().empty());
    EXPECT_TRUE(app_.m_pMainWnd->MdiBereich()->subWindowList().isEmpty());
}

TEST_F(CDocumentTest, OpeningAnOpenFileActivatesItsWindowInstead) {
    auto* dokument = static_cast<ZahlenDokument*>(app_.Vorlage().OpenDocumentFile({}));
    ASSERT_TRUE(dokument->DoSave(Pfad("einmal.kvt")));
    // Makes another document active, so the last check proves that the window was switched. The
    // count stays at two because nothing is loaded a second time.
    app_.OnFileNew();
    EXPECT_EQ(app_.OpenDocumentFile(Pfad("einmal.kvt")), dokument);
    EXPECT_EQ(app_.Vorlage().Dokumente().size(), 2u);
    EXPECT_EQ(app_.m_pMainWnd->MDIGetActive()->GetActiveDocument(), dokument);
}

TEST_F(CDocumentTest, UpdateAllViewsReachesEveryViewButTheSender) {
    CDocument* dokument = app_.Vorlage().OpenDocumentFile({});
    app_.m_pMainWnd->FuehreBefehlAus(ID_WINDOW_SPLIT);
    ASSERT_EQ(dokument->Ansichten().size(), 4u);
    std::vector<int> vorher;
    // Counts are taken after the split, because new panes have already had updates of their own;
    // only the difference matters. With view 0 as sender, it gains 0 and views 1 to 3 gain 1 each.
    for (CView* v : dokument->Ansichten()) vorher.push_back(static_cast<test::ZaehlAnsicht*>(v)->aktualisierungen);
    dokument->UpdateAllViews(dokument->Ansichten()[0]);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(static_cast<test::ZaehlAnsicht*>(dokument->Ansichten()[i])->aktualisierungen,
                  vorher[i] + (i == 0 ? 0 : 1));
}

}  // namespace
}  // namespace korvintal
