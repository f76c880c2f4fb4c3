#pragma once
// One reel of the slot machine: a strip of the six symbols, shuffled when it is built, that
// scrolls down while a spin runs and stops on the spin's three symbols for its column.
//
//   auto col = engine::View::create<Component_SlotCols>(content);  // builds its own template
//   col->init(content);
//   col->startRun(0.9f, 1, result);  // then updateRun() once per fixed step
//
// Item r (0 lowest) of column c shows result entry 3r + c - 1 when the column stops; items
// 3 to 5 keep their symbols. At rest item i stands hight_gap × i above the hidden template
// symbol "item_1". Heights are the items' anchored positions. Only column 3 raises
// "SHOW_SLOT_RESULT_FINISH", once its bounce has ended.
//
// Everything the column starts (the delayed restores, the bounce, the finish) is owned by
// it: once it is destroyed, or its window ends it with endWithWindow(), none of it runs
// again. Its "spin_run" sounds are the audio manager's and play on to their own end.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/window/View.h"

class Component_SlotCols : public engine::View {
  public:
    static constexpr const char* kTemplate = "Windows/Main/Component/SlotColsComponent";
    // A step that finds an item this far below the template symbol moves it to the top.
    static constexpr float kWrapBelow = 150;
    static constexpr int kItemCount = 6;
    // The sharp symbols come back this long before the scrolling ends.
    static constexpr float kSharpBeforeStop = 0.25f;

    Component_SlotCols();

    int32_t col_id = 1;
    float hight_gap = 152;
    engine::Ref<engine::ui::Image> baseItem;
    std::vector<std::string> itemNames;
    std::vector<engine::Ref<engine::ui::Image>> items;
    float speed = 50;
    bool isRunFinish = true;
    bool isRuning = false;
    float _runTime = 0.5f;
    std::vector<int32_t> resultData;

    // Builds the strip under `parent`'s rectangle.
    void init(engine::GameObject* parent);
    // Stores the column number and the list, always; starts a run only from rest. A column
    // that is running or bouncing keeps its time and shows the stored list when it stops.
    void startRun(float runTime, int32_t _col_id, std::vector<int32_t> _resultData);
    // One fixed step of a run.
    void updateRun();
    // Shows the list at once: no run, bounce or finish, whatever the state.
    void justShowResult(int32_t _col_id, std::vector<int32_t> _resultData);
    // Puts the column's symbols of resultData on items 0 to 2, as far as the list reaches,
    // and the items at rest; then, unless `justShow`, bounces and finishes.
    void showResultAnimation(bool justShow);
    void showFinish();
    // The symbol "item" + key on the image and its three dim copies.
    void setSprite(engine::ui::Image* mainImg, int32_t key);
    void resetPos();

    // The column's window is going: nothing it started runs again.
    void endWithWindow();

    std::string typeName() const override { return "Component_SlotCols"; }

  private:
    void bounceBack();
    static void showDimCopies(engine::GameObject* item, bool running);
};
