#pragma once
// The drawing, input and sound of the game on SDL: what the program starts beside the
// engine. Windowed, it opens a window showing the screen, draws the scene in the Draw phase,
// feeds mouse and touch to the pointer routing in the Input phase and plays sound through
// SDL_mixer. Headless (asked for, or when there is no display) it opens nothing and the
// silent audio backend stays. In both, texts are measured with the real font.
//
// A screenshot is the scene drawn at the screen's own size when it is taken: windowed with
// the window's renderer into a texture, headless once offscreen with SDL's software renderer.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Math.h"

namespace engine::sdl {

class Fonts;
class MixerAudioBackend;
class SceneDrawer;
class SdlInput;
class SdlScreen;

class SdlPlatform {
  public:
    struct Options {
        int width = 1080;  // the screen, in pixels
        int height = 1920;
        bool headless = false;
        double windowScale = 0;            // 0: fit the window to the display
        std::filesystem::path screenshot;  // written by finish() when not empty
        bool sound = true;
        Color background{0.06f, 0.07f, 0.10f, 1};
    };

    static std::unique_ptr<SdlPlatform> start(const Options& options);
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    bool windowed() const;
    SdlScreen* screen() const { return screen_.get(); }
    SceneDrawer* drawer() const { return drawer_.get(); }
    Fonts* fonts() const { return fonts_.get(); }
    // The sound backend when one is installed, else null (silent).
    MixerAudioBackend* sound() const { return sound_; }

    // Draws the scene and shows it in the window, as the Draw phase does every frame.
    void drawFrame();
    // Draws the scene at the screen's size and writes it as a PNG file.
    bool saveScreenshot(const std::filesystem::path& file, std::string& why);
    // At the end of a run: writes the screenshot asked for, if any. False when that failed (logged).
    bool finish();

  private:
    explicit SdlPlatform(Options options);

    Options options_;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<SdlScreen> screen_;
    std::unique_ptr<SceneDrawer> drawer_;
    std::unique_ptr<SdlInput> input_;
    MixerAudioBackend* sound_ = nullptr;
    Engine::ServiceId inputService_ = 0;
    Engine::ServiceId drawService_ = 0;
};

}  // namespace engine::sdl
