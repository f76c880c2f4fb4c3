#pragma once
// The test ad window: its buttons raise "CLICK_TO_SHOW_AD" with a command number, and each
// command loads one kind of ad (or closes the feed ad) with a placement picked by weight.
// There is no platform test here.
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/EventValue.h"
#include "framework/BaseView.h"

class TestAdView : public BaseView {
  public:
    TestAdView();

    void Init() override;
    // Kept: nothing calls it; the test ad window's interface names it.
    void initView() {}
    // `payload`: the button's parameter text, a decimal 32-bit integer (blanks around it
    // and a leading sign allowed). Anything else is ignored.
    void CLICK_TO_SHOW_AD(const EventValue& payload);

    static std::optional<int32_t> parseCommand(std::string_view text);
};
