// The engine's own component types in the registry; each lists its fields in its own file.
#include "engine/ComponentRegistry.h"
#include "engine/ParticleSystem.h"
#include "engine/TrailRenderer.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RaycastReceiver.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {

void registerEngineComponents(ComponentRegistry& r) {
    ui::Canvas::registerType(r);
    ui::CanvasScaler::registerType(r);
    // These two have no fields of their own.
    r.add<ui::RaycastReceiver>("RaycastReceiver");
    r.add<ui::RectMask>("RectMask");
    ui::ScrollRect::registerType(r);
    ui::Image::registerType(r);
    ui::Text::registerType(r);
    ui::InputField::registerType(r);
    ParticleSystem::registerType(r);
    AudioSource::registerType(r);
    TrailRenderer::registerType(r);
}

}  // namespace engine
