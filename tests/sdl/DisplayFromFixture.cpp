// The window tests' display: when DISPLAY is not set, the virtual one that the CTest fixture
// started (tests/sdl/display-fixture), whose name it wrote to REELCITY_DISPLAY_FILE. Run
// outside CTest without a display, the window tests fail and say so.
//
// A virtual display has no session bus either. Without this, SDL's input methods look for
// one through D-Bus, whose attempt to start a bus made LeakSanitizer's scan at exit crash
// now and then (a text-input test passed and its program still failed).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

class DisplayFromFixture : public ::testing::Environment {
  public:
    void SetUp() override {
        if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
        if (std::getenv("DISPLAY")) return;
        std::ifstream in(REELCITY_DISPLAY_FILE);
        std::string display;
        if (std::getline(in, display) && !display.empty()) setenv("DISPLAY", display.c_str(), 1);
    }
};

[[maybe_unused]] const ::testing::Environment* const kDisplay =
    ::testing::AddGlobalTestEnvironment(new DisplayFromFixture);

}  // namespace
