/*
 * Builds, scrolls and stops one reel. init clones the hidden template symbol into a strip;
 * startRun then arms a run, and updateRun moves the items and counts the time down. When it runs
 * out, showResultAnimation sets the result symbols and chains the bounce: up, bounceBack,
 * showFinish. Two flags carry the state: isRuning covers the scrolling alone, while isRunFinish
 * stays false until the bounce has ended.
 */
#include "screens/Component_SlotCols.h"

#include "core/AudioManager.h"
#include "core/GameEventManager.h"
#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "framework/CommonsFunc.h"
#include "framework/GameResourceManager.h"

namespace {
const char* const kDimNames[] = {"dim_image1", "dim_image2", "dim_image3"};
constexpr float kBounceHeight = 15;
constexpr double kBounceUp = 0.01;
constexpr double kBounceDown = 0.25;
}  // namespace

Component_SlotCols::Component_SlotCols() : engine::View(kTemplate) {
    bindChild("item_1", baseItem);
}

void Component_SlotCols::init(engine::GameObject* parent) {
    itemNames.clear();
    for (int i = 1; i <= kItemCount; ++i) itemNames.push_back("item" + std::to_string(i));
    itemNames = CommonsFunc::RandomSortList(itemNames);

    engine::GameObject* root = this->root();
    // Without a parent the root stays where it is.
    if (parent && root->parent() != parent) root->setParent(parent);

    engine::GameObject* base = baseItem->gameObject();
    // The template stays hidden but keeps its position, which every rest height is measured from.
    base->setActive(false);
    items.clear();
    for (int i = 0; i < kItemCount; ++i) {
        engine::GameObject::Ptr clone = engine::instantiate(base, base->parent());
        clone->setActive(true);
        auto image = clone->getComponent<engine::ui::Image>();
        image->setSprite(GameResourceManager::loadSlotItem(itemNames[i]));
        for (const char* dim : kDimNames) {
            if (engine::GameObject* copy = clone->find(dim)) {
                copy->setActive(false);
                if (auto dimImage = copy->getComponent<engine::ui::Image>())
                    dimImage->setSprite(image->sprite());
            }
        }
        // A clone starts at the template's height, so with the default gap item 2 ends up 304
        // above it.
        clone->transform().anchoredPosition.y += hight_gap * float(i);
        items.emplace_back(image);
    }
    resetPos();
}

void Component_SlotCols::startRun(float runTime, int32_t _col_id, std::vector<int32_t> _resultData) {
    col_id = _col_id;
    resultData = std::move(_resultData);
    if (!isRunFinish || isRuning) return;

    _runTime = runTime;
    isRunFinish = false;
    isRuning = true;

    // A one-shot of the audio manager's: it lives out its own lifetime, past this column's.
    if (AudioManager* audio = AudioManager::Instance) audio->playAudio("spin_run", false, -1, -1, true);

    for (const engine::Ref<engine::ui::Image>& item : items) {
        if (!item) continue;
        // The sharp image gives way to its dim copies while scrolling. With runTime 0.9 the delay
        // is 0.65, so it returns 0.25 before the stop.
        item->setEnabled(false);
        showDimCopies(item->gameObject(), true);
        // Not cancelled by a later stop: the sharp symbols always come back.
        CommonsFunc::animoDelay(runTime - kSharpBeforeStop, 0, this, [item] {
            // The item may be gone by the time the delay fires.
            if (!item) return;
            showDimCopies(item->gameObject(), false);
            item->setEnabled(true);
        });
    }
}

void Component_SlotCols::updateRun() {
    if (!isRuning) return;
    _runTime -= float(engine::Engine::kFixedStep);
    if (_runTime <= 0) {
        isRuning = false;
        // Comes after isRuning is cleared, so later steps no longer scroll items that the bounce
        // is moving.
        showResultAnimation(false);
    }
    // Also in the step that has just stopped the run; the bounce puts the items back.
    if (!baseItem) return;
    const float y0 = baseItem->transform().anchoredPosition.y;
    for (const engine::Ref<engine::ui::Image>& item : items) {
        if (!item) continue;
        // With the default values an item at rest height 0 goes to -50, -100 and -150, and the
        // next step lifts it by 6 × 152 = 912 to 762. The lift replaces that step's scroll.
        engine::Vec2& at = item->transform().anchoredPosition;
        if (at.y <= y0 - kWrapBelow)
            at.y += hight_gap * kItemCount;
        else
            at.y -= speed;
    }
}

void Component_SlotCols::justShowResult(int32_t _col_id, std::vector<int32_t> _resultData) {
    col_id = _col_id;
    resultData = std::move(_resultData);
    showResultAnimation(true);
}

void Component_SlotCols::showResultAnimation(bool justShow) {
    // Another column number has no place in the result list, so the symbols stay as they are and
    // only the positions are reset.
    if (col_id >= 1 && col_id <= 3) {
        for (int r = 0; r < 3 && r < int(items.size()); ++r) {
            // For column 2, items 0, 1 and 2 take entries 1, 4 and 7.
            const size_t entry = size_t(3 * r + col_id - 1);
            // A short list shows what it has; the column still comes to rest and finishes,
            // so the window's spin lock cannot stick on it.
            if (entry >= resultData.size()) break;
            if (items[r]) setSprite(items[r].get(), resultData[entry]);
        }
    }
    resetPos();
    if (justShow) return;

    // Up a little at once, then back down to rest.
    auto up = engine::tween::sequence(this);
    for (const engine::Ref<engine::ui::Image>& item : items) {
        if (!item || !baseItem) continue;
        // The index comes from the item's place in the vector, so skipped items do not shift the
        // heights of those after them.
        const size_t i = size_t(&item - items.data());
        // Computed from the template, not from the item's present height, because updateRun still
        // moves the items once after resetPos in the stopping step.
        const float rest = baseItem->transform().anchoredPosition.y + hight_gap * float(i);
        up.join(engine::tween::anchorPosY(item->gameObject(), rest + kBounceHeight, kBounceUp));
    }
    up.onComplete(this, [this] { bounceBack(); });
}

void Component_SlotCols::bounceBack() {
    auto down = engine::tween::sequence(this);
    for (const engine::Ref<engine::ui::Image>& item : items) {
        if (!item) continue;
        // The upward tween ended kBounceHeight above rest, so going down by the same amount lands
        // the item at its rest height.
        const float now = item->transform().anchoredPosition.y;
        down.join(engine::tween::anchorPosY(item->gameObject(), now - kBounceHeight, kBounceDown));
    }
    down.onComplete(this, [this] { showFinish(); });
}

void Component_SlotCols::showFinish() {
    // Set before the event goes out, so a listener that calls startRun on this column finds it at
    // rest.
    isRunFinish = true;
    isRuning = false;
    if (col_id == 3) GameEventManager::DispatchEvent("SHOW_SLOT_RESULT_FINISH");
}

// The dim copies get the same sprite, so the symbol does not change when a run swaps between sharp
// and dim.
void Component_SlotCols::setSprite(engine::ui::Image* mainImg, int32_t key) {
    mainImg->setSprite(GameResourceManager::loadSlotItem("item" + std::to_string(key)));
    for (const char* dim : kDimNames)
        if (engine::GameObject* copy = mainImg->gameObject()->find(dim))
            if (auto dimImage = copy->getComponent<engine::ui::Image>())
                dimImage->setSprite(mainImg->sprite());
}

// Sets x as well as y, undoing whatever the scroll or a bounce left behind.
void Component_SlotCols::resetPos() {
    if (!baseItem) return;
    const engine::Transform& base = baseItem->transform();
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) continue;
        items[i]->transform().anchoredPosition = {base.anchoredPosition.x,
                                                  base.anchoredPosition.y + hight_gap * float(i)};
    }
}

void Component_SlotCols::endWithWindow() {
    endLife();
}

void Component_SlotCols::showDimCopies(engine::GameObject* item, bool running) {
    for (const char* dim : kDimNames)
        if (engine::GameObject* copy = item->find(dim)) copy->setActive(running);
}
