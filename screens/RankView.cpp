/*
 * Requests the ranking on Init and builds the rows when the reply arrives. updateRankView copies
 * base_row for each entry, updateRankInfo fills the copy, and CalcScroll then arranges all copies
 * together. The row and the reward icon inside it serve as patterns and are not filled themselves.
 */
#include "screens/RankView.h"

#include <string>

#include "engine/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CalcScroll.h"
#include "framework/CommonsFunc.h"
#include "framework/GameResourceManager.h"
#include "framework/ModuleManager.h"
#include "models/RankModel.h"
#include "screens/RewardItems.h"

RankView::RankView() {
    bindChild("bg/Scroll View", scroll);
    bindChild("bg/Scroll View/Viewport/Content/row", base_row);
}

void RankView::Init() {
    BaseView::Init();
    AddEventListener("CLICK_TO_CLOSE_RANK", Listener::of(this, &RankView::onClose));
    // Owned by this window: a reply after it closed is dropped.
    RankModel::getInstance().API_rank(this, [this] { updateRankView(); });
}

void RankView::onClose(const EventValue&) {
    ModuleManager::CLoseModule(WinEnum::Game_Rank_View);
}

// Runs after the reply has been applied, since it reads the list from RankModel. The pattern row's
// size is used for laying out every copy.
void RankView::updateRankView() {
    engine::GameObject* row = base_row.get();
    if (!row) return;
    const engine::Vec2 size = row->transform().sizeDelta;
    rows_.clear();
    for (const auto& [index, vo] : RankModel::getInstance().ranks) {
        auto copy = engine::instantiate(row, row->parent());
        updateRankInfo(copy.get(), vo);
        copy->setActive(true);
        rows_.push_back(copy.get());
    }
    CalcScroll::updateScaleContextRowsAndCols(size, 1, 0, kRowGap, rows_, row->parent(), 0, 0, true);
}

// A missing name becomes an empty text, and a missing reward gives no icons. The amount is shown
// as the text that was sent.
void RankView::updateRankInfo(engine::GameObject* obj, const RankVo& rankinfo) {
    setChildText(obj, "name", rankinfo.user_name.value_or(""));
    setChildText(obj, "score_val", std::to_string(rankinfo.score));
    engine::GameObject* icon = obj->find("reward_item");
    if (!icon) return;
    // The second argument only names the player in the log when an entry cannot be read.
    const auto items = parseRewardItems(rankinfo.reward_item.value_or(""),
                                        "ranking reward of " + rankinfo.user_name.value_or(""));
    const int n = int(items.size());
    for (int k = 1; k <= n; ++k) {
        const RewardItem& item = items[size_t(k - 1)];
        auto copy = engine::instantiate(icon, icon->parent());
        copy->setActive(true);
        showRewardPicture(copy->getComponent<engine::ui::Image>().get(),
                          GameResourceManager::getRewardItemSprite(item.name));
        setChildText(copy.get(), "value", item.amount);
        // Seats count from 1 to n, kRewardGap apart. The offset is added to the place the copy
        // took over from the pattern icon, so moving that icon moves the whole group.
        copy->transform().anchoredPosition.x += CommonsFunc::middleSeatPoint(k, n, kRewardGap);
    }
}
