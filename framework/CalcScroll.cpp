/*
 * Computes content sizes and cell positions for scroll lists, then writes them to the objects'
 * transforms. The grid operations check the column count and the content object, derive the block
 * size from the row count, resize the content, and then place cells by index, optionally queuing a
 * drop tween. The overloads taking keyed cells drop the keys and forward to the list versions, so
 * the order of the pairs decides the places. The size and position formulas at the end touch no
 * objects and can be called on their own.
 */
#include "framework/CalcScroll.h"

#include "engine/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace {

// Callers run this before dividing an index by the column count, so a count of 0 never reaches
// those divisions. They also test it before the content pointer, so a bad count is logged even
// when the content is null.
bool hasColumns(int colCount, const char* operation) {
    if (colCount >= 1) return true;
    engine::log::error(std::string("CalcScroll.") + operation + ": " + std::to_string(colCount) +
                       " columns, nothing laid out");
    return false;
}

// The content's height (its width kept), whatever its anchors stretch over.
void setContentHeight(engine::GameObject& content, float height) {
    engine::Transform& t = content.transform();
    // The part of the height that comes from stretched anchors. With a rect height of 800 and a
    // sizeDelta.y of -200 the span is 1000, so a wanted height of 600 is stored as -400.
    const float span = content.rectHeight() - t.sizeDelta.y;
    t.sizeDelta.y = height - span;
}

void setContentSize(engine::GameObject& content, engine::Vec2 size) {
    engine::Transform& t = content.transform();
    // Both components are computed from the old sizeDelta before the assignment replaces it.
    t.sizeDelta = {size.x - (content.rectWidth() - t.sizeDelta.x),
                   size.y - (content.rectHeight() - t.sizeDelta.y)};
}

// From 500 below its place in 0.01 s, then up to it in `seconds`.
void dropIn(engine::GameObject* cell, float y, double seconds) {
    // The two moves run one after the other and change only y, so the caller must already have set
    // x. For y = -100 the cell goes to -600 and then rises back to -100.
    engine::tween::sequence(cell)
        .append(engine::tween::anchorPosY(cell, y - 500, 0.01))
        .append(engine::tween::anchorPosY(cell, y, seconds));
}

// Local position (x, 0, 0): the content's pivot on its parent's pivot. UI objects are placed
// by their anchored position, so that is where the anchored y is set.
void backToStart(engine::GameObject& content) {
    engine::Transform& t = content.transform();
    t.localPosition = {t.localPosition.x, 0, 0};
    float parentHeight = content.parent() ? content.parent()->rectHeight() : 0;
    float parentPivot = content.parent() ? content.parent()->transform().pivot.y : 0;
    // Height of the content's anchor point above the parent's bottom edge. With a parent 1000 high
    // and pivot 0.5, anchors at 1 give 1000 and an anchored y of 500 - 1000 = -500. Without a
    // parent both terms are 0.
    const float anchorRef = parentHeight * (t.anchorMin.y + (t.anchorMax.y - t.anchorMin.y) * t.pivot.y);
    t.anchoredPosition.y = parentPivot * parentHeight - anchorRef;
}

}  // namespace

int CalcScroll::rowCount(int count, int colCount) {
    if (count <= 0 || colCount < 1) return 0;
    // 7 cells in 3 columns give 2 full rows plus 1 partial row. Testing the remainder avoids the
    // sum count + colCount - 1, which could overflow for a huge count.
    return count / colCount + (count % colCount != 0 ? 1 : 0);
}

void CalcScroll::updateScaleContextRowsAndCols(engine::Vec2 gridSize, int colCount, float width_gap,
                                               float height_gap, const Rows& rows,
                                               engine::GameObject* contextArea, float firstHightGap,
                                               float bottomGap, bool isDt) {
    if (!hasColumns(colCount, "updateScaleContextRowsAndCols") || !contextArea) return;
    const float w = gridSize.x, h = gridSize.y;
    const int R = rowCount(int(rows.size()), colCount);
    const float W = float(colCount - 1) * width_gap + float(colCount) * w;
    const float H = float(R - 1) * height_gap + float(R) * h;
    setContentHeight(*contextArea, H + firstHightGap + bottomGap);
    // Centre of the first row. Three rows of height 100 with gaps of 10 make H = 320, so without
    // extra gaps the rows sit at 110, 0 and -110. The first gap lowers the whole block and the
    // bottom gap raises it.
    const float top = H / 2 - h / 2 - firstHightGap + bottomGap;
    for (size_t i = 0; i < rows.size(); ++i) {
        engine::GameObject* cell = rows[i];
        // A null entry still uses up its index, so its place stays empty and later cells do not
        // move up.
        if (!cell) continue;
        const int row = int(i) / colCount, col = int(i) % colCount;
        // Two columns of width 100 with a gap of 10 make W = 210 and centres at -55 and 55.
        const float x = w / 2 - W / 2 + float(col) * (width_gap + w);
        const float y = top - float(row) * (height_gap + h);
        cell->transform().anchoredPosition = {x, y};
        // Each cell has its own sequence and lower rows take longer, so the rows settle one after
        // another from the top: 0.1 s, 0.2 s, 0.3 s.
        if (isDt) dropIn(cell, y, 0.1 * (row + 1));
    }
    backToStart(*contextArea);
}

void CalcScroll::updateScaleContextRowsAndCols(engine::Vec2 gridSize, int colCount, float width_gap,
                                               float height_gap, const KeyedRows& rows,
                                               engine::GameObject* contextArea, bool isDt) {
    Rows list;
    // Null cells are copied too, which keeps the index of each later cell the same as in the keyed
    // list.
    for (auto& [key, cell] : rows) list.push_back(cell);
    updateScaleContextRowsAndCols(gridSize, colCount, width_gap, height_gap, list, contextArea, 0, 0, isDt);
}

void CalcScroll::updateScrollContext(engine::Vec2 gridSize, int colCount, float gap, const Rows& rows,
                                     engine::GameObject* contextArea, float firstHightGap, bool isAutoMove,
                                     float perAutomoveTime) {
    if (!hasColumns(colCount, "updateScrollContext") || !contextArea) return;
    const float w = gridSize.x, h = gridSize.y;
    const int R = rowCount(int(rows.size()), colCount);
    const float W = float(colCount - 1) * gap + float(colCount) * w;
    const float H = float(R - 1) * gap + float(R) * h;
    setContentHeight(*contextArea, H + firstHightGap);
    for (size_t i = 0; i < rows.size(); ++i) {
        engine::GameObject* cell = rows[i];
        if (!cell) continue;
        const int row = int(i) / colCount, col = int(i) % colCount;
        const float x = w / 2 - W / 2 + float(col) * (gap + w);
        // The same row formula as the scaled grid, with the single gap used in both directions and
        // no bottom gap to raise the block.
        const float y = H / 2 - h / 2 - float(row) * (gap + h) - firstHightGap;
        cell->transform().anchoredPosition = {x, y};
        // The duration grows with the row: at 0.2 s per row the third row takes 0.6 s.
        if (isAutoMove) dropIn(cell, y, double(perAutomoveTime) * (row + 1));
    }
}

void CalcScroll::updateScrollContext(engine::Vec2 gridSize, int colCount, float gap, const KeyedRows& rows,
                                     engine::GameObject* contextArea, float firstHightGap, bool isAutoMove) {
    Rows list;
    for (auto& [key, cell] : rows) list.push_back(cell);
    // This overload has no time parameter, so each row adds a fixed 0.1 s.
    updateScrollContext(gridSize, colCount, gap, list, contextArea, firstHightGap, isAutoMove, 0.1f);
}

void CalcScroll::updateScrollContextHorizontal(engine::Vec2 gridSize, float gap, const Rows& rows,
                                               engine::GameObject* contextArea) {
    if (!contextArea) return;
    const float w = gridSize.x, h = gridSize.y;
    const float n = float(rows.size());
    // The empty case is separate because the formula would give -gap for no cells.
    const float width = rows.empty() ? 0 : (n - 1) * gap + n * w;
    setContentSize(*contextArea, {width, h});
    for (size_t i = 0; i < rows.size(); ++i) {
        engine::GameObject* cell = rows[i];
        if (!cell) continue;
        // Three cells of width 100 with a gap of 10 make a width of 320 and centres at -110, 0 and
        // 110.
        const float x = w / 2 - width / 2 + float(i) * (gap + w);
        cell->transform().anchoredPosition = {x, 0};
        // There is no switch for the animation here, and the equal duration makes the row rise as
        // one.
        dropIn(cell, 0, 0.1);
    }
}

engine::Vec2 CalcScroll::getContentSize_irregular(const Rows& rows, float height_gap,
                                                  engine::GameObject* contextArea, int /*colCount*/) {
    if (!contextArea) return {0, 0};
    float sum = 0;
    for (auto* row : rows)
        if (row) sum += row->rectHeight() + height_gap;
    // All rows share one x, half the width of the last entry, or 0 when the list is empty or its
    // last entry is null.
    const float x0 = !rows.empty() && rows.back() ? rows.back()->rectWidth() / 2 : 0;
    setContentHeight(*contextArea, sum);
    float total = 0;
    for (size_t c = 0; c < rows.size(); ++c) {
        engine::GameObject* row = rows[c];
        if (!row) continue;
        const float hc = row->rectHeight();
        // The centre of the row, measured downward from the anchor point. Heights 100 and 50 with
        // a gap of 10 give -50 and then -100 - 25 - 10 = -135.
        const float y = -total - hc / 2 - float(c) * height_gap;
        row->transform().anchoredPosition = {x0, y};
        dropIn(row, y, 0.1);
        total += hc;
    }
    return {0, 0};
}

engine::Vec2 CalcScroll::getContextSize(int count, float width, float height, float gap, int cols_count) {
    // The float in second place selects the overload with two gaps. An int there would select the
    // one that ignores its second argument.
    return getContextSize(count, width, height, gap, gap, cols_count);
}

engine::Vec2 CalcScroll::getContextSize(int count, int /*colCount*/, float width, float height, float gap,
                                        int cols_count) {
    return getContextSize(count, width, height, gap, gap, cols_count);
}

engine::Vec2 CalcScroll::getContextSize(int count, float width, float height, float width_gap,
                                        float height_gap, int cols_count) {
    if (!hasColumns(cols_count, "getContextSize")) return {0, 0};
    const int R = rowCount(count, cols_count);
    // The width counts all columns even when there are fewer cells. Five 100 × 50 cells in 2
    // columns with gaps 10 and 20 give (210, 190).
    return {float(cols_count - 1) * width_gap + float(cols_count) * width,
            float(R - 1) * height_gap + float(R) * height};
}

engine::Vec2 CalcScroll::getPos(int row, int col, float width, float height, float gap, float pyx,
                                float pyy) {
    return getPos(row, col, width, height, gap, gap, pyx, pyy);
}

engine::Vec2 CalcScroll::getPos(int row, int col, float width, float height, float width_gap,
                                float height_gap, float pyx, float pyy) {
    // Row and column count from 0, and (pyx, pyy) is the position of cell (0, 0). Rows go down, so
    // y falls as row grows.
    return {float(col) * (width_gap + width) + pyx, pyy - float(row) * (height_gap + height)};
}

engine::Vec2 CalcScroll::getPosFromLastverticality(int row, int col, float last_width, float last_height,
                                                   float width_gap, float height_gap, float pyx, float pyy) {
    // Only the gaps are multiplied here, so last_width and last_height must already hold the
    // summed sizes of the cells before this one.
    return {last_width + float(col) * width_gap + pyx, pyy - (last_height + float(row) * height_gap)};
}
