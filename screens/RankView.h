#pragma once
// The ranking: every opening asks the server for the list ("Slot/rank"); once the reply is
// in, one row per ranked player is copied from the row template, in the order the rows
// arrived, with the player's name, score and the rewards of the place (an icon and an
// amount each), and the rows drop into one column of the scroll view. A row shows only
// what the server sent for it, and the list is never sorted.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "framework/BaseView.h"

class RankVo;

class RankView : public BaseView {
  public:
    static constexpr float kRowGap = 10;
    static constexpr float kRewardGap = 50;

    RankView();

    engine::Ref<engine::ui::ScrollRect> scroll;
    engine::Ref<engine::GameObject> base_row;

    void Init() override;
    void updateRankView();
    void updateRankInfo(engine::GameObject* obj, const RankVo& rankinfo);

    // The rows built by the latest updateRankView, in order.
    const std::vector<engine::GameObject*>& rows() const { return rows_; }

  private:
    void onClose(const EventValue& value);

    std::vector<engine::GameObject*> rows_;
};
