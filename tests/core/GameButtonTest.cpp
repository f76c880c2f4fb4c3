/*
 * Presses, holds and releases buttons in a small scene through simulated pointer input and reads
 * the result from the events recorded off the bus, the button's fields and the objects it changes.
 * The fixture builds an inactive window; each test adds buttons to it, sets their fields and then
 * calls open(), which wakes them with those fields. PointerInput addresses objects by path, such
 * as "W/spin", and advance() moves time on for long taps, scale tweens and deferred destroys.
 * Tests that loop over whole scenes reset the engine and call SetUp again, so that each case
 * starts afresh.
 */
#include <gtest/gtest.h>

#include "BusRecorder.h"
#include "EngineFixture.h"
#include "PointerInput.h"
#include "UiScene.h"
#include "core/AudioManager.h"
#include "core/BaseGEManager.h"
#include "core/GameButton.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"

using engine::GameObject;
using engine::Vec3;
using engine::ui::Image;
using Events = std::vector<std::string>;

class GameButtonTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Tests also call SetUp between two cases, so the scene has to be built here and not in a
        // constructor.
        window = UiScene::canvas("W");
        window->setActive(false);
        UiScene::image(window, "elsewhere", {300, 300});
    }
    // A button at `at` whose fields `setup` fills before it wakes (as a template would).
    std::shared_ptr<GameButton> button(const std::string& name, std::function<void(GameButton&)> setup = {},
                                       engine::Vec2 at = {}) {
        GameObject* o = UiScene::image(window, name, at);
        auto b = o->addComponent<GameButton>();
        // Runs while the window is still inactive, so what setup writes is what the button finds
        // on waking, such as the localScale that becomes start_scale.
        if (setup) setup(*b);
        return b;
    }
    // Two state images under the button, for radio items and down-to-select.
    static void withStateImages(GameButton& b) {
        // Has to run from setup: on waking, a button already switches these two images to show its
        // state.
        GameObject* o = b.gameObject();
        b.selectedButton = UiScene::image(o, "on", {}, {10, 10})->getComponent<Image>();
        b.unSelectButton = UiScene::image(o, "off", {}, {10, 10})->getComponent<Image>();
    }
    // Asks for both halves: with both images on, or both off, the button does not count as
    // selected. A false result therefore does not prove that the unselected image shows.
    static bool showsSelected(const GameButton& b) {
        return b.selectedButton->enabled() && !b.unSelectButton->enabled();
    }
    void open() { window->setActive(true); }
    GameObject* window = nullptr;
};

TEST_F(GameButtonTest, AClickRaisesDownUpBeforeTheEventAndAfterEveryTime) {
    button("spin", [](GameButton& b) {
        b.game_event = "CLICK_TO_RUN_SLOT";
        b.game_event_param = "2";
        b.just_down_event = "SPIN_DOWN";
        b.just_up_event = "SPIN_UP";
    });
    open();
    BusRecorder bus{"SPIN_DOWN", "SPIN_UP", "all_game_button_event_before", "CLICK_TO_RUN_SLOT",
                    "all_game_button_event_after"};
    // Down and up carry game_event_param, here 2, as does the main event; before and after carry
    // the name of the event they surround.
    const Events one{"SPIN_DOWN=2", "SPIN_UP=2", "all_game_button_event_before=CLICK_TO_RUN_SLOT",
                     "CLICK_TO_RUN_SLOT=2", "all_game_button_event_after=CLICK_TO_RUN_SLOT"};
    ASSERT_TRUE(PointerInput::click("W/spin"));
    EXPECT_EQ(bus.events(), one);
    bus.clear();
    PointerInput::click("W/spin");  // no guard against repeats
    EXPECT_EQ(bus.events(), one);
}

TEST_F(GameButtonTest, ReleasingOffTheButtonIsNoClick) {
    button("spin", [](GameButton& b) {
        b.game_event = "CLICK_TO_RUN_SLOT";
        b.just_up_event = "SPIN_UP";
    });
    open();
    BusRecorder bus{"SPIN_UP", "all_game_button_event_before", "CLICK_TO_RUN_SLOT"};
    PointerInput::press("W/spin");
    PointerInput::release("W/elsewhere");
    // The up event goes to the button that was pressed, wherever the pointer is released; the
    // before event stays out together with the click.
    EXPECT_EQ(bus.events(), (Events{"SPIN_UP="}));
}

TEST_F(GameButtonTest, EmptyNamesAndGreyButtons) {
    struct Case {
        const char* what;
        std::function<void(GameButton&)> setup;
        bool grey;
        Events raised;
    };
    std::vector<Case> cases = {
        {"empty event name: only before and after, with the empty text",
         [](GameButton&) {},
         false,
         {"all_game_button_event_before=", "all_game_button_event_after="}},
        {"grey without grey event or function: nothing",
         [](GameButton& b) { b.game_event = "CLICK_X"; },
         true,
         {}},
        {"grey with a grey event: the button itself as value",
         [](GameButton& b) {
             b.game_event = "CLICK_X";
             b.gray_btn_event = "GRAY_X";
         },
         true,
         {"GRAY_X=<GameButton>"}},
        {"grey still raises its down and up events",
         [](GameButton& b) {
             b.just_down_event = "DOWN_X";
             b.just_up_event = "UP_X";
             b.game_event_param = "p";
         },
         true,
         {"DOWN_X=p", "UP_X=p"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // gtest runs SetUp once per test, so the loop has to renew the scene itself; a button left
        // from the previous case could answer to the same path and event names.
        eng().reset();
        SetUp();
        auto b = button("btn", c.setup);
        open();
        if (c.grey) b->setGray();
        BusRecorder bus{"all_game_button_event_before",
                        "all_game_button_event_after",
                        "CLICK_X",
                        "GRAY_X",
                        "DOWN_X",
                        "UP_X",
                        ""};
        // Text values such as p are recorded as they are; the button pointer goes through this
        // function, and its result appears in angle brackets as <GameButton>.
        bus.describe([](const EventValue& v) { return v.pointer<GameButton>() ? "GameButton" : "other"; });
        PointerInput::click("W/btn");
        EXPECT_EQ(bus.events(), c.raised);
        for (auto& v : bus.values())
            if (v.pointer<GameButton>()) {
                // The recorded description shows the type alone; this makes sure that the button
                // sent is the one clicked.
                EXPECT_EQ(v.pointer<GameButton>(), b.get());
            }
    }
}

TEST_F(GameButtonTest, TheGreyFunctionRunsBeforeTheGreyEventAndUnGreyRestoresTheClick) {
    auto b = button("btn", [](GameButton& b) {
        b.game_event = "CLICK_X";
        b.gray_btn_event = "GRAY_X";
    });
    open();
    BusRecorder bus{"CLICK_X", "GRAY_X"};
    std::vector<size_t> seenAtFunc;
    // Notes how many events were recorded when the function ran: 0 here, followed by one event in
    // total, proves that it came before GRAY_X.
    b->setGrayFunc(engine::Owner::none(), [&] { seenAtFunc.push_back(bus.events().size()); });
    b->setGray();
    EXPECT_TRUE(b->isGray);
    PointerInput::click("W/btn");
    EXPECT_EQ(seenAtFunc, (std::vector<size_t>{0}));
    EXPECT_EQ(bus.events().size(), 1u);
    b->unGray();
    bus.clear();
    PointerInput::click("W/btn");
    EXPECT_EQ(bus.events(), (Events{"CLICK_X="}));
    EXPECT_EQ(seenAtFunc.size(), 1u);
}

TEST_F(GameButtonTest, ALongTapIsReportedOncePerPressAndAgainAfterARelease) {
    button("btn", [](GameButton& b) {
        b.isSupportLongTap = true;
        b.long_tap_second = 1;
        b.long_tap_event = "LONG";
        b.game_event = "CLICK_X";
    });
    open();
    BusRecorder bus{"LONG", "CLICK_X"};
    PointerInput::press("W/btn");
    // With a time of 1 s there is nothing at 0.9 s, one report by 1.1 s and no second one at 2.6
    // s.
    advance(0.9);
    EXPECT_TRUE(bus.events().empty());
    advance(0.2);
    EXPECT_EQ(bus.events(), (Events{"LONG"}));
    advance(1.5);  // held for well over twice the time
    EXPECT_EQ(bus.events(), (Events{"LONG"}));
    PointerInput::release("W/btn");
    EXPECT_EQ(bus.events(), (Events{"LONG", "CLICK_X="})) << "the release after a long tap is still a click";
    advance(2);
    EXPECT_EQ(bus.events().size(), 2u) << "nothing while released";
    PointerInput::press("W/btn");
    // The second press has to last its full second again: the release restored the countdown that
    // the first press had used up.
    advance(1.1);
    PointerInput::release("W/btn");
    EXPECT_EQ(bus.events(), (Events{"LONG", "CLICK_X=", "LONG", "CLICK_X="}));
}

TEST_F(GameButtonTest, LongTapTimesAndTheGuideList) {
    struct Case {
        const char* what;
        float seconds;
        bool supported;
        bool guidedElsewhere;
        double hold;
        size_t reports;
    } cases[] = {
        {"-1 switches long taps off", -1, true, false, 3, 0},
        {"0 reports on the first step", 0, true, false, 0.02, 1},
        {"not supported", 0.1f, false, false, 1, 0},
        {"released before the time", 0.5f, true, false, 0.4, 0},
        {"a guide list without it: never, the countdown restarts", 0.1f, true, true, 1, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        eng().reset();
        SetUp();
        auto b = button("btn", [&](GameButton& b) {
            b.isSupportLongTap = c.supported;
            b.long_tap_second = c.seconds;
            b.long_tap_event = "LONG";
        });
        auto other = button("other", {}, {-300, 0});
        open();
        // The target is set through a static function and limits other buttons too; the pressed
        // one is not on the list.
        if (c.guidedElsewhere) GameButton::setGuideButtonTarget(other.get());
        BusRecorder bus{"LONG"};
        PointerInput::press("W/btn");
        advance(c.hold);
        EXPECT_EQ(bus.events().size(), c.reports);
        if (c.guidedElsewhere) {
            // The field itself counts down while the button is held. Held for 1 s against a time
            // of 0.1 s, it would be used up if it ran on, so a value above 0 shows that it is
            // being restarted.
            EXPECT_GT(b->long_tap_second, 0);
        }
        PointerInput::release("W/btn");
        // In the 0.5 s case, holding for 0.4 s leaves about 0.1 in the field, and the release puts
        // exactly 0.5 back.
        EXPECT_EQ(b->long_tap_second, c.seconds) << "the countdown is reset on release";
    }
}

TEST_F(GameButtonTest, TheGuideListLimitsClicksToItsButtonsAndPassGuide) {
    auto guided = button("guided", [](GameButton& b) { b.game_event = "CLICK_G"; }, {-250, 0});
    button("free", [](GameButton& b) { b.game_event = "CLICK_F"; }, {0, 0});
    button("pass",
           [](GameButton& b) {
               b.game_event = "CLICK_P";
               b.passGuide = true;
           },
           {250, 0});
    open();
    BusRecorder bus{"CLICK_G", "CLICK_F", "CLICK_P"};
    GameButton::setGuideButtonTarget(guided.get());
    for (auto* p : {"W/guided", "W/free", "W/pass"}) PointerInput::click(p);
    EXPECT_EQ(bus.events(), (Events{"CLICK_G=", "CLICK_P="}));
    GameButton::clearGuideTargetButton();
    bus.clear();
    PointerInput::click("W/free");
    EXPECT_EQ(bus.events(), (Events{"CLICK_F="}));
}

TEST_F(GameButtonTest, APressScalesAndAnEarlyReleaseRestoresTheExactStartScale) {
    struct Case {
        const char* what;
        Vec3 start;
        bool reverse;
        bool touchScale;
        // 0.9 times the start when shrinking and 1.2 times when growing, on each axis: {2, 0.5, 1}
        // shrinks to {1.8, 0.45, 0.9}.
        Vec3 held;  // after the whole 0.2 s
    } cases[] = {
        {"shrinks", {1, 1, 1}, false, true, {0.9f, 0.9f, 0.9f}},
        {"grows", {1, 1, 1}, true, true, {1.2f, 1.2f, 1.2f}},
        {"from its own scale", {2, 0.5f, 1}, false, true, {1.8f, 0.45f, 0.9f}},
        {"no scale", {1, 1, 1}, false, false, {1, 1, 1}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        eng().reset();
        SetUp();
        auto b = button("btn", [&](GameButton& b) {
            b.isReverseScale = c.reverse;
            b.isTouchScale = c.touchScale;
            // Set before waking because start_scale is taken then, and a release returns to that
            // value.
            b.transform().localScale = c.start;
        });
        open();
        EXPECT_EQ(b->start_scale, c.start);
        Vec3& scale = b->transform().localScale;
        PointerInput::press("W/btn");
        advance(0.1);
        if (c.touchScale) {
            EXPECT_NE(scale, c.start) << "moving after 0.1 s";
        }
        PointerInput::release("W/btn");
        // Compared exactly, since the release brings back the start scale itself, whereas the end
        // of the tween is reached by arithmetic and gets a tolerance further down.
        EXPECT_EQ(scale, c.start);
        advance(0.3);
        EXPECT_EQ(scale, c.start) << "the stopped tween changes nothing more";
        PointerInput::press("W/btn");
        // 0.3 s is longer than the 0.2 s tween, so the end scale is reached and held.
        advance(0.3);
        EXPECT_NEAR(scale.x, c.held.x, 1e-5);
        EXPECT_NEAR(scale.y, c.held.y, 1e-5);
        EXPECT_NEAR(scale.z, c.held.z, 1e-5);
        PointerInput::release("W/btn");
        EXPECT_EQ(scale, c.start);
    }
}

TEST_F(GameButtonTest, ARadioGroupSelectsTheClickedItemOnly) {
    std::vector<std::shared_ptr<GameButton>> items;
    for (int i = 1; i <= 3; ++i)
        items.push_back(button("tab" + std::to_string(i),
                               [i](GameButton& b) {
                                   // The items share one event and differ in the param. Item 1
                                   // alone starts out selected, and they stand in a row at x =
                                   // -100, 100 and 300.
                                   b.isItemsButton = true;
                                   b.game_event = "CLICK_TAB";
                                   b.game_event_param = std::to_string(i);
                                   b._isSelect = i == 1;
                                   withStateImages(b);
                               },
                               {-300.f + 200.f * i, -200}));
    // An item without state images follows no clicks.
    auto plain = button("plain",
                        [](GameButton& b) {
                            b.isItemsButton = true;
                            b.game_event = "CLICK_TAB";
                            b.game_event_param = "4";
                            // Starts selected with param 4, which no click here sends; an item
                            // with state images would have lost its selection when tab2 was
                            // clicked.
                            b._isSelect = true;
                        },
                        {0, 200});
    BusRecorder screen{"CLICK_TAB"};
    open();
    EXPECT_TRUE(showsSelected(*items[0]));
    EXPECT_FALSE(showsSelected(*items[1]));

    PointerInput::click("W/tab2");
    EXPECT_FALSE(showsSelected(*items[0]));
    EXPECT_TRUE(showsSelected(*items[1]));
    EXPECT_FALSE(showsSelected(*items[2]));
    EXPECT_FALSE(items[0]->_isSelect);
    EXPECT_TRUE(items[1]->_isSelect);
    EXPECT_TRUE(plain->_isSelect);
    EXPECT_EQ(screen.events(), (Events{"CLICK_TAB=2"}));

    // Compared as a difference, because the recorder listens on this name as well as the items.
    // Destroying one item has to take off its one listener.
    size_t before = BaseGEManager::instance().listenerCount("CLICK_TAB");
    GameObject::destroy(items[2]->gameObject());
    // The destroy is carried out at the end of the frame, so a short step has to pass before the
    // listeners are counted.
    advance(0.02);
    EXPECT_EQ(BaseGEManager::instance().listenerCount("CLICK_TAB"), before - 1);
    PointerInput::click("W/tab1");
    EXPECT_TRUE(showsSelected(*items[0]));
    EXPECT_FALSE(showsSelected(*items[1]));
}

TEST_F(GameButtonTest, DownToSelectShowsSelectedOnlyWhilePressed) {
    auto b = button("btn", [](GameButton& b) {
        b.isDownToSelect = true;
        withStateImages(b);
    });
    open();
    EXPECT_FALSE(showsSelected(*b));
    PointerInput::press("W/btn");
    EXPECT_TRUE(showsSelected(*b));
    advance(0.5);
    EXPECT_TRUE(showsSelected(*b));
    // Released off the button, so that the return to unselected cannot be due to a click. The
    // press changes the images and leaves _isSelect false.
    PointerInput::release("W/elsewhere");
    EXPECT_FALSE(showsSelected(*b));
    EXPECT_FALSE(b->_isSelect);
}

TEST_F(GameButtonTest, GreyAndEffectReachTheirObjects) {
    auto b = button("btn", [](GameButton& b) {
        GameObject* fx = UiScene::node(b.gameObject(), "fx");
        fx->setActive(false);
        b.effect = fx->weak_from_this();
    });
    GameObject* label = UiScene::image(b->gameObject(), "label", {}, {10, 10});
    open();
    b->setGray();
    // Checked first, as two null materials would also pass as equal in the next line. Grey puts
    // one material on both the button and its child image.
    ASSERT_NE(b->gameObject()->getComponent<Image>()->material(), nullptr);
    EXPECT_EQ(label->getComponent<Image>()->material(), b->gameObject()->getComponent<Image>()->material());
    b->unGray();
    EXPECT_EQ(label->getComponent<Image>()->material(), nullptr);
    b->showEffect();
    EXPECT_TRUE(b->effect->activeSelf());
    b->hideEffect();
    EXPECT_FALSE(b->effect->activeSelf());
}

TEST_F(GameButtonTest, APressPlaysClickOrTheButtonsOwnSound) {
    auto audio = GameObject::create("AudioManager");
    GameObject::create("audio_obj", audio.get());
    auto manager = audio->addComponent<AudioManager>();
    button("plain", {}, {-200, 0});
    button("reel", [](GameButton& b) { b.audio_name = "spin_run"; }, {200, 0});
    button("mute", [](GameButton& b) { b.audio_name = "no_such_sound"; }, {0, -200});
    open();
    // audioObj grows by one for each sound played here, so its last entry is the newest. "-" marks
    // an entry without a source or clip.
    auto clipOfLast = [&] {
        auto src = manager->audioObj.back()->getComponent<engine::AudioSource>();
        return src && src->clip() ? src->clip()->name() : std::string("-");
    };
    PointerInput::press("W/plain");
    ASSERT_EQ(manager->audioObj.size(), 1u) << "played on the press, before any release";
    EXPECT_EQ(clipOfLast(), "click");
    PointerInput::release("W/elsewhere");
    PointerInput::click("W/reel");
    ASSERT_EQ(manager->audioObj.size(), 2u);
    EXPECT_EQ(clipOfLast(), "spin_run");
    PointerInput::click("W/mute");
    EXPECT_EQ(manager->audioObj.size(), 2u) << "a sound without an asset plays nothing";
    EXPECT_FALSE(log.containsError("audio error"));
}

TEST_F(GameButtonTest, WithoutAnAudioManagerThePressIsLoggedAndGoesOn) {
    // The premise of the test: Instance is static, and a manager left there by another test would
    // play the sounds and hide the logging.
    ASSERT_EQ(AudioManager::Instance, nullptr);
    button("plain", [](GameButton& b) { b.game_event = "CLICK_A"; }, {-200, 0});
    button("named",
           [](GameButton& b) {
               b.game_event = "CLICK_B";
               b.audio_name = "spin_run";
           },
           {200, 0});
    open();
    BusRecorder bus{"CLICK_A", "CLICK_B"};
    PointerInput::click("W/plain");
    PointerInput::click("W/named");
    EXPECT_EQ(bus.events(), (Events{"CLICK_A=", "CLICK_B="}));
    // One error for each of the two presses, for the default sound as well as the named one; both
    // clicks were raised all the same.
    EXPECT_EQ(log.count("audio error"), 2u);
}
