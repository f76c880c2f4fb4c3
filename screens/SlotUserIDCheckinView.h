#pragma once
// The real-name form: the player types a name and an ID number and sends them
// ("CLICK_TO_CHECK_IDNAME") to the server, which checks them. Empty fields give the toast
// "输入有误" and send nothing; a check the server accepts closes the form and raises
// "CLOSE_USER_ID_CHECKIN_VIEW", after which the main window runs its entry checks again
// (every accepted reply does, the form open or not); a rejected one leaves the form open,
// with the server's text in the alert.
//
// The texts typed go only into the request: nothing here logs, stores or shows them
// elsewhere.
#include "engine/Ref.h"
#include "engine/ui/InputField.h"
#include "framework/BaseView.h"

class SlotUserIDCheckinView : public BaseView {
  public:
    SlotUserIDCheckinView();

    // The name as on the ID, and the ID number.
    engine::Ref<engine::ui::InputField> name;
    engine::Ref<engine::ui::InputField> id_number;

    void Init() override;

  private:
    void CLICK_TO_CHECK_IDNAME(const EventValue& value);
};
