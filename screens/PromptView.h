#pragma once
// The toast: a system-message panel that shows for 1 s and fades out in 1 s, and a
// game-message panel that shows for 1 s and then turns edge-on in 0.35 s. Either way the
// window then closes itself. The window stays loaded after it closes, so a message that
// arrives while one is showing restarts its panel.
#include <string>

#include "engine/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/BaseView.h"

class PromptView : public BaseView {
  public:
    PromptView();

    engine::Ref<engine::ui::Image> game_msg_border;
    engine::Ref<engine::ui::Text> game_msg;
    engine::Ref<engine::ui::Image> sys_msg_border;
    engine::Ref<engine::ui::Text> sys_msg;

    // The running sequence of each panel; empty before its first message.
    engine::tween::Sequence gameMsgSq;
    engine::tween::Sequence sysMsgSq;

    void Init() override;
    void showSystemMessage(const std::string& str);
    void showGameMessage(const std::string& str);
};
