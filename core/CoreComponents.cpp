#include "core/CoreComponents.h"

#include "core/AutoDestoryComponent.h"
#include "core/GameRotateComponent.h"
#include "core/NumberChangeComponent.h"
#include "core/ParticalDepth.h"
#include "core/TextGradient.h"
#include "engine/ComponentRegistry.h"

void registerCoreComponents() {
    auto& r = engine::ComponentRegistry::instance();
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
    r.add<AutoDestoryComponent>("AutoDestoryComponent")
        .field("destory_time", &AutoDestoryComponent::destory_time)
        .field("isJustEnable", &AutoDestoryComponent::isJustEnable);
}
