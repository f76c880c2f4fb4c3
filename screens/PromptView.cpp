/*
 * Each message sets its panel's text, shows the panel and plays a sequence whose last step closes
 * the window. The two panels keep separate sequences, so a new message restarts only its own.
 */
#include "screens/PromptView.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "framework/ModuleManager.h"

PromptView::PromptView() {
    bindChild("game_msg_border", game_msg_border);
    bindChild("game_msg_border/desc", game_msg);
    bindChild("sys_msg_border", sys_msg_border);
    bindChild("sys_msg_border/desc", sys_msg);
}

// Both panels start hidden, so the first message brings up its own panel alone.
void PromptView::Init() {
    BaseView::Init();
    game_msg_border->gameObject()->setActive(false);
    sys_msg_border->gameObject()->setActive(false);
}

void PromptView::showSystemMessage(const std::string& str) {
    // The old sequence must end first, or its closing step would shut the window in the middle of
    // the new message.
    if (sysMsgSq.valid()) {
        sysMsgSq.pause();
        sysMsgSq.kill();
    }
    sys_msg->setText(str);
    sys_msg_border->gameObject()->setActive(true);
    engine::ui::Image* panel = sys_msg_border.get();
    sysMsgSq = engine::tween::sequence(this);
    // The first fade undoes the transparency an earlier message left behind; the second, from 1 to
    // 1, only holds the panel for a second.
    sysMsgSq.append(engine::tween::fade(panel, 1.f, 0.001))
        .append(engine::tween::fade(panel, 1.f, 1))
        .append(engine::tween::fade(panel, 0.f, 1))
        .appendCallback([] { ModuleManager::CLoseModule(WinEnum::Game_Public_Prompt_View); });
}

void PromptView::showGameMessage(const std::string& str) {
    if (gameMsgSq.valid()) {
        gameMsgSq.pause();
        gameMsgSq.kill();
    }
    game_msg->setText(str);
    game_msg_border->gameObject()->setActive(true);
    // An earlier message leaves the text turned by 90 degrees, so it is set upright again.
    engine::GameObject* text = game_msg->gameObject();
    // The panel and its parents are not rotated, so the text's own rotation is its world one.
    text->transform().localEulerAngles = {0, 0, 0};
    gameMsgSq = engine::tween::sequence(this);
    gameMsgSq.append(engine::tween::localRotate(text, {0, 0, 0}, 1))
        .append(engine::tween::localRotate(text, {90, 0, 0}, 0.35))
        .appendCallback([] { ModuleManager::CLoseModule(WinEnum::Game_Public_Prompt_View); });
}
