#include "core/CoreComponents.h"

#include "core/AutoDestoryComponent.h"
#include "core/AutoUIResizeComponent.h"
#include "core/GameButton.h"
#include "core/GameObjctProperty.h"
#include "core/GameRotateComponent.h"
#include "core/NumberChangeComponent.h"
#include "core/ParticalDepth.h"
#include "core/TextGradient.h"
#include "core/ViewGestura.h"
#include "engine/ComponentRegistry.h"

void registerCoreComponents() {
    auto& r = engine::ComponentRegistry::instance();
    r.add<GameButton>("GameButton")
        .field("isItemsButton", &GameButton::isItemsButton)
        .field("game_event", &GameButton::game_event)
        .field("game_event_param", &GameButton::game_event_param)
        .field("just_down_event", &GameButton::just_down_event)
        .field("just_up_event", &GameButton::just_up_event)
        .field("isTouchScale", &GameButton::isTouchScale)
        .field("isReverseScale", &GameButton::isReverseScale)
        .field("isSupportLongTap", &GameButton::isSupportLongTap)
        .field("_isSelect", &GameButton::_isSelect)
        .field("unSelectButton", &GameButton::unSelectButton)
        .field("selectedButton", &GameButton::selectedButton)
        .field("passGuide", &GameButton::passGuide)
        .field("gray_btn_event", &GameButton::gray_btn_event)
        .field("audio_name", &GameButton::audio_name)
        .field("long_tap_event", &GameButton::long_tap_event)
        .field("long_tap_second", &GameButton::long_tap_second)
        .field("effect", &GameButton::effect)
        .field("isDownToSelect", &GameButton::isDownToSelect);
    r.add<GameObjctProperty>("GameObjctProperty")
        .setter("propertyDic", [](engine::Component& c, const engine::Json& v, const engine::FieldContext&,
                                  std::string& error) {
            if (!v.is_object()) {
                error = "expected an object of texts";
                return false;
            }
            for (auto& [k, val] : v.items()) {
                if (!val.is_string()) {
                    error = "expected an object of texts";
                    return false;
                }
            }
            for (auto& [k, val] : v.items())
                static_cast<GameObjctProperty&>(c).setParam(k, val.get<std::string>());
            return true;
        });
    r.add<NumberChangeComponent>("NumberChangeComponent")
        .field("text", &NumberChangeComponent::text)
        .field("NumberFormat", &NumberChangeComponent::NumberFormat);
    r.add<ParticalDepth>("ParticalDepth")
        .field("isCanvas", &ParticalDepth::isCanvas)
        .field("isPartical", &ParticalDepth::isPartical)
        .field("isOnTheCanvas", &ParticalDepth::isOnTheCanvas);
    r.add<GameRotateComponent>("GameRotateComponent")
        .field("is_reverse", &GameRotateComponent::is_reverse)
        .field("curr_angle", &GameRotateComponent::curr_angle)
        .field("speed_fix", &GameRotateComponent::speed_fix)
        .field("type", &GameRotateComponent::type)
        .field("isAutoBack", &GameRotateComponent::isAutoBack)
        .field("back_angle", &GameRotateComponent::back_angle)
        .field("curr_is_tomax", &GameRotateComponent::curr_is_tomax);
    r.add<TextGradient>("TextGradient")
        .field("topColor", &TextGradient::topColor)
        .field("bottomColor", &TextGradient::bottomColor);
    r.add<AutoUIResizeComponent>("AutoUIResizeComponent")
        .field("isFromAllScale", &AutoUIResizeComponent::isFromAllScale);
    r.add<ViewGestura>("ViewGestura").field("enablePickOverUI", &ViewGestura::enablePickOverUI);
    r.add<AutoDestoryComponent>("AutoDestoryComponent")
        .field("destory_time", &AutoDestoryComponent::destory_time)
        .field("isJustEnable", &AutoDestoryComponent::isJustEnable);
}
