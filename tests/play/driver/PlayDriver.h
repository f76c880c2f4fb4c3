#pragma once
// Plays the client as a person would: the client runs as main() runs it (its command line,
// SDL in a window, the start scene, frames in real time), and every action reaches it as an
// SDL event pushed into the window's queue at the place where the laid-out scene draws its
// target, never at a fixed pixel. Reading is free: the driver looks at the live scene to find
// a window's objects, the texts a player sees and the pictures that are missing.
//
//   PlayDriver play;
//   play.start({standin.baseUrl(), dir});
//   play.waitShown(WinEnum::Game_Login_View, 10);
//   play.click(WinEnum::Game_Login_View, "bottom/btn_check_agree");
//
// Every call that can fail returns false (or null) and notes why; problems() has them all,
// so a step reads as a few lines and its failure says what the player would have met.
#include <SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/sdl/SdlPlatform.h"
#include "framework/WinEnum.h"

class PlayDriver {
  public:
    struct Options {
        Options(std::string server, std::filesystem::path dataDir)
            : server(std::move(server)), dataDir(std::move(dataDir)) {}
        std::string server;  // the game server's base address ("http://127.0.0.1:PORT/")
        std::filesystem::path dataDir;
        int width = 1080, height = 1920;  // the screen
        double windowScale = 0.5;         // the window over the screen
        // The game's debug switch (GameConfig::isDebug); off as in a release: replies are not
        // logged, and the main window asks a player without a real name for it.
        bool debug = false;
        std::vector<std::string> extraArgs;
    };

    PlayDriver() = default;
    ~PlayDriver();
    PlayDriver(const PlayDriver&) = delete;
    PlayDriver& operator=(const PlayDriver&) = delete;

    // Starts the client in a window, as main() does. False when the command line is refused
    // or no window opens.
    bool start(const Options& options);
    engine::sdl::SdlPlatform& platform() { return *platform_; }

    // One frame, paced at 60 Hz in wall time, with the game clock following wall time.
    void frame();
    // Frames until `done` holds; false (noted, with `what`) after `seconds` of wall time.
    bool waitUntil(const std::function<bool()>& done, double seconds, const std::string& what);
    // Frames for `seconds` of wall time.
    void idle(double seconds);

    bool shown(WinEnum id) const;
    bool waitShown(WinEnum id, double seconds = 5);
    bool waitClosed(WinEnum id, double seconds = 5);
    // The object at `path` under the loaded window's root ("" is the root); null when none.
    engine::GameObject* find(WinEnum id, const std::string& path);
    // Whether a press at the object's centre reaches it (or something under it): active,
    // drawn, and covered by nothing.
    bool reachable(const engine::GameObject& object) const;
    // Waits until the object is reachable and stands still (a pop-in has ended), then pushes
    // an SDL press and release at its centre, in window coordinates, a frame apart.
    bool click(WinEnum id, const std::string& path, double seconds = 5);
    // Types `text` as SDL text input (the focused field takes it).
    bool type(const std::string& text);

    // Texts a player sees in the window: non-empty texts of enabled Text components on
    // active objects, in tree order.
    std::vector<std::string> visibleTexts(WinEnum id) const;
    bool showsText(WinEnum id, const std::string& text) const;
    // The text of the object's Text component ("" when it has none).
    static std::string textOf(const engine::GameObject& object);
    // Drawn images of the window that should show a picture and have none: no sprite, and
    // the untinted white a template leaves on an image whose picture it names. Each entry is
    // the image's path in the scene.
    std::vector<std::string> imagesWithoutPicture(WinEnum id) const;
    // The window is on top: a press at the centre of its panel ("bg", else its root) lands on
    // the window itself.
    bool onTop(WinEnum id) const;
    // Waits until the window stands still on the screen (its pop-in has ended): its panel's
    // corners the same over a few frames, with an area.
    bool waitSettled(WinEnum id, double seconds = 3);
    // What a player checks at every window, once it has settled: it is shown and on top, it shows some text,
    // and no image of it lacks its picture. Notes each problem.
    bool looksRight(WinEnum id);

    // Writes what the window shows now (at the screen's size) as a PNG file.
    bool screenshot(const std::filesystem::path& file);

    void note(const std::string& problem);
    const std::vector<std::string>& problems() const { return problems_; }
    std::string report() const;

  private:
    // The window's panel ("bg" while shown, else its root); null when it is not loaded.
    static engine::GameObject* panelOf(WinEnum id);
    void pushButton(Uint32 type, engine::Vec2 windowPoint);

    std::unique_ptr<engine::sdl::SdlPlatform> platform_;
    double lastFrame_ = 0;  // wall seconds at the last frame
    std::vector<std::string> problems_;
};
