/*
 * Hooks the shop's close and buy buttons to their events and hides the row template.
 */
#include "screens/ShopView.h"

#include "screens/WindowButtons.h"

ShopView::ShopView() {
    bindChild("bg/Scroll View/Viewport/Content", content);
    bindChild("bg/Scroll View/Viewport/Content/base_row", base_row);
}

void ShopView::Init() {
    BaseView::Init();
    AddEventListener("CLICK_TO_CLOSE_SHOP", WindowButtons::closes(this, WinEnum::SHOP_VIEW));
    AddEventListener("CLICK_SHOP_BUY_BTN", Listener::of(this, &ShopView::CLICK_SHOP_BUY_BTN));
    // The template sits inside the scroll content, so left active it would show as an entry.
    base_row->setActive(false);
}

void ShopView::updateScrollView(bool) {}

void ShopView::CLICK_SHOP_BUY_BTN(const EventValue&) {}
