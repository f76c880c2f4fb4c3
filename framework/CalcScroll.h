#pragma once
// Grid layout of scroll contents: sizes a content rectangle so that a grid of equal cells
// fits in it, places each cell by its anchored position and lets rows of cells drop into
// place from below with short tweens. Static operations, no state.
//
// With C columns, gaps gw and gh and n cells of w × h: R = n / C rows, plus one for a partial
// row; the block is W = (C − 1) gw + C w wide and H = (R − 1) gh + R h high. Cell i sits in
// row i / C and column i mod C. With no extra gaps the block is centred on the cells' anchor
// point, the first row on top.
//
// A column count below 1 has no layout: the operations given one change nothing (logged) and
// the size formulas give (0, 0). No cells is a layout: the grid's content becomes only its
// extra gaps less one row gap (H = −gh, as the formula says), and the one-row layout's
// content becomes 0 wide; no cell is placed.
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

class CalcScroll {
  public:
    using Rows = std::vector<engine::GameObject*>;
    // Cells under text keys, in the order given.
    using KeyedRows = std::vector<std::pair<std::string, engine::GameObject*>>;

    // The grid: the content's height becomes H + firstHightGap + bottomGap, each cell is
    // placed, and with isDt each row drops in (from 500 below in 0.01 s, then up in
    // 0.1 × (row + 1) s); the content goes back to its start.
    static void updateScaleContextRowsAndCols(engine::Vec2 gridSize, int colCount, float width_gap,
                                              float height_gap, const Rows& rows,
                                              engine::GameObject* contextArea, float firstHightGap,
                                              float bottomGap, bool isDt);
    static void updateScaleContextRowsAndCols(engine::Vec2 gridSize, int colCount, float width_gap,
                                              float height_gap, const KeyedRows& rows,
                                              engine::GameObject* contextArea, bool isDt);
    // One gap between columns and rows, no bottom gap; the content keeps its place.
    static void updateScrollContext(engine::Vec2 gridSize, int colCount, float gap, const Rows& rows,
                                    engine::GameObject* contextArea, float firstHightGap, bool isAutoMove,
                                    float perAutomoveTime);
    static void updateScrollContext(engine::Vec2 gridSize, int colCount, float gap, const KeyedRows& rows,
                                    engine::GameObject* contextArea, float firstHightGap, bool isAutoMove);
    // One row of cells.
    static void updateScrollContextHorizontal(engine::Vec2 gridSize, float gap, const Rows& rows,
                                              engine::GameObject* contextArea);
    // One column of rows of their own heights; gives (0, 0). `colCount` is not used.
    static engine::Vec2 getContentSize_irregular(const Rows& rows, float height_gap,
                                                 engine::GameObject* contextArea, int colCount);

    // (W, H) for `count` cells.
    static engine::Vec2 getContextSize(int count, float width, float height, float gap, int cols_count);
    static engine::Vec2 getContextSize(int count, int colCount, float width, float height, float gap,
                                       int cols_count);
    static engine::Vec2 getContextSize(int count, float width, float height, float width_gap,
                                       float height_gap, int cols_count);
    static engine::Vec2 getPos(int row, int col, float width, float height, float gap, float pyx, float pyy);
    static engine::Vec2 getPos(int row, int col, float width, float height, float width_gap, float height_gap,
                               float pyx, float pyy);
    static engine::Vec2 getPosFromLastverticality(int row, int col, float last_width, float last_height,
                                                  float width_gap, float height_gap, float pyx, float pyy);

    // R for n cells in C columns (C at least 1).
    static int rowCount(int count, int colCount);
};
