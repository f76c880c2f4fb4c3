#include "engine/sdl/SdlPlatform.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/Log.h"
#include "engine/audio/AudioBackend.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/MixerAudioBackend.h"
#include "engine/sdl/SceneDrawer.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlScreen.h"
#include "engine/ui/Text.h"

namespace engine::sdl {

SdlPlatform::SdlPlatform(Options options) : options_(std::move(options)) {}

namespace {

// Pictures and text lines come and go with the windows, each a block of tens of KiB to a few
// MiB (a texture's pixels, and with a renderer drawing in software, its storage too). glibc
// raises its threshold for mapping a block of its own after the first such block is freed,
// so later ones are carved out of the heap, and the holes they leave when freed stay with the
// process. A fixed threshold of 64 KiB keeps each in a mapping of its own, given back to the
// system when it is freed.
void keepPicturesOutOfTheHeap() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
#endif
}

}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::start(const Options& options) {
    keepPicturesOutOfTheHeap();
    std::unique_ptr<SdlPlatform> p(new SdlPlatform(options));
    std::string why;
    p->fonts_ = Fonts::open(Fonts::findDefault(), why);
    if (p->fonts_) {
        Fonts* fonts = p->fonts_.get();
        ui::Text::setMeasure([fonts](std::string_view utf8, int size) { return fonts->width(utf8, size); });
    } else {
        log::error("texts are not drawn: " + why);
    }

    const std::string size = std::to_string(options.width) + "x" + std::to_string(options.height);
    if (options.headless) {
        log::info("headless: no window for the " + size + " screen");
        return p;
    }
    SdlScreen::WindowOptions wo;
    wo.width = options.width;
    wo.height = options.height;
    wo.scale = options.windowScale;
    p->screen_ = SdlScreen::openWindow(wo, why);
    if (!p->screen_) {
        log::info("no display (" + why + "): running headless");
        return p;
    }
    int ww = 0, wh = 0;
    SDL_GetWindowSize(p->screen_->window(), &ww, &wh);
    log::info("window " + std::to_string(ww) + "x" + std::to_string(wh) + " showing the " + size +
              " screen (renderer " + p->screen_->rendererName() + ")");
    p->drawer_ =
        std::make_unique<SceneDrawer>(p->screen_->renderer(), options.width, options.height, p->fonts_.get());
    p->input_ = std::make_unique<SdlInput>(*p->screen_);
    SdlPlatform* self = p.get();
    auto& eng = Engine::instance();
    p->inputService_ = eng.addService(Phase::Input, [self](double) { self->input_->poll(); });
    p->drawService_ = eng.addService(Phase::Draw, [self](double) { self->drawFrame(); });

    if (options.sound) {
        if (auto backend = MixerAudioBackend::open(why)) {
            p->sound_ = backend.get();
            AudioBackend::install(std::move(backend));
        } else {
            log::info("no sound (" + why + ")");
        }
    }
    return p;
}

SdlPlatform::~SdlPlatform() {
    auto& eng = Engine::instance();
    if (inputService_) eng.removeService(inputService_);
    if (drawService_) eng.removeService(drawService_);
    if (sound_) AudioBackend::install(nullptr);
    if (fonts_) ui::Text::setMeasure({});
    input_.reset();
    drawer_.reset();  // its textures belong to the screen's renderer
    screen_.reset();
    fonts_.reset();
}

bool SdlPlatform::windowed() const {
    return screen_ && screen_->hasWindow();
}

void SdlPlatform::drawFrame() {
    if (!screen_ || !drawer_) return;
    SdlScreen::View view = screen_->beginFrame();
    drawer_->draw(options_.background, view);
    screen_->present();
}

bool SdlPlatform::saveScreenshot(const std::filesystem::path& file, std::string& why) {
    if (windowed()) {
        // The window shows the screen scaled: draw it once more at its own size.
        drawer_->draw(options_.background, screen_->beginShot());
        return screen_->savePng(file, why);
    }
    auto off = SdlScreen::openOffscreen(options_.width, options_.height, why);
    if (!off) return false;
    bool saved;
    {
        SceneDrawer drawer(off->renderer(), options_.width, options_.height, fonts_.get());
        drawer.draw(options_.background);
        saved = off->savePng(file, why);
    }
    return saved;
}

bool SdlPlatform::finish() {
    if (options_.screenshot.empty()) return true;
    std::string why;
    if (!saveScreenshot(options_.screenshot, why)) {
        log::error("no screenshot: " + why);
        return false;
    }
    log::info("screenshot written to " + options_.screenshot.string());
    return true;
}

}  // namespace engine::sdl
