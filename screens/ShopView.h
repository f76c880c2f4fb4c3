#pragma once
// The shop (registered, opened by nothing): a scroll list laid out in its template, whose row
// template `base_row` is hidden when the window loads. Its buy buttons raise
// "CLICK_SHOP_BUY_BTN", which changes nothing; its close raises "CLICK_TO_CLOSE_SHOP".
#include <map>
#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "framework/BaseView.h"

class ShopView : public BaseView {
  public:
    ShopView();

    // The scroll content of the list, and the row template in it.
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::GameObject> base_row;
    // Rows by name; nothing fills it.
    std::map<std::string, engine::Ref<engine::GameObject>> cakeDic;

    void Init() override;
    // Does nothing.
    void updateScrollView(bool isUpdate);

  private:
    void CLICK_SHOP_BUY_BTN(const EventValue& value);
};
