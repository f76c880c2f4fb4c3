/*
 * Passes the one component registry through the registerType of each type in turn. A new core
 * widget needs both its include and its call here; without the call, this function leaves its type
 * name out of the registry.
 */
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
    GameButton::registerType(r);
    GameObjctProperty::registerType(r);
    NumberChangeComponent::registerType(r);
    ParticalDepth::registerType(r);
    GameRotateComponent::registerType(r);
    TextGradient::registerType(r);
    AutoUIResizeComponent::registerType(r);
    ViewGestura::registerType(r);
    AutoDestoryComponent::registerType(r);
}
