// One reel column on its own: the shuffled strip, where a result's entries land, the motion
// of a step, a second start, a short result list and the dim copies of a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BusRecorder.h"
#include "EngineFixture.h"
#include "ReelSymbols.h"
#include "UiScene.h"
#include "engine/window/View.h"
#include "screens/Component_SlotCols.h"

namespace {

using Events = std::vector<std::string>;

// Puts columns under one parent and reads their state directly. Tests drive a column by hand:
// updateRun() takes one step of the motion, then advance() moves the engine's time on, so a test
// can look at the column between two steps.
class SlotColsTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        parent = UiScene::node(UiScene::canvas("Reels"), "Content", {}, {600, 456});
    }
    std::shared_ptr<Component_SlotCols> column() {
        auto col = engine::View::create<Component_SlotCols>(parent);
        // A non-fatal check, because the fatal ASSERT macros cannot be used in a function that
        // returns a value. A failed creation is returned as null, so a caller has to check the
        // result before using it.
        EXPECT_TRUE(col) << log.all();
        if (col) col->init(parent);
        return col;
    }
    std::vector<std::string> symbols(const Component_SlotCols& col) {
        std::vector<std::string> out;
        // Index 0 is the lowest item of a resting strip, so the first three names are the ones a
        // result sets.
        for (const auto& item : col.items) out.push_back(symbolOf(item.get()));
        return out;
    }
    float height(const Component_SlotCols& col, size_t i) {
        return col.items[i]->transform().anchoredPosition.y;
    }
    float baseHeight(const Component_SlotCols& col) { return col.baseItem->transform().anchoredPosition.y; }
    // A dimmed item has its own Image component switched off while all three dim copies show.
    // sharp() asks for the exact opposite of every part, so an item caught half way between the
    // two looks counts as neither.
    static bool dimmed(const engine::ui::Image* item) {
        engine::GameObject* o = item->gameObject();
        return !item->enabled() && o->find("dim_image1")->activeSelf() &&
               o->find("dim_image2")->activeSelf() && o->find("dim_image3")->activeSelf();
    }
    static bool sharp(const engine::ui::Image* item) {
        engine::GameObject* o = item->gameObject();
        return item->enabled() && !o->find("dim_image1")->activeSelf() &&
               !o->find("dim_image2")->activeSelf() && !o->find("dim_image3")->activeSelf();
    }
    // Runs the column to rest, one fixed step at a time as the main window drives it.
    void runToRest(Component_SlotCols& col, double bound = 3) {
        // The bound is in seconds and only keeps a column that never finishes from hanging the
        // test. Reaching it reports nothing, so callers check isRunFinish afterwards.
        for (double t = 0; t < bound && !col.isRunFinish; t += engine::Engine::kFixedStep) {
            col.updateRun();
            advance(engine::Engine::kFixedStep);
        }
    }

    // Not owned here. Every column() call adds another column below this same node.
    engine::GameObject* parent = nullptr;
};

}  // namespace

TEST_F(SlotColsTest, TheStripHoldsEachSymbolOnceStackedAboveTheHiddenTemplate) {
    auto col = column();
    ASSERT_TRUE(col);
    ASSERT_EQ(col->items.size(), 6u);
    EXPECT_FALSE(col->baseItem->gameObject()->activeSelf());
    EXPECT_EQ(symbols(*col), col->itemNames);
    // The set drops duplicates, so six items whose names form this set of six must hold each
    // symbol exactly once. The order is left open because the strip is shuffled.
    const std::set<std::string> names(col->itemNames.begin(), col->itemNames.end());
    EXPECT_EQ(names, (std::set<std::string>{"item1", "item2", "item3", "item4", "item5", "item6"}));
    for (size_t i = 0; i < col->items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(col->items[i]->gameObject()->activeSelf());
        EXPECT_TRUE(sharp(col->items[i].get()));
        // Items stand 152 apart with item 0 level with the template, so item 5 rests 760 above it.
        EXPECT_FLOAT_EQ(height(*col, i), baseHeight(*col) + 152.f * float(i));
        EXPECT_EQ(
            symbolOf(
                col->items[i]->gameObject()->find("dim_image2")->getComponent<engine::ui::Image>().get()),
            col->itemNames[i]);
    }
}

TEST_F(SlotColsTest, EachColumnShowsItsEntriesOfTheResultOnItsThreeLowestItems) {
    const std::vector<int32_t> result{1, 2, 3, 4, 5, 6, 1, 2, 3};
    // The result is read row by row, three entries to a row, so column c takes indexes c-1, c+2
    // and c+5. Column 2 reads indexes 1, 4 and 7, which hold 2, 5 and 2.
    const std::vector<std::vector<std::string>> expected = {
        {"item1", "item4", "item1"}, {"item2", "item5", "item2"}, {"item3", "item6", "item3"}};
    for (int c = 1; c <= 3; ++c) {
        SCOPED_TRACE(c);
        auto col = column();
        ASSERT_TRUE(col);
        const std::vector<std::string> before = symbols(*col);
        col->justShowResult(c, result);
        const std::vector<std::string> after = symbols(*col);
        EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + 3), expected[c - 1]);
        // The upper three items must keep their shuffled symbols, hence the copy taken before the
        // call.
        EXPECT_EQ(std::vector<std::string>(after.begin() + 3, after.end()),
                  std::vector<std::string>(before.begin() + 3, before.end()));
        engine::GameObject* item0 = col->items[0]->gameObject();
        EXPECT_EQ(symbolOf(item0->find("dim_image3")->getComponent<engine::ui::Image>().get()),
                  expected[c - 1][0]);
        EXPECT_TRUE(col->isRunFinish) << "showing at once changes no state";
        EXPECT_FALSE(col->isRuning);
    }
}

TEST_F(SlotColsTest, AStepMovesEachItemDownUnlessItIsOneHundredFiftyBelowTheTemplate) {
    auto col = column();
    ASSERT_TRUE(col);
    const float y0 = baseHeight(*col);
    // The running state is set by hand instead of through startRun(), with far more time left than
    // two steps use, so only the scrolling is under test.
    col->isRuning = true;
    col->isRunFinish = false;
    col->_runTime = 10;
    // Items 0 and 1 stand on either side of the threshold. Item 0, exactly 150 below the template,
    // jumps up by 912, which is six items of 152. Item 1, one unit short of it, takes the normal
    // step of 50 down to -199 and jumps only on the next step, to 713 above the template.
    col->items[0]->transform().anchoredPosition.y = y0 - 150;
    col->items[1]->transform().anchoredPosition.y = y0 - 149;
    col->updateRun();
    EXPECT_FLOAT_EQ(height(*col, 0), y0 - 150 + 912) << "at the threshold it jumps to the top";
    EXPECT_FLOAT_EQ(height(*col, 1), y0 - 199);
    EXPECT_FLOAT_EQ(height(*col, 2), y0 + 304 - 50);
    col->updateRun();
    EXPECT_FLOAT_EQ(height(*col, 1), y0 - 199 + 912);
    EXPECT_FLOAT_EQ(height(*col, 0), y0 - 150 + 912 - 50);
}

TEST_F(SlotColsTest, ARunDimsTheStripRestoresItBeforeTheStopAndRestsOnTheLastListGiven) {
    auto col = column();
    ASSERT_TRUE(col);
    BusRecorder bus{"SHOW_SLOT_RESULT_FINISH"};
    col->startRun(0.9f, 3, {1, 1, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_FALSE(col->isRunFinish);
    EXPECT_TRUE(col->isRuning);
    for (const auto& item : col->items) EXPECT_TRUE(dimmed(item.get()));

    // A second start while running keeps the run's time but takes the newer list.
    for (int i = 0; i < 10; ++i) {
        col->updateRun();
        advance(0.02);
    }
    const float left = col->_runTime;
    // Neither the 5 seconds nor a restart may take effect, but this list has to replace the
    // all-ones list in the final display.
    col->startRun(5.f, 3, {2, 3, 4, 5, 6, 2, 3, 4, 5});
    EXPECT_FLOAT_EQ(col->_runTime, left);

    // The sharp symbols are back 0.25 s before the scrolling time is used up.
    while (col->_runTime > 0.32f) {
        col->updateRun();
        advance(0.02);
    }
    for (const auto& item : col->items) EXPECT_TRUE(dimmed(item.get()));
    // Five steps of 0.02 s lead from at most 0.32 s to below the 0.25 s mark and still leave
    // scrolling time, so the items must be sharp while isRuning holds.
    for (int i = 0; i < 5; ++i) {
        col->updateRun();
        advance(0.02);
    }
    EXPECT_TRUE(col->isRuning);
    for (const auto& item : col->items) EXPECT_TRUE(sharp(item.get()));

    runToRest(*col);
    EXPECT_TRUE(col->isRunFinish);
    EXPECT_FALSE(col->isRuning);
    // Column 3 reads indexes 2, 5 and 8 of the second list: 4, 2 and 5. The first list would have
    // given item1 three times.
    const std::vector<std::string> shown = symbols(*col);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 3),
              (std::vector<std::string>{"item4", "item2", "item5"}));
    for (size_t i = 0; i < col->items.size(); ++i)
        EXPECT_FLOAT_EQ(height(*col, i), baseHeight(*col) + 152.f * i);
    EXPECT_EQ(bus.events(), (Events{"SHOW_SLOT_RESULT_FINISH"}));
}

TEST_F(SlotColsTest, AStartDuringTheBounceOnlyReplacesTheListAndTheColumnNumber) {
    auto col = column();
    ASSERT_TRUE(col);
    BusRecorder bus{"SHOW_SLOT_RESULT_FINISH"};
    col->startRun(0.1f, 3, {1, 1, 1, 1, 1, 1, 1, 1, 1});
    // Scrolling ends before the run does: isRuning drops first, and isRunFinish follows only after
    // the bounce. The loop stops in that gap.
    while (col->isRuning) {
        col->updateRun();
        advance(0.02);
    }
    ASSERT_FALSE(col->isRunFinish) << "bouncing";
    col->startRun(0.9f, 2, {2, 2, 2, 2, 2, 2, 2, 2, 2});
    EXPECT_FALSE(col->isRuning) << "no new run";
    EXPECT_EQ(col->col_id, 2);
    EXPECT_EQ(symbolOf(col->items[0].get()), "item1") << "the bounce holds its sprites";
    runToRest(*col);
    EXPECT_TRUE(col->isRunFinish);
    // The run began as column 3, which would raise the event. The number is read when the run
    // finishes, so the later start as column 2 silences it.
    EXPECT_TRUE(bus.events().empty()) << "column 2 raises no finish";
}

TEST_F(SlotColsTest, AShortResultListStillBringsEveryColumnToRestAndTheThirdFinishes) {
    BusRecorder bus{"SHOW_SLOT_RESULT_FINISH"};
    std::vector<std::shared_ptr<Component_SlotCols>> cols;
    for (int c = 1; c <= 3; ++c) cols.push_back(column());
    // The strips are shuffled, so an item that gets no entry can only be checked against what it
    // showed before.
    std::vector<std::vector<std::string>> before;
    for (auto& col : cols) before.push_back(symbols(*col));
    const std::vector<int32_t> shortList{4, 5, 6, 2};
    // The columns scroll for 0.5, 0.6 and 0.7 seconds. The 100 steps below cover 2 seconds, enough
    // for the last one to scroll and bounce.
    for (int c = 1; c <= 3; ++c) cols[c - 1]->startRun(0.4f + 0.1f * float(c), c, shortList);
    for (int step = 0; step < 100; ++step) {
        for (auto& col : cols) col->updateRun();
        advance(0.02);
    }
    for (int c = 1; c <= 3; ++c) {
        SCOPED_TRACE(c);
        EXPECT_TRUE(cols[c - 1]->isRunFinish);
        EXPECT_FALSE(cols[c - 1]->isRuning);
        for (size_t i = 0; i < 6; ++i)
            EXPECT_FLOAT_EQ(height(*cols[c - 1], i), baseHeight(*cols[c - 1]) + 152.f * i);
    }
    // Column 1 has entries 0 and 3; columns 2 and 3 only entries 1 and 2. The rest keep theirs.
    EXPECT_EQ(symbols(*cols[0])[0], "item4");
    // Index 3 of the short list holds 2. The third item would need index 6, which lies past the
    // end, so it keeps its symbol.
    EXPECT_EQ(symbols(*cols[0])[1], "item2");
    EXPECT_EQ(symbols(*cols[0])[2], before[0][2]);
    EXPECT_EQ(symbols(*cols[1])[0], "item5");
    EXPECT_EQ(symbols(*cols[1])[1], before[1][1]);
    EXPECT_EQ(symbols(*cols[2])[0], "item6");
    EXPECT_EQ(symbols(*cols[2])[1], before[2][1]);
    // One event for three finished columns: columns 1 and 2 come to rest without raising it.
    EXPECT_EQ(bus.events(), (Events{"SHOW_SLOT_RESULT_FINISH"}));
}
