#include "screens/GameXYView.h"

#include "core/VersionModel.h"
#include "framework/ModuleManager.h"

GameXYView::GameXYView() {
    bindChild("bg/title", title);
    bindChild("bg/Scroll View", scrollView);
    bindChild("bg/Scroll View/Viewport/Content", content);
    bindChild("bg/Scroll View/Viewport/Content/Text", text);
}

void GameXYView::Init() {
    BaseView::Init();
    AddEventListener("CLICK_TO_AGREEN_XY", Listener::of(this, &GameXYView::onClose));
}

void GameXYView::setXy(const std::string& type) {
    // The fields as they stand: an absent one shows as the empty text.
    const VersionDataVo& vo = *VersionModel::getInstance().data;
    if (type == "yhxy") {
        title->setText(vo.customer_protocol_name.value_or(""));
        text->setText(vo.customer_protocol.value_or(""));
    } else if (type == "ysxy") {
        title->setText(vo.customer_secret_protocol_name.value_or(""));
        text->setText(vo.customer_secret_protocol.value_or(""));
    }
    isInitSize = false;
}

void GameXYView::FixedUpdate() {
    if (isInitSize) return;
    // The text's rectangle follows its lines (laid out in its width), and the content
    // follows the text's rectangle: its width stays the viewport's.
    engine::Transform& textRect = text->gameObject()->transform();
    textRect.sizeDelta.y = text->preferredHeight();
    content->transform().sizeDelta = {0, textRect.sizeDelta.y};
    isInitSize = true;
}

void GameXYView::onClose(const EventValue&) {
    ModuleManager::CLoseModule(WinEnum::Game_Public_XYView);
}
