// The spin-reconversion offer and the ad-reward window against the stand-in, through their
// templates and the pointer routing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BusRecorder.h"
#include "DeadEndpoint.h"
#include "ScreenFixture.h"
#include "engine/http/HttpTransport.h"
#include "models/UserSlotModel.h"
#include "screens/ReconvertSpinView.h"
#include "screens/SlotAdRewardView.h"

namespace {

constexpr WinEnum kReconvert = WinEnum::Game_Reconvert_spin_View;
constexpr WinEnum kAdReward = WinEnum::GAME_AD_REWARD_VIEW;

// Starts each test with the ad data loaded and a player logged in. A fatal failure in SetUp()
// keeps the test body from running.
class SpinRewardScreen : public ScreenFixture {
  protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        ASSERT_TRUE(
            exchange([](auto cb) { UserModel::getInstance().API_ADData(engine::Owner::none(), cb); }));
        ASSERT_TRUE(login());
    }
    // Three 20-minute steps of 6 spins have passed since the regeneration began, on both
    // sides, with the player below the cap.
    void regenerateEighteenSpins() {
        // 3700 seconds ago: three whole steps of 1200 give 3 * 6 = 18 spins. The spare 100 seconds
        // keep the count clear of the step's edge, and the fourth step is still 1100 seconds away.
        const int64_t began = serverNow - 3 * 1200 - 100;
        standin->withState([&](standin::GameState& state) {
            standin::Player* p = state.findPlayer(1);
            // A fatal check inside the lambda leaves only the lambda, so the lines after
            // withState() still run.
            ASSERT_TRUE(p);
            p->slot["user_spins"] = 40;
            p->slot["convert_time"] = began;
        });
        // The client's copy is written directly, since no reply has brought it the edited row.
        // Both sides must agree, as the client works out the 18 itself while the server credits
        // its own count.
        UserSlotModel::getInstance().data.user_spins = 40;
        UserSlotModel::getInstance().data.convert_time = began;
        ASSERT_EQ(UserSlotModel::getInstance().hasConvertSpins(), 18);
    }
    bool reconvertShown() { return shown(kReconvert); }
};

}  // namespace

TEST_F(SpinRewardScreen, TheOfferShowsTheSpinsToReconvertAndTheWatchButtonCreditsThem) {
    regenerateEighteenSpins();
    auto offer = open<ReconvertSpinView>(kReconvert);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->spin_val->text(), "18");
    const std::string sentence = offer->descText->text();
    // The number must have replaced the placeholder in the sentence, so both the value and the
    // leftover marker are checked.
    EXPECT_NE(sentence.find("18"), std::string::npos) << sentence;
    EXPECT_EQ(sentence.find("{val}"), std::string::npos) << sentence;

    BusRecorder heard({"UPDATE_USER_INFO"});
    // Pressed through WindowInput, which runs no frame, so the request is still pending when the
    // next line counts it.
    ASSERT_TRUE(WindowInput::click(kReconvert, "bg/btn_watch"));
    EXPECT_EQ(engine::HttpTransport::instance().pending(), 1u) << "sent at once, no ad first";
    ASSERT_TRUE(finish());
    EXPECT_EQ(heard.events(), std::vector<std::string>{"UPDATE_USER_INFO"});
    // 40 spins held plus the 18 regenerated.
    EXPECT_EQ(UserSlotModel::getInstance().data.user_spins, 58) << "the server's count";
    advance(0.3);  // the close animation
    EXPECT_FALSE(reconvertShown());
    // The test's own pointer keeps the view object readable after its window has closed, so
    // alive() can be asked here.
    EXPECT_FALSE(offer->alive());
}

TEST_F(SpinRewardScreen, AFailedReconversionKeepsTheOfferOpen) {
    regenerateEighteenSpins();
    auto offer = open<ReconvertSpinView>(kReconvert);
    ASSERT_TRUE(offer);
    BusRecorder heard({"UPDATE_USER_INFO"});
    DeadEndpoint nothing(DeadEndpoint::Kind::Refusing);
    ModelHelper::getInstance().baseUrl = nothing.url();
    ASSERT_TRUE(click(kReconvert, "bg/btn_watch"));
    // finish() only tells that the exchange has ended. It succeeds for a refused connection too,
    // so the outcome is read from the window and the events.
    ASSERT_TRUE(finish());
    // As long as a close animation takes, so an offer that had wrongly begun to close would be
    // gone by the check.
    advance(0.3);
    EXPECT_TRUE(reconvertShown());
    EXPECT_TRUE(heard.events().empty());

    // The player tries again once the server answers.
    ModelHelper::getInstance().baseUrl = standin->baseUrl();
    ASSERT_TRUE(click(kReconvert, "bg/btn_watch"));
    ASSERT_TRUE(finish());
    advance(0.3);
    EXPECT_FALSE(reconvertShown());
    // Exactly one event over both attempts: the refused one raised none.
    EXPECT_EQ(heard.events().size(), 1u);
}

TEST_F(SpinRewardScreen, AReplyAfterTheOfferClosedTellsTheMainWindowAndClosesTheOfferThenUp) {
    regenerateEighteenSpins();
    ASSERT_TRUE(open<ReconvertSpinView>(kReconvert));
    BusRecorder heard({"UPDATE_USER_INFO"});
    // Closed before the reply can arrive (no frame between the presses), then offered again.
    ASSERT_TRUE(WindowInput::click(kReconvert, "bg/btn_watch"));
    ASSERT_TRUE(WindowInput::click(kReconvert, "bg/btn_close"));
    advance(0.3);
    ASSERT_FALSE(reconvertShown());
    auto again = open<ReconvertSpinView>(kReconvert);
    ASSERT_TRUE(again);

    // This delivers the reply to the first opening's request while the second opening is on
    // screen.
    ASSERT_TRUE(finish());
    EXPECT_EQ(heard.events(), std::vector<std::string>{"UPDATE_USER_INFO"}) << "the spins were credited";
    advance(0.3);
    EXPECT_FALSE(reconvertShown()) << "window 10001 is closed by id, whichever opening it is";
    EXPECT_FALSE(again->alive());
}

TEST_F(SpinRewardScreen, TheAdRewardWindowShowsThePanelAskedFor) {
    // One choice of panel: the parameter, the state of both panels before show() and the state
    // expected after it. "1" turns on the normal panel, "2" the gift panel, and any other text
    // changes neither.
    struct Case {
        const char* param;
        bool normalBefore, giftBefore;  // set on the panels before the choice
        bool normal, gift;
    };
    // Each panel is turned on before the choice that must leave it alone, so that a choice
    // which also hid the other panel is caught.
    for (const Case& c : {Case{"1", false, false, true, false}, Case{"1", false, true, true, true},
                          Case{"2", false, false, false, true}, Case{"2", true, false, true, true},
                          Case{"3", true, true, true, true}, Case{"3", false, false, false, false},
                          Case{"gift", true, false, true, false}, Case{"", false, true, false, true}}) {
        SCOPED_TRACE(std::string(c.param) + (c.normalBefore ? " normal on" : "") +
                     (c.giftBefore ? " gift on" : ""));
        auto reward = open<SlotAdRewardView>(kAdReward);
        ASSERT_TRUE(reward);
        // Each case opens the window anew, so panels left on by the case before must not carry
        // over.
        EXPECT_FALSE(reward->adtype_normal->activeSelf()) << "the template starts with neither";
        EXPECT_FALSE(reward->adtype_gift->activeSelf());
        reward->adtype_normal->setActive(c.normalBefore);
        reward->adtype_gift->setActive(c.giftBefore);
        reward->show(c.param);
        EXPECT_EQ(reward->adtype_normal->activeSelf(), c.normal);
        EXPECT_EQ(reward->adtype_gift->activeSelf(), c.gift);
    }

    // The gift panel's buttons: watching does nothing, closing closes.
    auto reward = window<SlotAdRewardView>(kAdReward);
    ASSERT_TRUE(reward);
    reward->show("2");
    // Taken before both clicks, so the last check covers the watch button and the close button
    // together.
    const size_t before = apiRequestsSeen();
    ASSERT_TRUE(click(kAdReward, "adtype_gift/btn_watch"));
    EXPECT_EQ(engine::HttpTransport::instance().pending(), 0u);
    EXPECT_TRUE(shown(kAdReward));
    ASSERT_TRUE(click(kAdReward, "adtype_gift/btn_close"));
    advance(0.3);
    EXPECT_FALSE(shown(kAdReward));
    EXPECT_EQ(apiRequestsSeen(), before);
}

TEST_F(SpinRewardScreen, WithBothOpenEitherCloseClosesBothAndEitherWatchReconverts) {
    regenerateEighteenSpins();
    ASSERT_TRUE(open<ReconvertSpinView>(kReconvert));
    auto reward = open<SlotAdRewardView>(kAdReward);
    ASSERT_TRUE(reward);
    reward->show("1");
    // Only the ad window's button is pressed, yet the offer has to close with it.
    ASSERT_TRUE(click(kAdReward, "adtype_normal/btn_close"));
    advance(0.3);
    EXPECT_FALSE(shown(kAdReward));
    EXPECT_FALSE(reconvertShown());

    // The first half sent no reconversion, so the 18 spins are still due for the second.
    ASSERT_TRUE(open<ReconvertSpinView>(kReconvert));
    reward = open<SlotAdRewardView>(kAdReward);
    ASSERT_TRUE(reward);
    reward->show("1");
    ASSERT_TRUE(click(kAdReward, "adtype_normal/btn_watch"));
    ASSERT_TRUE(finish());
    advance(0.3);
    EXPECT_FALSE(reconvertShown()) << "the reconversion ran";
    // Watching closes the offer through the reconversion's reply but leaves the ad window open.
    EXPECT_TRUE(shown(kAdReward));
    EXPECT_EQ(UserSlotModel::getInstance().data.user_spins, 58);
}
