/*
 * Checks an append-only log file: what it held stays in front, each line reaches the disk when
 * written, and a failed open or write leaves the log closed. Files are read back in binary to see
 * the real line ends.
 */
#include "methods/Protokolldatei.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace korvintal {
namespace {

// Named after the running test, so it may be called only inside one; deleting the old file matters
// because the log appends.
std::filesystem::path Testpfad() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    auto pfad = std::filesystem::path(::testing::TempDir()) / (std::string(info->name()) + ".txt");
    std::filesystem::remove(pfad);
    return pfad;
}

std::string Inhalt(const std::filesystem::path& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

TEST(ProtokolldateiTest, WritesAfterWhatTheFileHeldWithLineBreaksAsCarriageReturnAndLineFeed) {
    const auto pfad = Testpfad();
    // The temporary stream closes at the end of the statement, so its content is on disk before
    // the log opens the file.
    std::ofstream(pfad, std::ios::binary) << "7\r\n";
    {
        Protokolldatei protokoll;
        ASSERT_TRUE(protokoll.Oeffne(pfad.string()));
        EXPECT_TRUE(protokoll.Schreibe("1\n"));
        EXPECT_TRUE(protokoll.Schreibe("-2\n"));
        EXPECT_EQ(Inhalt(pfad), "7\r\n1\r\n-2\r\n") << "each line is on disk once written";
    }
    Protokolldatei protokoll;
    ASSERT_TRUE(protokoll.Oeffne(pfad.string()));
    EXPECT_TRUE(protokoll.Schreibe("0\n"));
    protokoll.Schliesse();
    protokoll.Schliesse();
    EXPECT_EQ(Inhalt(pfad), "7\r\n1\r\n-2\r\n0\r\n");
}

TEST(ProtokolldateiTest, APathThatCannotBeOpenedGivesNoLog) {
    Protokolldatei protokoll;
    EXPECT_FALSE(protokoll.Oeffne((Testpfad() / "fehlt" / "log.txt").string()));
    EXPECT_FALSE(protokoll.IstOffen());
    EXPECT_FALSE(protokoll.Schreibe("1\n"));
}

TEST(ProtokolldateiTest, AFailedWriteClosesTheFileForGood) {
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "needs /dev/full";
    }
    Protokolldatei protokoll;
    ASSERT_TRUE(protokoll.Oeffne("/dev/full"));
    // /dev/full can be opened but refuses every write for lack of space.
    EXPECT_FALSE(protokoll.Schreibe("1\n"));
    EXPECT_FALSE(protokoll.IstOffen());
    EXPECT_FALSE(protokoll.Schreibe("2\n"));
}

}  // namespace
}  // namespace korvintal
