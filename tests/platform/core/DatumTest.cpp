/*
 * Checks FormatiereDatum() against fixed instants, with local time set through the TZ variable,
 * which the whole process shares. Each test calls Zeitzone() before it formats, and the fixture
 * puts the previous setting back afterwards.
 */
#include "platform/core/Datum.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace korvintal {
namespace {

// Fixes the time zone for one test and restores the process's afterwards.
class DatumTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The value is copied because setenv() may invalidate the pointer from getenv(). An empty
        // optional means that TZ was not set at all, which differs from an empty value.
        if (const char* tz = std::getenv("TZ")) vorher_ = tz;
    }
    void TearDown() override {
        if (vorher_) {
            setenv("TZ", vorher_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        // The C library takes over the changed variable here; without this call it could go on
        // using the test's zone.
        tzset();
    }
    static void Zeitzone(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }

private:
    std::optional<std::string> vorher_;
};

constexpr std::int64_t kDonnerstag = 1797515100;  // 2026-12-17 13:45:00 UTC

TEST_F(DatumTest, PrintHeaderFormatUsesEnglishNamesInLocalTime) {
    Zeitzone("UTC0");
    EXPECT_EQ(FormatiereDatum(kDonnerstag, "%a, %d. %B;%H:%M"), "Thu, 17. December;13:45");
    // The instant is 09:05:59, so the minutes are cut off, not rounded.
    EXPECT_EQ(FormatiereDatum(1798967159, "%a, %d. %B;%H:%M"), "Sun, 03. January;09:05");
    Zeitzone("CET-1");
    // In POSIX notation CET-1 lies one hour east of UTC, so 13:45 becomes 14:45.
    EXPECT_EQ(FormatiereDatum(kDonnerstag, "%a, %d. %B;%H:%M"), "Thu, 17. December;14:45");
}

TEST_F(DatumTest, OtherConversionsAndLiteralPercent) {
    Zeitzone("UTC0");
    EXPECT_EQ(FormatiereDatum(kDonnerstag, "%A %b %m/%y %Y %S 100%% %q"),
              "Thursday Dec 12/26 2026 00 100% %q");
}

}  // namespace
}  // namespace korvintal
