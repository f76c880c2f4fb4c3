// The game's folders are layers: a file includes only from its own folder or from folders
// below it, so that each layer builds and tests without the ones above.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "EngineFixture.h"

namespace fs = std::filesystem;

namespace {

// From the bottom; engine/sdl and the other engine subfolders are engine.
const std::array<std::string, 7> kLayers = {"engine", "core", "framework", "models", "ads", "screens", "app"};

// The position counted from the bottom: engine is 0, app is 6. A folder that is no layer gives -1,
// which is below every layer, so including from it is never reported.
int layerOf(const std::string& folder) {
    auto it = std::find(kLayers.begin(), kLayers.end(), folder);
    return it == kLayers.end() ? -1 : int(it - kLayers.begin());
}

struct Scan {
    int files = 0;
    std::vector<std::string> upward;  // "core/GameEnv.cpp:3: includes ads/CSJFunctionScript.h"
};

// Every .h/.cpp under the layer folders of `root`, and each include that points up.
Scan scanLayers(const fs::path& root) {
    // Group 1 is the whole included path and group 2 its first folder. A name without a slash,
    // such as <SDL.h>, does not match and is passed over.
    static const std::regex include(R"(^\s*#\s*include\s*["<](([A-Za-z_]+)/[^">]*)[">])");
    Scan scan;
    for (const std::string& folder : kLayers) {
        // The iterator throws on a folder that does not exist, and a small test tree need not have
        // all the layers.
        if (!fs::is_directory(root / folder)) continue;
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const auto ext = entry.path().extension();
            if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(entry.path());
        }
        // Directory order is unspecified; sorting keeps the report the same from run to run.
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            ++scan.files;
            std::ifstream in(file);
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch m;
                if (!std::regex_search(line, m, include)) continue;
                // The including file counts by its top folder, so engine/sdl is engine. From core
                // (1), ads (4) is higher and is reported, while engine (0) is not.
                if (layerOf(m[2]) > layerOf(folder))
                    scan.upward.push_back(fs::relative(file, root).generic_string() + ":" +
                                          std::to_string(number) + ": includes " + m[1].str());
            }
        }
    }
    return scan;
}

void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

}  // namespace

TEST(LayerTest, AnIncludeThatPointsUpIsNamedByFileAndLine) {
    TempDir dir;
    const fs::path& root = dir.path();
    write(root / "core/Env.cpp",
          "#include \"core/Env.h\"\n\n#include \"ads/Ads.h\"\n#include \"engine/Log.h\"\n");
    write(root / "engine/sdl/Window.cpp", "#include <SDL.h>\n#  include \"framework/WinEnum.h\"\n");
    write(root / "engine/Log.h", "#pragma once\n#include <string>\n");
    write(root / "screens/View.h", "#include \"models/UserModel.h\"\n#include \"screens/Other.h\"\n");
    write(root / "app/main.cpp", "#include \"screens/GameRoot.h\"\n#include \"standin/Server.h\"\n");
    write(root / "models/notes.txt", "#include \"app/main.h\"\n");  // not a source file

    // Five sources are counted, as the .txt file is left out. The engine entry comes before the
    // core one because layers are scanned from the bottom up.
    const Scan scan = scanLayers(root);
    EXPECT_EQ(scan.files, 5);
    EXPECT_EQ(scan.upward, (std::vector<std::string>{"engine/sdl/Window.cpp:2: includes framework/WinEnum.h",
                                                     "core/Env.cpp:3: includes ads/Ads.h"}));
}

TEST(LayerTest, TheGameIncludesOnlyDownOrSideways) {
    const Scan scan = scanLayers(REELCITY_SOURCE_DIR);
    // Guards against a wrong root, where an empty scan would find no upward include and pass.
    EXPECT_GT(scan.files, 300) << "the sources were not found under " << REELCITY_SOURCE_DIR;
    // One failure for each include, so a single run lists them all.
    for (const std::string& upward : scan.upward) ADD_FAILURE() << upward;
}
