/*
 * Checks the list of recent files together with the settings that keep it. A list writes its
 * changes to the settings object it was given, and another list on the same settings gets them
 * with ReadList. The last test follows the settings down to their file.
 */
#include "platform/qt/CRecentFileList.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include "platform/qt/Profileinstellungen.h"
#include "platform/qt/Zeichenketten.h"
#include "tests/support/qt/Offscreenumgebung.h"

namespace korvintal {
namespace {

TEST(CRecentFileList, HoldsTheFourNewestFilesNewestFirstAndKeepsThemInTheSettings) {
    Profileinstellungen profil("Korvintal Tests", "Zuletzt");
    CRecentFileList liste(profil, 4);
    // Five files go into four places, so "a" falls out and e, d, c, b remain.
    for (const char* datei : {"/plaene/a.kvt", "/plaene/b.kvt", "/plaene/c.kvt", "/plaene/d.kvt", "/plaene/e.kvt"})
        liste.Add(datei);
    liste.Add("/plaene/c.kvt");  // moves up, is not doubled
    const std::vector<std::string> erwartet = {"/plaene/c.kvt", "/plaene/e.kvt", "/plaene/d.kvt", "/plaene/b.kvt"};
    EXPECT_EQ(liste.Eintraege(), erwartet);

    // There is no save call in between, so Add itself must have written the entries.
    CRecentFileList gelesen(profil, 4);
    gelesen.ReadList();
    EXPECT_EQ(gelesen.Eintraege(), erwartet);
    EXPECT_EQ(profil.GetProfileString("Recent File List", "File1"), "/plaene/c.kvt");

    gelesen.Remove(0);
    // An index outside the list is ignored; just the entry removed at 0 is missing afterwards.
    gelesen.Remove(7);
    CRecentFileList danach(profil, 4);
    danach.ReadList();
    EXPECT_EQ(danach.Eintraege(), (std::vector<std::string>{"/plaene/e.kvt", "/plaene/d.kvt", "/plaene/b.kvt"}));
}

TEST(CRecentFileList, RelativePathsAreStoredAbsolute) {
    Profileinstellungen profil("Korvintal Tests", "Relativ");
    CRecentFileList liste(profil, 4);
    liste.Add("plan.kvt");
    ASSERT_EQ(liste.Eintraege().size(), 1u);
    EXPECT_TRUE(QFileInfo(ZuQString(liste.Eintraege()[0])).isAbsolute());
}

TEST(Profileinstellungen, SettingsGoToThePrivateFolderUnderTheProgramsKey) {
    Profileinstellungen profil("Local AppWizard-Generated Applications", "Korvintal");
    const std::string pfad = profil.Dateipfad();
    // Searching from the end with start 0 can match only at the beginning, so 0 means the path
    // begins with the test folder.
    EXPECT_EQ(pfad.rfind(test::Testordner(), 0), 0u) << pfad;
    EXPECT_NE(pfad.find("Local AppWizard-Generated Applications/Korvintal.ini"), std::string::npos) << pfad;
    EXPECT_TRUE(profil.WriteProfileInt("Settings", "PreviewPages", 2));
    // Writes the settings out before the test looks for the file.
    profil.Sichere();
    EXPECT_TRUE(QFileInfo::exists(ZuQString(pfad)));
    Profileinstellungen wieder("Local AppWizard-Generated Applications", "Korvintal");
    // The default 1 differs from the stored 2, so the result must come from the settings.
    EXPECT_EQ(wieder.GetProfileInt("Settings", "PreviewPages", 1), 2);
    EXPECT_EQ(wieder.GetProfileInt("Settings", "Fehlt", 7), 7);
    EXPECT_EQ(wieder.GetProfileString("Settings", "Fehlt", "leer"), "leer");
}

}  // namespace
}  // namespace korvintal
