/*
 * Runs the client in a real SDL window and plays it by pushing mouse and text events into SDL's
 * queue, which the client's own frames then handle. start() must succeed first: it creates the
 * platform that clicks, typing and screenshots use, and the scene that lookups read. The waits,
 * clicks and typing all advance the game through frame(), and the waits poll the live scene
 * between frames. Windows and objects are looked up afresh by id and path, since a frame may
 * rebuild them. Failures collect as notes in one list, which report() prints.
 */
#include "PlayDriver.h"

#include <array>
#include <chrono>
#include <cmath>
#include <sstream>
#include <thread>

#include "app/CommandLine.h"
#include "app/StartScene.h"
#include "core/GameConfig.h"
#include "engine/Engine.h"
#include "engine/sdl/SdlScreen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/Text.h"
#include "engine/window/WindowManager.h"

namespace {

// A steady clock: its origin means nothing, so only differences count, and setting the system time
// cannot shorten or stretch a wait.
double wallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// An object lies within itself, and a null object (a raycast that hit nothing) lies within
// nothing.
bool within(const engine::GameObject* object, const engine::GameObject* ancestor) {
    for (const engine::GameObject* o = object; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// Each active object of the tree, the root first.
void eachActive(const engine::GameObject& root, const std::function<void(const engine::GameObject&)>& fn) {
    if (!root.activeInHierarchy()) return;
    fn(root);
    for (const auto& c : root.children()) eachActive(*c, fn);
}

// The same over a loaded window's tree; nothing when it is not loaded.
void eachActiveIn(WinEnum id, const std::function<void(const engine::GameObject&)>& fn) {
    auto window = engine::WindowManager::instance().get(int(id));
    if (window && window->root()) eachActive(*window->root(), fn);
}

constexpr double kFrameSeconds = 1.0 / 60;

}  // namespace

PlayDriver::~PlayDriver() {
    platform_.reset();
}

bool PlayDriver::start(const Options& o) {
    std::vector<std::string> args = {
        "--server",       o.server,
        "--version-url",  o.server + "?version=",
        "--data-dir",     o.dataDir.string(),
        "--screen",       std::to_string(o.width) + "x" + std::to_string(o.height),
        "--window-scale", std::to_string(o.windowScale)};
    args.insert(args.end(), o.extraArgs.begin(), o.extraArgs.end());
    std::string error;
    auto cl = parseCommandLine(args, error);
    if (!cl) {
        note("the command line was refused: " + error);
        return false;
    }
    engine::sdl::SdlPlatform::Options display;
    display.width = cl->settings.screen_width;
    display.height = cl->settings.screen_height;
    display.headless = cl->settings.headless;
    display.windowScale = cl->windowScale;
    platform_ = engine::sdl::SdlPlatform::start(display);
    if (!platform_->windowed()) {
        note("no window could be opened (no display?)");
        return false;
    }
    // What the window system sent before the game ran is not the player's.
    SDL_PumpEvents();
    // The pump above first moves what the system still holds into SDL's queue; a flush alone would
    // let it turn up in a later frame.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    GameConfig::isDebug = o.debug;
    buildStartScene(cl->settings);
    // Taken after the scene is built, so the first frame's time step does not include the
    // building.
    lastFrame_ = wallSeconds();
    return true;
}

void PlayDriver::frame() {
    // A frame that comes early sleeps out the rest: 5 ms after the last one it waits about 11.7 ms
    // more. One that comes 50 ms late runs at once with a step of 0.05 s, and no extra frames make
    // up for it.
    const double due = lastFrame_ + kFrameSeconds;
    double now = wallSeconds();
    if (now < due) {
        std::this_thread::sleep_for(std::chrono::duration<double>(due - now));
        now = wallSeconds();
    }
    // Measured after the sleep, so oversleeping is passed on to the game and its clock does not
    // drift from wall time.
    const double dt = now - lastFrame_;
    lastFrame_ = now;
    engine::Engine::instance().runFrame(dt);
}

bool PlayDriver::waitUntil(const std::function<bool()>& done, double seconds, const std::string& what) {
    const double end = wallSeconds() + seconds;
    // The condition is tested before the clock, so one that already holds costs no frame, and one
    // met by the last frame counts even if that frame ran past the end.
    while (!done()) {
        if (engine::Engine::instance().quitRequested()) {
            note("the client quit while waiting for " + what);
            return false;
        }
        if (wallSeconds() >= end) {
            std::ostringstream s;
            s << "waited " << seconds << " s for " << what << " in vain";
            note(s.str());
            return false;
        }
        frame();
    }
    return true;
}

void PlayDriver::idle(double seconds) {
    const double end = wallSeconds() + seconds;
    while (wallSeconds() < end) frame();
}

bool PlayDriver::shown(WinEnum id) const {
    return engine::WindowManager::instance().isShown(int(id));
}

bool PlayDriver::waitShown(WinEnum id, double seconds) {
    return waitUntil([&] { return shown(id); }, seconds, winEnumName(id) + " to open");
}

// A window that never opened counts as closed, so wait for it to be shown first where that
// matters.
bool PlayDriver::waitClosed(WinEnum id, double seconds) {
    return waitUntil([&] { return !shown(id); }, seconds, winEnumName(id) + " to close");
}

engine::GameObject* PlayDriver::find(WinEnum id, const std::string& path) {
    auto window = engine::WindowManager::instance().get(int(id));
    if (!window || !window->root()) {
        note(winEnumName(id) + " is not loaded");
        return nullptr;
    }
    engine::GameObject* o = path.empty() ? window->root() : window->root()->find(path);
    // Every miss adds a note, so a poll that calls this each frame adds one per frame; click()
    // does its own silent lookup for that reason or a like need.
    if (!o) note(winEnumName(id) + " has nothing at \"" + path + "\"");
    return o;
}

bool PlayDriver::reachable(const engine::GameObject& object) const {
    if (!object.activeInHierarchy()) return false;
    return within(engine::ui::raycast(engine::ui::screenCenter(object)), &object);
}

bool PlayDriver::click(WinEnum id, const std::string& path, double seconds) {
    const std::string what = winEnumName(id) + " \"" + path + "\"";
    engine::GameObject* target = nullptr;
    // The first position lies far off any screen, so the first reachable frame never counts as
    // still; it takes a second one less than half a pixel away on both axes.
    engine::Vec2 at{}, before{-1e9f, -1e9f};
    // Found again every frame: the window may be built afresh meanwhile.
    const bool ready = waitUntil(
        [&] {
            auto window = engine::WindowManager::instance().get(int(id));
            target = window && window->root() ? (path.empty() ? window->root() : window->root()->find(path))
                                              : nullptr;
            if (!target || !shown(id) || !reachable(*target)) return false;
            at = engine::ui::screenCenter(*target);
            const bool still = std::abs(at.x - before.x) < 0.5f && std::abs(at.y - before.y) < 0.5f;
            before = at;
            return still;
        },
        seconds, what + " to take a press");
    // No frame runs between the last test and this point, so target is still the object that test
    // found.
    if (!ready) {
        if (target && target->activeInHierarchy()) {
            const engine::GameObject* hit = engine::ui::raycast(engine::ui::screenCenter(*target));
            note(what + " is covered by " + (hit ? hit->path() : std::string("nothing that takes a press")));
        }
        return false;
    }
    // Worked out once for both events: the release lands where the press did even if the object
    // moves in between. target is not used after this, as the press's frame may destroy it.
    const engine::Vec2 w = platform_->screen()->screenToWindow(at);
    pushButton(SDL_MOUSEBUTTONDOWN, w);
    frame();
    pushButton(SDL_MOUSEBUTTONUP, w);
    frame();
    return true;
}

void PlayDriver::pushButton(Uint32 type, engine::Vec2 w) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(platform_->screen()->window());
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    // SDL takes whole pixels here; rounding keeps the point within half a pixel, so 270.6 becomes
    // 271.
    e.button.x = int(std::lround(w.x));
    e.button.y = int(std::lround(w.y));
    // SDL_PushEvent gives 1 only when the event was queued; 0 means an event filter dropped it,
    // and a negative value is an error.
    if (SDL_PushEvent(&e) != 1) note(std::string("SDL refused an event: ") + SDL_GetError());
}

bool PlayDriver::type(const std::string& text) {
    // An SDL text event holds at most 31 bytes: cut between characters.
    constexpr size_t kMax = sizeof(SDL_TextInputEvent::text) - 1;
    size_t at = 0;
    while (at < text.size()) {
        // A byte of the form 10xxxxxx continues a UTF-8 character, so the cut moves back to that
        // character's first byte. Eleven three-byte characters (33 bytes) are first cut at 31,
        // inside the last one, then at 30: pieces of 30 and 3 bytes.
        size_t end = std::min(text.size(), at + kMax);
        while (end < text.size() && end > at && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = SDL_GetWindowID(platform_->screen()->window());
        // copy() writes no terminator; the zeroed event supplies it, as a piece leaves at least
        // the last byte of the array untouched.
        text.copy(e.text.text, end - at, at);
        if (SDL_PushEvent(&e) != 1) {
            note(std::string("SDL refused an event: ") + SDL_GetError());
            return false;
        }
        at = end;
    }
    frame();
    return true;
}

std::vector<std::string> PlayDriver::visibleTexts(WinEnum id) const {
    std::vector<std::string> out;
    eachActiveIn(id, [&](const engine::GameObject& o) {
        if (auto t = o.getComponent<engine::ui::Text>(); t && t->enabled() && !t->text().empty())
            out.push_back(t->text());
    });
    return out;
}

std::string PlayDriver::textOf(const engine::GameObject& object) {
    auto t = object.getComponent<engine::ui::Text>();
    return t ? t->text() : std::string();
}

// Matches part of a single Text: "10" is found in "100", but a phrase split over two Text
// components is not found.
bool PlayDriver::showsText(WinEnum id, const std::string& text) const {
    for (const auto& t : visibleTexts(id))
        if (t.find(text) != std::string::npos) return true;
    return false;
}

std::vector<std::string> PlayDriver::imagesWithoutPicture(WinEnum id) const {
    std::vector<std::string> out;
    eachActiveIn(id, [&](const engine::GameObject& o) {
        auto i = o.getComponent<engine::ui::Image>();
        if (!i || !i->enabled() || i->sprite()) return;
        const engine::Color& c = i->color();
        // White at half alpha is reported; a grey or coloured image without a sprite passes as a
        // plain fill, and a fully transparent one is not seen at all.
        if (c.a > 0 && c.r >= 0.999f && c.g >= 0.999f && c.b >= 0.999f) out.push_back(o.path());
    });
    return out;
}

engine::GameObject* PlayDriver::panelOf(WinEnum id) {
    auto window = engine::WindowManager::instance().get(int(id));
    if (!window || !window->root()) return nullptr;
    engine::GameObject* panel = window->root()->find("bg");
    return panel && panel->activeInHierarchy() ? panel : window->root();
}

bool PlayDriver::onTop(WinEnum id) const {
    engine::GameObject* panel = panelOf(id);
    if (!panel) return false;
    // The hit is tested against the root, not the panel, so anything of the window that lies over
    // the panel's centre still counts as the window.
    return within(engine::ui::raycast(engine::ui::screenCenter(*panel)),
                  engine::WindowManager::instance().get(int(id))->root());
}

bool PlayDriver::waitSettled(WinEnum id, double seconds) {
    // Starts as four zero corners; a collapsed panel at the origin would match them, but the area
    // test below rejects it.
    std::array<engine::Vec2, 4> last{};
    int still = 0;
    return waitUntil(
        [&] {
            engine::GameObject* panel = panelOf(id);
            if (!panel) return false;
            const auto now = engine::ui::screenCorners(*panel);
            bool same = true;
            for (size_t i = 0; i < now.size(); ++i)
                same = same && std::abs(now[i].x - last[i].x) < 0.5f && std::abs(now[i].y - last[i].y) < 0.5f;
            last = now;
            // Corners 0 and 2 are taken as opposite ones. A panel under one pixel wide or high has
            // not popped in yet, however still it stands.
            const bool flat = std::abs(now[2].x - now[0].x) < 1 || std::abs(now[2].y - now[0].y) < 1;
            // Any movement starts the count again, so three matches in a row mean four readings
            // that agree, each within half a pixel of the one before.
            still = same && !flat ? still + 1 : 0;
            return still >= 3;
        },
        seconds, winEnumName(id) + " to settle");
}

bool PlayDriver::looksRight(WinEnum id) {
    const std::string name = winEnumName(id);
    if (!shown(id)) {
        note(name + " is not shown");
        return false;
    }
    // Has to come before the checks below, which would otherwise judge a window still popping in;
    // the wait notes its own failure.
    if (!waitSettled(id)) return false;
    // From here on a failed check does not end the method, so one call notes all the problems it
    // finds.
    bool ok = true;
    if (!onTop(id)) {
        note(name + " is not on top");
        ok = false;
    }
    if (visibleTexts(id).empty()) {
        note(name + " shows no text");
        ok = false;
    }
    for (const auto& path : imagesWithoutPicture(id)) {
        note(name + ": the image " + path + " has no picture");
        ok = false;
    }
    return ok;
}

bool PlayDriver::screenshot(const std::filesystem::path& file) {
    std::string why;
    if (!platform_->saveScreenshot(file, why)) {
        note("no screenshot " + file.string() + ": " + why);
        return false;
    }
    return true;
}

void PlayDriver::note(const std::string& problem) {
    // Nothing in the driver empties this list, so a note made in one step is still there when a
    // later step looks at problems().
    problems_.push_back(problem);
}

std::string PlayDriver::report() const {
    std::string all;
    for (const auto& p : problems_) all += "  " + p + "\n";
    return all;
}
