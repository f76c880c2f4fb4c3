// A window template: the input is a template file among the game's assets, built by the
// template loader as a window's is, woken, run for half a second of frames and destroyed.
//
// Properties, beyond surviving under the sanitizers:
// - a file that is a JSON object (nested at most kMaxJsonDepth deep) gives a root, any other
//   none and a message;
// - the root's tree holds exactly the objects that the file describes, its shared pieces
//   ("use") laid in: the root, and under each object every child that is an object, down to
//   64 objects deep.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "FuzzSupport.h"
#include "core/CoreComponents.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/window/Template.h"
#include "engine/window/TemplatePieces.h"

namespace {

constexpr const char* kPath = "Windows/Fuzz/FuzzView";
constexpr int kMaxObjectDepth = engine::kMaxJsonDepth / 2;

// The assets folder seen through links, with a folder of its own for the template.
void makeAssets() {
    namespace fs = std::filesystem;
    const fs::path real = engine::assets::root();
    const fs::path mine = fs::path(fuzz::scratchDir()) / "assets";
    fs::create_directories(mine / "Windows" / "Fuzz");
    for (const auto& entry : fs::directory_iterator(real))
        if (entry.path().filename() != "Windows")
            fs::create_directory_symlink(entry.path(), mine / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(real / "Windows"))
        fs::create_directory_symlink(entry.path(), mine / "Windows" / entry.path().filename());
    engine::assets::setRoot(mine);
}

// The objects a template file describes, counted without recursion.
size_t describedObjects(const engine::Json& root) {
    size_t count = 0;
    std::vector<std::pair<const engine::Json*, int>> stack{{&root, 1}};
    while (!stack.empty()) {
        auto [node, depth] = stack.back();
        stack.pop_back();
        ++count;
        auto children = node->find("children");
        if (children == node->end() || !children->is_array() || depth >= kMaxObjectDepth) continue;
        for (const auto& child : *children)
            if (child.is_object()) stack.emplace_back(&child, depth + 1);
    }
    return count;
}

// The objects built from the file: those a component makes for itself when it wakes (an
// input field's caret and underline) are not described by the file and are not counted.
size_t builtObjects(const engine::GameObject& root) {
    std::unordered_set<const engine::GameObject*> ownPieces;
    std::vector<const engine::GameObject*> stack{&root};
    std::vector<const engine::GameObject*> all;
    while (!stack.empty()) {
        const engine::GameObject* o = stack.back();
        stack.pop_back();
        all.push_back(o);
        if (auto field = o->getComponent<engine::ui::InputField>()) {
            if (auto* caret = field->caret()) ownPieces.insert(caret->gameObject());
            if (auto* underline = field->compositionUnderline()) ownPieces.insert(underline->gameObject());
        }
        for (const auto& child : o->children()) stack.push_back(child.get());
    }
    size_t count = 0;
    for (const auto* o : all) count += ownPieces.count(o) ? 0 : 1;
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::setStderrEnabled(false);
    makeAssets();
    registerCoreComponents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::asText(data, size);
    fuzz::setInput(text);
    auto& eng = engine::Engine::instance();
    eng.reset();
    const auto file = engine::assets::root() / (std::string(kPath) + ".json");
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), std::streamsize(text.size()));

    engine::log::Capture log;
    std::string error;
    auto made = engine::Template::instantiate(kPath, error);
    const engine::Json expected = fuzz::oracleParse(text);
    fuzz::check(bool(made.root) == expected.is_object(),
                "a root for exactly the files that are JSON objects");
    if (!made.root) {
        fuzz::check(!error.empty(), "no root and no message");
        return 0;
    }
    const size_t built = builtObjects(*made.root);
    const std::optional<engine::Json> expanded = engine::expandPieces(expected, kPath);
    const size_t described = describedObjects(expanded ? *expanded : expected);
    fuzz::check(built == described,
                "built " + std::to_string(built) + " objects of " + std::to_string(described));
    eng.advance(0.5);
    engine::GameObject::destroy(made.root.get());
    eng.runFrame(0);
    return 0;
}
