#include "screens/SlotUserIDCheckinView.h"

#include "framework/ModuleHelper.h"
#include "framework/ModuleManager.h"
#include "models/UserModel.h"

SlotUserIDCheckinView::SlotUserIDCheckinView() {
    bindChild("bg/name_input", name);
    bindChild("bg/id_input", id_number);
}

void SlotUserIDCheckinView::Init() {
    BaseView::Init();
    AddEventListener("CLICK_TO_CHECK_IDNAME",
                     Listener::of(this, &SlotUserIDCheckinView::CLICK_TO_CHECK_IDNAME));
}

void SlotUserIDCheckinView::CLICK_TO_CHECK_IDNAME(const EventValue&) {
    // Only emptiness is the client's to judge; blanks pass and the texts go as typed.
    const std::string& nameText = name->text();
    const std::string& idText = id_number->text();
    if (nameText.empty() || idText.empty()) {
        ModuleHelper::ShowSysMsg("输入有误");
        return;
    }
    // No lock: each click sends a check. The completion touches no view (it closes the form
    // by id, which does nothing once it is closed), so every accepted check tells the main
    // window, even one answered after the form went.
    UserModel::getInstance().API_IdCheck(nameText, idText, engine::Owner::none(), [] {
        ModuleManager::CLoseModule(WinEnum::GAME_USER_ID_CHECKIN);
        GameEventManager::DispatchEvent("CLOSE_USER_ID_CHECKIN_VIEW");
    });
}
