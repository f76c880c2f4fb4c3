/*
 * Drives a counting text through simulated frames and checks what a player would see. The fixture
 * puts a Text and a NumberChangeComponent on the same object; a test sets a value, then run()
 * advances the time and returns the texts that appeared, in order. The text begins as "template",
 * which tells an untouched text from one the counter has written.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "UiScene.h"
#include "core/NumberChangeComponent.h"
#include "engine/ui/Text.h"

using engine::GameObject;
using engine::ui::Text;

class NumberChangeComponentTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* w = UiScene::canvas("w");
        GameObject* o = UiScene::node(w, "gold");
        text = o->addComponent<Text>();
        text->setText("template");
        counter = o->addComponent<NumberChangeComponent>();
    }
    // Every text shown over `seconds`, one sample per frame, repeats dropped.
    std::vector<std::string> run(double seconds) {
        std::vector<std::string> shown;
        // Adding 0.5 rounds to the nearest frame count, 25 for 0.5 s, so a quotient just under a
        // whole number loses no frame.
        for (int i = 0; i < int(seconds / 0.02 + 0.5); ++i) {
            advance(0.02);
            if (shown.empty() || shown.back() != text->text()) shown.push_back(text->text());
        }
        return shown;
    }
    static int64_t parse(std::string s) {
        // "12,345" becomes 12345. A text that starts with no number, such as "template", makes
        // stoll throw and so fails the test.
        std::erase(s, ',');
        return std::stoll(s);
    }
    std::shared_ptr<Text> text;
    std::shared_ptr<NumberChangeComponent> counter;
};

TEST_F(NumberChangeComponentTest, CountsUpFromZeroAndEndsOnTheExactValue) {
    counter->setValue(0);
    EXPECT_EQ(run(0.5), (std::vector<std::string>{"template"}))
        << "0 is the starting value: nothing to count";
    counter->setValue(12345);
    EXPECT_EQ(counter->Value(), 12345);
    auto shown = run(0.5);
    ASSERT_GE(shown.size(), 5u);
    EXPECT_EQ(shown.back(), "12,345");
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_LT(parse(shown[i - 1]), parse(shown[i])) << shown[i];
    // The count takes 0.33 s: nothing changes after it.
    EXPECT_EQ(run(0.3), (std::vector<std::string>{"12,345"}));
}

TEST_F(NumberChangeComponentTest, ANewValueMidCountStartsFromThePreviousTarget) {
    counter->setValue(100);
    run(0.1);
    counter->setValue(200);
    auto shown = run(0.5);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "200");
    // The second count starts at 100, not at the number on display after 0.1 s, so anything lower
    // could only come from the first count.
    for (auto& s : shown)
        EXPECT_GE(parse(s), 100) << "the first count changed the text after the second began";
}

TEST_F(NumberChangeComponentTest, TheSameValueTwiceChangesNothing) {
    counter->setValue(100);
    run(0.5);
    text->setText("changed elsewhere");
    counter->setValue(100);
    EXPECT_EQ(run(0.5), (std::vector<std::string>{"changed elsewhere"}));
}

TEST_F(NumberChangeComponentTest, LargeValuesAreGroupedAndEndExact) {
    struct Case {
        int64_t value;
        const char* shown;
    } cases[] = {
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {1234567, "1,234,567"},
        {16777217, "16,777,217"},  // first integer a float cannot hold
        {123456789012345, "123,456,789,012,345"},
        {-4500, "-4,500"},
    };
    for (auto& c : cases) {
        counter->setValue(c.value);
        // 0.4 s outlasts the count, so the last sample is the end value. Each case counts on from
        // the one before, the last one downwards.
        EXPECT_EQ(run(0.4).back(), c.shown) << c.value;
    }
}

TEST_F(NumberChangeComponentTest, FormatsAndTheInstantBranch) {
    EXPECT_EQ(NumberChangeComponent::formatNumber(1234, "N0"), "1,234");
    EXPECT_EQ(NumberChangeComponent::formatNumber(1234, "N2"), "1,234.00");
    EXPECT_EQ(NumberChangeComponent::formatNumber(1234, "D"), "1234");
    EXPECT_EQ(NumberChangeComponent::formatNumber(0, "N0"), "0");
    // No frame passes before the checks: with true the call itself writes the text, ungrouped and
    // between the two affixes.
    counter->UpdateText(5000, true, "x", "!", 0.33f);
    EXPECT_EQ(text->text(), "x5000!");
    EXPECT_EQ(counter->oldval, 5000);
    EXPECT_EQ(counter->newVal, 5000);
}

TEST_F(NumberChangeComponentTest, DestroyedMidCountTheTweenStopsQuietly) {
    counter->setValue(1000);
    run(0.1);
    GameObject::destroy(text->gameObject());
    // Runs past the moment the count would have ended. The fixture's shared pointers keep the
    // component object alive, so it can still be asked afterwards.
    run(0.5);
    EXPECT_TRUE(counter->destroyed());
}
