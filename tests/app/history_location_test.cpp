// Where the program keeps its history on Windows: the user's roaming application data.
#include "app/history_location.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(HistoryLocation, IsKestrovaInTheRoamingApplicationData) {
    const wchar_t* roaming = _wgetenv(L"APPDATA");
    ASSERT_NE(roaming, nullptr) << "Windows names the roaming application data in APPDATA";
    EXPECT_EQ(historyFile(), std::filesystem::path(roaming) / L"Kestrova" / L"history.sqlite");
}

} // namespace
