#pragma once
// The client's command line: --settings FILE first, then flags that override single values.
#include <optional>
#include <string>
#include <vector>

#include "core/Settings.h"

struct CommandLine {
    Settings settings;
    bool help = false;
    double windowScale = 0;  // window size / screen size; 0 fits the window to the display
    std::string screenshot;  // a PNG file for the last frame, written at exit; empty: none
};

// Parses `args` (without the program name). On failure returns nothing and sets `error`
// to a message for the user.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string& error);
std::string usageText();
