#include "screens/ReconvertSpinView.h"

#include <string>

#include "framework/ModuleManager.h"
#include "models/UserSlotModel.h"

namespace {

std::string replaceAll(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

}  // namespace

ReconvertSpinView::ReconvertSpinView() {
    bindChild("bg/msg_border/Text", descText);
    bindChild("bg/spin_val", spin_val);
}

void ReconvertSpinView::Init() {
    BaseView::Init();
    initEvent();
    initView();
}

void ReconvertSpinView::initEvent() {
    AddEventListener("CLICK_TO_CLOSE_AD_REWARD_VIEW", Listener::of(this, &ReconvertSpinView::onClose));
    AddEventListener("CLICK_TO_WATCH_ADREWARD_VIDEO", Listener::of(this, &ReconvertSpinView::onWatch));
}

void ReconvertSpinView::initView() {
    const std::string n = std::to_string(UserSlotModel::getInstance().hasConvertSpins());
    descText->setText(replaceAll(descText->text(), "{val}", n));
    spin_val->setText(n);
}

void ReconvertSpinView::onClose(const EventValue&) {
    ModuleManager::CLoseModule(WinEnum::Game_Reconvert_spin_View);
}

void ReconvertSpinView::onWatch(const EventValue&) {
    // The spins are credited whatever became of this window, so the completion touches no
    // view: it tells the main window and closes the offer by id, whichever opening is up.
    UserSlotModel::getInstance().API_reconvertSpin(engine::Owner::none(), [] {
        GameEventManager::DispatchEvent("UPDATE_USER_INFO");
        ModuleManager::CLoseModule(WinEnum::Game_Reconvert_spin_View);
    });
}
