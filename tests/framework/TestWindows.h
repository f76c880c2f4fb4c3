/*
 * Gives window tests a ready set-up: JSON templates written into a temporary assets folder, a view
 * that counts its own life-cycle calls, and a controller whose flags the test chooses.
 * WindowTest::add ties them together by registering a view factory and a controller under one
 * window id. The views write into the fixture's `records` map, so the counts can still be read
 * after a view is gone.
 */
#pragma once
// Small windows for the framework's tests: templates in a temporary assets folder, a view
// that counts what happens to it, and a controller with the flags given.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "EngineFixture.h"
#include "TempAssets.h"
#include "core/BaseGEManager.h"
#include "core/GameConfig.h"
#include "core/GameEnv.h"
#include "engine/ui/Canvas.h"
#include "engine/window/WindowManager.h"
#include "framework/BaseController.h"
#include "framework/BaseView.h"
#include "framework/ModuleManager.h"

// What the test views went through, by window id.
struct ViewRecord {
    int inits = 0;
    int fixedSteps = 0;
    int finishes = 0;
    std::vector<std::string> heard;
};

class CountingView : public BaseView {
  public:
    // Keeps a reference to the map, which therefore has to outlive every view made with it.
    CountingView(std::string path, std::map<int, ViewRecord>& records)
        : BaseView(std::move(path)), records_(records) {}
    void Init() override {
        // The base class runs first, so an Init that throws is not counted.
        BaseView::Init();
        ++record().inits;
    }
    void FixedUpdate() override {
        ++record().fixedSteps;
        // The count is raised before the hook, so a hook that reads the record sees the current
        // step included. An empty hook is skipped, since calling it would throw.
        if (onStep) onStep();
    }
    void OnInitFinish() override {
        ++record().finishes;
        if (onFinish) onFinish();
    }
    // Listens to `event`, noting what it hears and then running `then`.
    void listen(const std::string& event, std::function<void()> then = {}) {
        // Registered with the view as owner. An entry reads "event:text", and it is noted before
        // `then` runs, so it is kept even if `then` closes the window.
        AddEventListener(event, {this, [this, event, then](const EventValue& v) {
                                     record().heard.push_back(event + ":" + v.text());
                                     if (then) then();
                                 }});
    }
    // Looked up by id on each call; the first use creates a record of zeros. Two views opened in
    // turn under one id share a record, so the counts add up.
    ViewRecord& record() { return records_[windowId()]; }

    std::function<void()> onStep;
    std::function<void()> onFinish;

  private:
    std::map<int, ViewRecord>& records_;
};

// Names for the controller's switches. The defaults unload on close and leave out the scale
// effect.
struct Flags {
    bool unload = true;
    bool noScale = true;
    bool closeOthers = false;
    bool noRayClick = false;
    bool noScaleClose = false;
};

class TestController : public BaseController {
  public:
    TestController(WinEnum id, Flags f) {
        controller_name = id;
        isCLoseAndUnloader = f.unload;
        isNoUseScaleWindow = f.noScale;
        isCloseOtherModule = f.closeOthers;
        isNoRayClick = f.noRayClick;
        isNoUseScaleCloseWindow = f.noScaleClose;
    }
};

inline const char* kPlainTemplate = R"({"name": "Plain", "rect": {"sizeDelta": [750, 1334]},
    "children": [{"name": "desc", "components": [{"type": "Text"}]}]})";
// Here "bg" is a direct child of the root, with "btn" at the path "bg/btn".
inline const char* kWithBgTemplate = R"({"name": "WithBg", "rect": {"sizeDelta": [750, 1334]},
    "children": [{"name": "bg", "components": [{"type": "Image"}],
                  "children": [{"name": "btn", "components": [{"type": "Image"}]}]}]})";
// Brings a canvas of its own, with an order of 2 and the override switched off.
inline const char* kOwnCanvasTemplate = R"({"name": "OwnCanvas", "rect": {"sizeDelta": [750, 1334]},
    "components": [{"type": "Canvas", "fields": {"sortingOrder": 2, "overrideSorting": false}}]})";
inline const char* kNoRectTemplate = R"({"name": "NoRect"})";
// "bg" is there, but not as a direct child of the root.
inline const char* kDeepBgTemplate = R"({"name": "DeepBg", "rect": {"sizeDelta": [750, 1334]},
    "children": [{"name": "frame", "children": [{"name": "bg"}]}]})";

class WindowTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        assets.write("Windows/Test/Plain.json", kPlainTemplate);
        assets.write("Windows/Test/WithBg.json", kWithBgTemplate);
        assets.write("Windows/Test/OwnCanvas.json", kOwnCanvasTemplate);
        assets.write("Windows/Test/NoRect.json", kNoRectTemplate);
        assets.write("Windows/Test/DeepBg.json", kDeepBgTemplate);
        engine::GameObject::create("GameEnv")->addComponent<GameEnv>();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // A static setting that outlives the test, so it is put back to true in case a test
        // changed it.
        GameConfig::isFllowerWidth = true;
    }

    // Registers a window of `path` under `id` with its controller.
    std::shared_ptr<TestController> add(WinEnum id, const std::string& path, Flags flags = {}) {
        // Only a factory is registered; the view is made when the manager asks for it. It captures
        // the fixture, so it must not be called after the test has ended.
        engine::WindowManager::instance().add(int(id), winEnumName(id), [this, path] {
            return std::make_shared<CountingView>("Windows/Test/" + path, records);
        });
        auto c = std::make_shared<TestController>(id, flags);
        // Registered under the same id as the window, and also returned so that a test can reach
        // the controller directly.
        ModuleManager::CreateModule(c);
        return c;
    }
    std::shared_ptr<CountingView> view(WinEnum id) { return ModuleManager::GetWindow<CountingView>(id); }
    bool shown(WinEnum id) { return engine::WindowManager::instance().isShown(int(id)); }
    // The sort order of the window's root canvas; -1 without one.
    int sortOrder(WinEnum id) {
        auto v = ModuleManager::GetWindow(id);
        // Covers two cases with one null: no such window, and a window whose root has no canvas.
        auto canvas = v ? v->root()->getComponent<engine::ui::Canvas>() : nullptr;
        return canvas ? canvas->sortingOrder : -1;
    }
    static size_t listeners(const std::string& event) {
        return BaseGEManager::instance().listenerCount(event);
    }

    TempAssets assets;
    std::map<int, ViewRecord> records;
};
