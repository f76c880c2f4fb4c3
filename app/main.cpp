#include <iostream>

#include "app/CommandLine.h"
#include "app/StartScene.h"
#include "engine/Runner.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto cl = parseCommandLine(args, error);
    if (!cl) {
        std::cerr << "reelcity: " << error << "\n" << usageText();
        return 2;
    }
    if (cl->help) {
        std::cout << usageText();
        return 0;
    }
    buildStartScene(cl->settings);
    engine::runRealTime(cl->settings.run_seconds);
    return 0;
}
