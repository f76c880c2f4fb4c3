// A window written the way docs/architecture.md ("Adding things") lists it, end to end
// against the stand-in: a view and a controller, a template, a row in the window table, a
// button's listener, a request with its completion, a tween, and a subscription. What keeps
// it safe: every callback names its owner (`this` in a window), a listener is a member
// Subscription or goes through the view's AddEventListener, and the view is reached as its
// class (window<SpinView>(), GetController<SpinController>). If this stops compiling or
// passing, the recipe is wrong.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ScreenFixture.h"
#include "TempAssets.h"
#include "core/GameEventManager.h"
#include "core/Subscription.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/BaseController.h"
#include "framework/BaseView.h"
#include "framework/GameWiring.h"
#include "framework/ModuleHelper.h"
#include "models/UserSlotModel.h"

namespace {

// --- the recipe ---

class SpinView : public BaseView {
  public:
    SpinView() {
        bindChild("bg/spins", spins);  // the template must have it, or the load fails
    }
    void Init() override {
        BaseView::Init();
        AddEventListener("CLICK_TO_SPIN", Listener::of(this, &SpinView::onSpin));
        // Heard for as long as the view lives: the subscription ends with it.
        userInfo_ = GameEventManager::subscribe("UPDATE_USER_INFO", Listener::of(this, &SpinView::showSpins));
        showSpins({});
    }
    void showSpins(const EventValue&) {
        spins->setText(std::to_string(UserSlotModel::getInstance().data.user_spins));
    }

    engine::Ref<engine::ui::Text> spins;
    float glow = 0;
    int completions = 0;

  private:
    void onSpin(const EventValue&) {
        // `this` owns the completion: once the window is closed (and unloaded) it is dropped.
        UserSlotModel::getInstance().API_result(1, this, [this] {
            ++completions;
            showSpins({});
            engine::tween::value(this, 0.f, 1.f, 0.3, [this](const float& v) { glow = v; });
        });
    }
    Subscription userInfo_;
};

class SpinController : public BaseController {
  public:
    std::shared_ptr<SpinView> view() const { return window<SpinView>(); }
};

constexpr const char* kTemplate = R"({
  "name": "SpinView",
  "rect": {"sizeDelta": [750, 1334]},
  "children": [{
    "name": "bg", "rect": {"sizeDelta": [600, 400]},
    "components": [{"type": "Image", "fields": {"color": "#3B2A6EFF", "raycastTarget": true}}],
    "children": [
      {"name": "spins", "rect": {"anchoredPosition": [0, 80], "sizeDelta": [400, 80]},
       "components": [{"type": "Text", "fields": {"text": "", "fontSize": 40, "raycastTarget": false}}]},
      {"name": "btn_spin", "rect": {"anchoredPosition": [0, -100], "sizeDelta": [260, 90]},
       "components": [{"type": "Image", "fields": {"color": "#F2B632FF", "raycastTarget": true}},
                      {"type": "GameButton", "fields": {"game_event": "CLICK_TO_SPIN"}}]}
    ]
  }]
})";

// --- the test ---

class WindowRecipeTest : public ScreenFixture {
  protected:
    static constexpr WinEnum kSpin = WinEnum::Game_TestView;

    void SetUp() override {
        ScreenFixture::SetUp();
        assets.write("Windows/Recipe/SpinView.json", kTemplate);
        // The row the recipe adds to GameRoot::windows(), registered here beside the game's.
        ModuleHelper::getInstance().addWindow(windowRow<SpinController, SpinView>(
            kSpin, "Windows/Recipe/SpinView", WindowFlags::CloseAndUnload));
    }
    TempAssets assets;
};

}  // namespace

TEST_F(WindowRecipeTest, ASpinFromTheWindowShowsTheServersCountAndGlows) {
    ASSERT_TRUE(login());
    auto view = open<SpinView>(kSpin);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->spins->text(), "50");
    EXPECT_EQ(ModuleManager::GetController<SpinController>(kSpin)->view(), view);

    ASSERT_TRUE(click(kSpin, "bg/btn_spin"));
    ASSERT_TRUE(finish());
    EXPECT_EQ(view->completions, 1);
    EXPECT_EQ(view->spins->text(), "49");
    advance(0.4);
    EXPECT_FLOAT_EQ(view->glow, 1.f);

    UserSlotModel::getInstance().data.user_spins = 7;
    GameEventManager::DispatchEvent("UPDATE_USER_INFO");
    EXPECT_EQ(view->spins->text(), "7");
}

TEST_F(WindowRecipeTest, AWindowClosedWhileItsRequestIsOutGetsNoCompletion) {
    ASSERT_TRUE(login());
    auto view = open<SpinView>(kSpin);
    ASSERT_TRUE(view);
    // The click sends the request; the window closes (and unloads) before any frame runs.
    ASSERT_TRUE(WindowInput::click(kSpin, "bg/btn_spin"));
    ModuleManager::getInstance().closeModuleContinue(kSpin);
    EXPECT_FALSE(view->alive());
    ASSERT_TRUE(finish());
    EXPECT_EQ(view->completions, 0);
    EXPECT_EQ(UserSlotModel::getInstance().data.user_spins, 49) << "the reply still reached the model";
    GameEventManager::DispatchEvent("UPDATE_USER_INFO");
    EXPECT_EQ(BaseGEManager::instance().listenerCount("UPDATE_USER_INFO"), 0u);
}
