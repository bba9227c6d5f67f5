/*
 * Runs lists of arguments through CCommandLineInfo and compares the resulting command, file name
 * and printer name. Each case gets a new object, so nothing is carried over from an earlier parse.
 */
#include "platform/qt/CCommandLineInfo.h"

#include <gtest/gtest.h>

namespace korvintal {
namespace {

struct Fall {
    std::vector<std::string> argumente;
    CCommandLineInfo::Befehl befehl;
    std::string datei;
    std::string drucker;
};

class CCommandLineInfoTest : public ::testing::TestWithParam<Fall> {};

TEST_P(CCommandLineInfoTest, ReadsWhatTheProgramIsToDoAtStart) {
    CCommandLineInfo info;
    info.ParseArgumente(GetParam().argumente);
    EXPECT_EQ(info.m_nShellCommand, GetParam().befehl);
    EXPECT_EQ(info.m_strFileName, GetParam().datei);
    EXPECT_EQ(info.m_strPrinterName, GetParam().drucker);
}

// The two print-to forms differ in order: --print-to takes the printer first and then the file,
// /pt the file first and then the printer. A print switch without a file falls back to FileNew,
// and an unknown switch such as -style is skipped without affecting the file that follows.
INSTANTIATE_TEST_SUITE_P(
    Faelle, CCommandLineInfoTest,
    ::testing::Values(Fall{{}, CCommandLineInfo::FileNew, "", ""},
                      Fall{{"plan.kvt"}, CCommandLineInfo::FileOpen, "plan.kvt", ""},
                      Fall{{"--print", "plan.kvt"}, CCommandLineInfo::FilePrint, "plan.kvt", ""},
                      Fall{{"/p", "plan.kvt"}, CCommandLineInfo::FilePrint, "plan.kvt", ""},
                      Fall{{"--print-to", "aus.pdf", "plan.kvt"}, CCommandLineInfo::FilePrintTo, "plan.kvt", "aus.pdf"},
                      Fall{{"/pt", "plan.kvt", "Buero"}, CCommandLineInfo::FilePrintTo, "plan.kvt", "Buero"},
                      Fall{{"--print"}, CCommandLineInfo::FileNew, "", ""},
                      Fall{{"-style", "plan.kvt"}, CCommandLineInfo::FileOpen, "plan.kvt", ""}));

}  // namespace
}  // namespace korvintal
