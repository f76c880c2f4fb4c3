/*
 * Sends mouse, touch and quit events through SDL's queue and checks what the engine makes of them.
 * Buttons are placed in screen coordinates, and inWindow turns their centres into window points
 * for the pushed events. Nothing is handled until advance runs a frame, so each test pushes first,
 * advances, and then reads the recorded game events or the pointer state.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "BusRecorder.h"
#include "SdlEvents.h"
#include "SdlFixture.h"
#include "UiScene.h"
#include "core/GameButton.h"
#include "engine/sdl/SdlScreen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenSpace.h"

using engine::GameObject;
using engine::Vec2;
using Events = std::vector<std::string>;

class WindowInputTest : public SdlFixture {
  protected:
    void SetUp() override {
        SdlFixture::SetUp();
        start(false);
        // start may have failed without ending this method, and the lines below need its window.
        if (HasFatalFailure()) return;
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // what the window system sent so far
        window = UiScene::canvas("W");
        // Kept inactive while a test adds its buttons, so they wake with their event and parameter
        // already set. Tests that use buttons activate it afterwards.
        window->setActive(false);
    }
    std::shared_ptr<GameButton> button(const std::string& name, Vec2 at, const std::string& event,
                                       const std::string& param) {
        GameObject* o = UiScene::image(window, name, at, {120, 80});
        auto b = o->addComponent<GameButton>();
        b->game_event = event;
        b->game_event_param = param;
        return b;
    }
    // Where the centre of an object shows in the window.
    Vec2 inWindow(const std::string& name) {
        // The name must belong to an object under the canvas, because the result of find is
        // dereferenced.
        return platform->screen()->screenToWindow(engine::ui::screenCenter(*window->find(name)));
    }
    void pushMouse(Uint32 type, Vec2 at) { pushMouseButton(platform->screen()->window(), type, at); }
    void pushFinger(Uint32 type, Vec2 at) {
        int w = 0, h = 0;
        SDL_GetWindowSize(platform->screen()->window(), &w, &h);
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = 7;
        // SDL gives finger positions as fractions of the window, not pixels: x 90 in a window 180
        // wide becomes 0.5.
        e.tfinger.x = at.x / float(w);
        e.tfinger.y = at.y / float(h);
        e.tfinger.pressure = 1;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    GameObject* window = nullptr;
};

TEST_F(WindowInputTest, WindowPointsBecomeScreenPixelsWithYUp) {
    int w = 0, h = 0;
    SDL_GetWindowSize(platform->screen()->window(), &w, &h);
    // The cases below rely on this half scale.
    ASSERT_EQ(w, kWidth / 2);
    ASSERT_EQ(h, kHeight / 2);
    struct Case {
        Vec2 window, screen;
    };
    // Each window step counts double and y is turned over: (90, 80) becomes x 180 and y 640 - 2 ×
    // 80 = 480. Going back through screenToWindow must give the starting point again.
    const Case cases[] = {
        {{0, 0}, {0, kHeight}},            // top left of the window: top left of the screen
        {{180, 320}, {kWidth, 0}},         // bottom right
        {{90, 80}, {180, kHeight - 160}},  // a quarter down the middle
    };
    for (const Case& c : cases) {
        Vec2 s = platform->screen()->windowToScreen(c.window.x, c.window.y);
        EXPECT_FLOAT_EQ(s.x, c.screen.x);
        EXPECT_FLOAT_EQ(s.y, c.screen.y);
        Vec2 back = platform->screen()->screenToWindow(s);
        EXPECT_FLOAT_EQ(back.x, c.window.x);
        EXPECT_FLOAT_EQ(back.y, c.window.y);
    }
}

TEST_F(WindowInputTest, AMouseClickInTheWindowReachesTheGameButtonUnderIt) {
    button("top", {0, 200}, "CLICK_TO_TOP", "1");
    button("bottom", {0, -200}, "CLICK_TO_BOTTOM", "2");
    window->setActive(true);
    // Lists both events, so a click that reached the wrong button would be recorded too and fail
    // the comparison.
    BusRecorder bus{"CLICK_TO_TOP", "CLICK_TO_BOTTOM"};
    advance(0.02);

    // The button drawn high in the window is the one high on the screen.
    pushMouse(SDL_MOUSEBUTTONDOWN, inWindow("top"));
    // Press and release wait in the queue together, and a single frame must still make one click
    // of them.
    pushMouse(SDL_MOUSEBUTTONUP, inWindow("top"));
    EXPECT_TRUE(bus.events().empty()) << "nothing happens before the frame's input phase";
    advance(0.02);
    EXPECT_EQ(bus.events(), (Events{"CLICK_TO_TOP=1"}));

    // Pressed on one button and released on the other: no click.
    bus.clear();
    pushMouse(SDL_MOUSEBUTTONDOWN, inWindow("bottom"));
    // This time a frame runs between press and release, so that the pressed object can be looked
    // at in between.
    advance(0.02);
    EXPECT_EQ(engine::ui::pressedObject(), window->find("bottom"));
    pushMouse(SDL_MOUSEBUTTONUP, inWindow("top"));
    advance(0.02);
    EXPECT_TRUE(bus.events().empty());
    // The release ends the press even though it came over another button.
    EXPECT_FALSE(engine::ui::pointerIsDown());

    // Other buttons than the left one do not press.
    SDL_Event right{};
    right.type = SDL_MOUSEBUTTONDOWN;
    right.button.button = SDL_BUTTON_RIGHT;
    Vec2 at = inWindow("bottom");
    right.button.x = int(at.x), right.button.y = int(at.y);
    SDL_PushEvent(&right);
    // No release is pushed, so had the right button counted as a press, the pointer would still be
    // down here.
    advance(0.02);
    EXPECT_FALSE(engine::ui::pointerIsDown());
}

TEST_F(WindowInputTest, ATouchIsAPointerTooAndOnlyTheFirstFingerCounts) {
    button("spin", {0, -100}, "CLICK_TO_RUN_SLOT", "3");
    button("other", {0, 150}, "CLICK_TO_OTHER", "4");
    window->setActive(true);
    BusRecorder bus{"CLICK_TO_RUN_SLOT", "CLICK_TO_OTHER"};
    pushFinger(SDL_FINGERDOWN, inWindow("spin"));
    // A second finger going down elsewhere is ignored.
    SDL_Event second{};
    second.type = SDL_FINGERDOWN;
    second.tfinger.fingerId = 8;
    second.tfinger.x = 0.5f;
    second.tfinger.y = 0.2f;
    SDL_PushEvent(&second);
    // Finger 7 lifts where it went down, with finger 8 still held. The single recorded click shows
    // that the second finger neither took over the press nor cancelled it.
    pushFinger(SDL_FINGERUP, inWindow("spin"));
    advance(0.02);
    EXPECT_EQ(bus.events(), (Events{"CLICK_TO_RUN_SLOT=3"}));
}

TEST_F(WindowInputTest, ClosingTheWindowAsksTheEngineToQuit) {
    EXPECT_FALSE(eng().quitRequested());
    SDL_Event quit{};
    // SDL sends this event when the last window is closed.
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The request is taken in the frame's input phase and only sets a flag, so the test can go on
    // and read it.
    advance(0.02);
    EXPECT_TRUE(eng().quitRequested());
}
