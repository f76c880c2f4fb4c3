#pragma once
// The ranking: every opening asks the server for the list ("Slot/rank"); once the reply is
// in, one row per ranked player is copied from the row template, in the order the rows
// arrived, with the player's name, score and the rewards of the place (an icon and an
// amount each), and the rows drop into one column of the scroll view. The first three rows
// wear medals, the others their place in the list.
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
    // Shown while the list has no rows.
    engine::Ref<engine::GameObject> empty_hint;

    void Init() override;
    void updateRankView();
    void updateRankInfo(engine::GameObject* obj, const RankVo& rankinfo);

    // The rows built by the latest updateRankView, in order.
    const std::vector<engine::GameObject*>& rows() const { return rows_; }

  private:
    void onClose(const EventValue& value);
    // The medal of the first three places, the place's number for the others.
    void showPlace(engine::GameObject* row, int place);

    std::vector<engine::GameObject*> rows_;
};
