/*
 * Checks the layout arithmetic for scroll lists: the size given to the content, the places of the
 * cells and, for some lists, their movement into place. The fixture builds a viewport of 400 by
 * 600 with a content inside it, and the tests hang cells below that content and pass them as raw
 * pointers. Cell places in the grids are measured from the content's centre, so they change with
 * its height. Where cells move in, time has to be advanced before their final places can be read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "engine/Math.h"
#include "framework/CalcScroll.h"

using engine::GameObject;
using engine::Vec2;

class CalcScrollTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        viewport = GameObject::create("viewport");
        viewport->transform().sizeDelta = {400, 600};
        viewport->transform().pivot = {0.5f, 1};
        content = GameObject::create("content", viewport.get());
        // Anchored at the top of the viewport, pivot on its top edge, as scroll contents are.
        content->transform().anchorMin = {0, 1};
        // The anchors differ only in x, so the width is the viewport's 400 plus a sizeDelta of 0,
        // while the height is the sizeDelta's 100 alone.
        content->transform().anchorMax = {1, 1};
        content->transform().pivot = {0.5f, 1};
        content->transform().sizeDelta = {0, 100};
        // Away from the start on both axes, so a test can see that y is reset and x is left alone.
        content->transform().anchoredPosition = {5, -250};
    }
    CalcScroll::Rows cells(int n, Vec2 size) {
        CalcScroll::Rows out;
        for (int i = 0; i < n; ++i) {
            // The handle lasts for one round only; the cell lives on as a child of the content,
            // and the list keeps just a raw pointer to it.
            auto c = GameObject::create("cell" + std::to_string(i), content.get());
            c->transform().sizeDelta = size;
            out.push_back(c.get());
        }
        return out;
    }
    static std::vector<Vec2> places(const CalcScroll::Rows& rows) {
        std::vector<Vec2> out;
        for (auto* r : rows) out.push_back(r->transform().anchoredPosition);
        return out;
    }

    GameObject::Ptr viewport;
    GameObject::Ptr content;
};

TEST_F(CalcScrollTest, TheRankingListIsOneColumnCentredWithRowsDroppingInOneAfterAnother) {
    auto rows = cells(5, {300, 100});
    // Five rows of 100 with four gaps of 10 make 540. The first row's centre lies at 540 / 2 − 50
    // = 220, and each further one 110 lower.
    CalcScroll::updateScaleContextRowsAndCols({300, 100}, 1, 0, 10, rows, content.get(), 0, 0, true);
    EXPECT_FLOAT_EQ(content->rectHeight(), 540);
    EXPECT_FLOAT_EQ(content->rectWidth(), 400);  // its width is kept
    const std::vector<Vec2> expected{{0, 220}, {0, 110}, {0, 0}, {0, -110}, {0, -220}};
    EXPECT_EQ(places(rows), expected);
    // Back to its start: its top on the viewport's top, its x kept.
    EXPECT_FLOAT_EQ(content->transform().anchoredPosition.y, 0);
    EXPECT_FLOAT_EQ(content->transform().anchoredPosition.x, 5);
    EXPECT_FLOAT_EQ(content->rect().y + content->rectHeight(), viewport->rectHeight());

    // Each row drops from 500 below and reaches its place after 0.1 × its row number.
    advance(0.02);
    // Row 0 ends at 220, so being below 0 after 0.02 s shows that it started well under its place.
    EXPECT_LT(rows[0]->transform().anchoredPosition.y, 0.f);
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        // The first pass ends at 0.12 s: row 0 was due at 0.1 and has landed, while row 1 is due
        // at 0.2 and must still be on its way. The extra 0.02 s keeps every check clear of the
        // moment of landing.
        advance(0.1);
        EXPECT_NEAR(rows[size_t(row)]->transform().anchoredPosition.y, expected[size_t(row)].y, 0.5);
        if (row + 1 < 5) {
            EXPECT_LT(rows[size_t(row) + 1]->transform().anchoredPosition.y, expected[size_t(row) + 1].y - 1);
        }
    }
}

TEST_F(CalcScrollTest, GridsOfTwoColumnsAndTheExtraGaps) {
    struct Case {
        float first, bottom;
        float height;
        std::vector<Vec2> places;
    };
    // Five cells in two columns need three rows: 3 × 50 + 2 × 20 = 190. Two cells and a gap are
    // 210 wide, which puts the centres at −55 and 55. The first row lies at 190 / 2 − 25 = 70, and
    // the rows are 70 apart. The extra gaps of 30 and 10 raise the height to 230 and put every row
    // 20 lower.
    const Case cases[] = {
        {0, 0, 190, {{-55, 70}, {55, 70}, {-55, 0}, {55, 0}, {-55, -70}}},
        {30, 10, 230, {{-55, 50}, {55, 50}, {-55, -20}, {55, -20}, {-55, -90}}},
    };
    auto rows = cells(5, {100, 50});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        CalcScroll::updateScaleContextRowsAndCols({100, 50}, 2, 10, 20, rows, content.get(), c.first,
                                                  c.bottom, false);
        EXPECT_FLOAT_EQ(content->rectHeight(), c.height);
        EXPECT_EQ(places(rows), c.places);
    }
    // The keyed form takes the cells in their order, without extra gaps.
    CalcScroll::KeyedRows keyed{{"b", rows[1]}, {"a", rows[0]}};
    // "b" comes first in the list and so gets the left place: the order of the entries counts, not
    // that of the keys. Both cells fit in one row, hence the height of 50.
    CalcScroll::updateScaleContextRowsAndCols({100, 50}, 2, 10, 20, keyed, content.get(), false);
    EXPECT_EQ(rows[1]->transform().anchoredPosition, (Vec2{-55, 0}));
    EXPECT_EQ(rows[0]->transform().anchoredPosition, (Vec2{55, 0}));
    EXPECT_FLOAT_EQ(content->rectHeight(), 50);

    // The one-gap variant: no bottom gap, the first gap moves rows down, the content stays.
    content->transform().anchoredPosition = {0, -40};
    CalcScroll::updateScrollContext({100, 50}, 2, 10, rows, content.get(), 20, false, 0.1f);
    // The single gap of 10 serves both directions: 3 × 50 + 2 × 10 = 170, plus the first gap of
    // 20.
    EXPECT_FLOAT_EQ(content->rectHeight(), 170 + 20);
    EXPECT_EQ(places(rows), (std::vector<Vec2>{{-55, 40}, {55, 40}, {-55, -20}, {55, -20}, {-55, -80}}));
    EXPECT_FLOAT_EQ(content->transform().anchoredPosition.y, -40);
}

TEST_F(CalcScrollTest, NoCellsZeroColumnsAndTheSizeFormulas) {
    CalcScroll::Rows none;
    CalcScroll::updateScaleContextRowsAndCols({100, 50}, 2, 10, 20, none, content.get(), 30, 5, true);
    EXPECT_FLOAT_EQ(content->rectHeight(), 30 + 5 - 20);  // H = -gh with no row

    // Zero columns: nothing changes, and it says so.
    auto rows = cells(3, {100, 50});
    // Remembered after the call without cells, so the two refused calls below are compared with
    // the height it left.
    const float height = content->rectHeight();
    CalcScroll::updateScaleContextRowsAndCols({100, 50}, 0, 10, 20, rows, content.get(), 0, 0, true);
    // A negative number of columns is refused in the same way as zero.
    CalcScroll::updateScrollContext({100, 50}, -1, 10, rows, content.get(), 0, true, 0.1f);
    EXPECT_FLOAT_EQ(content->rectHeight(), height);
    EXPECT_EQ(places(rows), (std::vector<Vec2>{{0, 0}, {0, 0}, {0, 0}}));
    EXPECT_TRUE(log.containsError("CalcScroll.updateScaleContextRowsAndCols: 0 columns"));
    EXPECT_EQ(CalcScroll::getContextSize(5, 10, 10, 2, 0), (Vec2{0, 0}));

    // One row: cells side by side around the content's centre; no cells give a width of 0.
    CalcScroll::updateScrollContextHorizontal({100, 50}, 10, rows, content.get());
    // Three cells of 100 with two gaps of 10 make 320; the centres are 110 apart, with the middle
    // one at 0.
    EXPECT_FLOAT_EQ(content->rectWidth(), 320);
    EXPECT_FLOAT_EQ(content->rectHeight(), 50);
    EXPECT_EQ(places(rows), (std::vector<Vec2>{{-110, 0}, {0, 0}, {110, 0}}));
    CalcScroll::updateScrollContextHorizontal({100, 50}, 10, none, content.get());
    EXPECT_FLOAT_EQ(content->rectWidth(), 0);

    struct Size {
        Vec2 got, expected;
    };
    // Seven cells in three columns take three rows, so both sides are 3 × 10 + 2 × 2 = 34. Six
    // cells of 10 by 20 give 3 × 10 + 2 × 4 = 38 by 2 × 20 + 1 = 41. A single cell still gets the
    // full width of three columns. For the first getPos, x is 3 + (10 + 5) = 18 and y is 100 − 2 ×
    // (20 + 5) = 50.
    const Size sizes[] = {
        {CalcScroll::getContextSize(7, 10, 10, 2, 3), {34, 34}},
        {CalcScroll::getContextSize(7, 99, 10, 10, 2, 3), {34, 34}},  // the second count is not used
        {CalcScroll::getContextSize(6, 10.f, 20.f, 4.f, 1.f, 3), {38, 41}},
        {CalcScroll::getContextSize(1, 10, 10, 2, 3), {34, 10}},
        {CalcScroll::getPos(2, 1, 10, 20, 5, 3, 100), {18, 50}},
        {CalcScroll::getPos(2, 1, 10, 20, 4, 6, 3, 100), {17, 48}},
        {CalcScroll::getPosFromLastverticality(2, 1, 30, 40, 4, 6, 3, 100), {37, 48}},
    };
    for (const Size& s : sizes) EXPECT_EQ(s.got, s.expected);
}

TEST_F(CalcScrollTest, RowsOfTheirOwnHeightsStackDownFromTheTop) {
    CalcScroll::Rows rows;
    for (float h : {40.f, 60.f, 20.f}) {
        auto r = GameObject::create("row", content.get());
        r->transform().sizeDelta = {200, h};
        rows.push_back(r.get());
    }
    // The call returns a zero vector here; the size goes straight to the content. Its height
    // counts a gap after every row, the last included, hence 30 for three rows.
    EXPECT_EQ(CalcScroll::getContentSize_irregular(rows, 10, content.get(), 3), (Vec2{0, 0}));
    EXPECT_FLOAT_EQ(content->rectHeight(), 40 + 60 + 20 + 30);
    advance(0.2);
    // Read only after 0.2 s, when the rows are in place. Each centre lies half a row below the
    // row's top: 20, then 40 + 10 + 30 = 80, then 110 + 10 + 10 = 130. The x of 100 is half the
    // row's width of 200.
    EXPECT_EQ(places(rows), (std::vector<Vec2>{{100, -20}, {100, -80}, {100, -130}}));
}
