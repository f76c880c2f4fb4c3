// The engine's own component types in the registry.
#include <array>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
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
namespace {

using namespace engine::ui;

// Looks a name up in a table; logs and gives nothing when it is not there.
template <class E, size_t N>
std::optional<E> named(const std::array<std::pair<const char*, E>, N>& table, const std::string& name,
                       const char* what) {
    for (auto& [n, e] : table)
        if (name == n) return e;
    log::error(std::string("unknown ") + what + " " + name);
    return std::nullopt;
}

const std::array<std::pair<const char*, ImageType>, 2> kImageTypes{
    {{"Simple", ImageType::Simple}, {"Filled", ImageType::Filled}}};
const std::array<std::pair<const char*, FillMethod>, 5> kFillMethods{{{"Horizontal", FillMethod::Horizontal},
                                                                      {"Vertical", FillMethod::Vertical},
                                                                      {"Radial90", FillMethod::Radial90},
                                                                      {"Radial180", FillMethod::Radial180},
                                                                      {"Radial360", FillMethod::Radial360}}};
const std::array<std::pair<const char*, TextAnchor>, 9> kAnchors{{{"UpperLeft", TextAnchor::UpperLeft},
                                                                  {"UpperCenter", TextAnchor::UpperCenter},
                                                                  {"UpperRight", TextAnchor::UpperRight},
                                                                  {"MiddleLeft", TextAnchor::MiddleLeft},
                                                                  {"MiddleCenter", TextAnchor::MiddleCenter},
                                                                  {"MiddleRight", TextAnchor::MiddleRight},
                                                                  {"LowerLeft", TextAnchor::LowerLeft},
                                                                  {"LowerCenter", TextAnchor::LowerCenter},
                                                                  {"LowerRight", TextAnchor::LowerRight}}};
const std::array<std::pair<const char*, HorizontalOverflow>, 2> kOverflows{
    {{"Wrap", HorizontalOverflow::Wrap}, {"Overflow", HorizontalOverflow::Overflow}}};

const std::array<std::pair<const char*, ScrollRect::MovementType>, 2> kMovementTypes{
    {{"Elastic", ScrollRect::MovementType::Elastic}, {"Clamped", ScrollRect::MovementType::Clamped}}};

const std::array<std::pair<const char*, InputField::ContentType>, 3> kContentTypes{
    {{"Standard", InputField::ContentType::Standard},
     {"IntegerNumber", InputField::ContentType::IntegerNumber},
     {"Alphanumeric", InputField::ContentType::Alphanumeric}}};

// "material": the name of a shader; a missing shader leaves the default material.
template <class G>
void setMaterialByShader(G& g, const std::string& shader) {
    if (shader.empty()) return g.setMaterial(nullptr);
    auto s = Shader::find(shader);
    if (!s) {
        log::error("no shader " + shader);
        return;
    }
    g.setMaterial(std::make_shared<Material>(s));
}

}  // namespace

void registerEngineComponents(ComponentRegistry& r) {
    r.add<Canvas>("Canvas")
        .field("sortingOrder", &Canvas::sortingOrder)
        .field("overrideSorting", &Canvas::overrideSorting);
    r.add<CanvasScaler>("CanvasScaler")
        .field("referenceResolution", &CanvasScaler::referenceResolution)
        .field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    r.add<RaycastReceiver>("RaycastReceiver");
    r.add<RectMask>("RectMask");
    r.add<ScrollRect>("ScrollRect")
        .field("content", &ScrollRect::content)
        .field("viewport", &ScrollRect::viewport)
        .field("horizontal", &ScrollRect::horizontal)
        .field("vertical", &ScrollRect::vertical)
        .property<std::string>("movementType",
                               [](ScrollRect& s, const std::string& name) {
                                   if (auto m = named(kMovementTypes, name, "movement type"))
                                       s.movementType = *m;
                               })
        .field("elasticity", &ScrollRect::elasticity)
        .field("inertia", &ScrollRect::inertia)
        .field("decelerationRate", &ScrollRect::decelerationRate)
        .field("scrollSensitivity", &ScrollRect::scrollSensitivity);

    r.add<Image>("Image")
        .property<std::string>("sprite",
                               [](Image& i, const std::string& path) {
                                   if (path.empty()) return i.setSprite(nullptr);
                                   auto s = Sprite::load(path);
                                   if (!s) log::error("no sprite " + path);
                                   i.setSprite(s);
                               })
        .property<Color>("color", [](Image& i, const Color& c) { i.setColor(c); })
        .property<std::string>("material", [](Image& i, const std::string& s) { setMaterialByShader(i, s); })
        .property<bool>("raycastTarget", [](Image& i, const bool& b) { i.setRaycastTarget(b); })
        .property<std::string>("type",
                               [](Image& i, const std::string& s) {
                                   if (auto t = named(kImageTypes, s, "image type")) i.setType(*t);
                               })
        .property<std::string>("fillMethod",
                               [](Image& i, const std::string& s) {
                                   if (auto m = named(kFillMethods, s, "fill method")) i.setFillMethod(*m);
                               })
        .property<int>("fillOrigin", [](Image& i, const int& o) { i.setFillOrigin(o); })
        .property<bool>("fillClockwise", [](Image& i, const bool& b) { i.setFillClockwise(b); })
        .property<float>("fillAmount", [](Image& i, const float& f) { i.setFillAmount(f); });

    r.add<Text>("Text")
        .property<std::string>("text", [](Text& t, const std::string& s) { t.setText(s); })
        .property<int>("fontSize", [](Text& t, const int& s) { t.setFontSize(s); })
        .property<Color>("color", [](Text& t, const Color& c) { t.setColor(c); })
        .property<std::string>("material", [](Text& t, const std::string& s) { setMaterialByShader(t, s); })
        .property<bool>("raycastTarget", [](Text& t, const bool& b) { t.setRaycastTarget(b); })
        .property<std::string>("alignment",
                               [](Text& t, const std::string& s) {
                                   if (auto a = named(kAnchors, s, "text alignment")) t.setAlignment(*a);
                               })
        .property<float>("lineSpacing", [](Text& t, const float& f) { t.setLineSpacing(f); })
        .property<std::string>("horizontalOverflow",
                               [](Text& t, const std::string& s) {
                                   if (auto o = named(kOverflows, s, "overflow")) t.setHorizontalOverflow(*o);
                               })
        .property<bool>("richText", [](Text& t, const bool& b) { t.setRichText(b); });

    r.add<InputField>("InputField")
        .field("textComponent", &InputField::textComponent)
        .field("placeholder", &InputField::placeholder)
        .property<std::string>("text", [](InputField& f, const std::string& t) { f.setText(t); })
        .field("characterLimit", &InputField::characterLimit)
        .property<std::string>("contentType",
                               [](InputField& f, const std::string& name) {
                                   if (auto t = named(kContentTypes, name, "content type"))
                                       f.contentType = *t;
                               })
        .field("caretColor", &InputField::caretColor)
        .field("caretWidth", &InputField::caretWidth)
        .field("caretBlinkRate", &InputField::caretBlinkRate);

    r.add<ParticleSystem>("ParticleSystem")
        .field("sortingOrder", &ParticleSystem::sortingOrder)
        .field("duration", &ParticleSystem::duration)
        .field("looping", &ParticleSystem::looping)
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("startLifetime", &ParticleSystem::startLifetime)
        .field("emissionRate", &ParticleSystem::emissionRate)
        .field("maxParticles", &ParticleSystem::maxParticles);

    r.add<AudioSource>("AudioSource")
        .property<std::string>("clip",
                               [](AudioSource& a, const std::string& path) {
                                   if (path.empty()) return a.setClip(nullptr);
                                   auto clip = AudioClip::load(path);
                                   if (!clip) log::error("no audio clip " + path);
                                   a.setClip(clip);
                               })
        .property<bool>("loop", [](AudioSource& a, const bool& b) { a.setLoop(b); })
        .property<float>("volume", [](AudioSource& a, const float& v) { a.setVolume(v); });

    r.add<TrailRenderer>("TrailRenderer")
        .field("sortingOrder", &TrailRenderer::sortingOrder)
        .field("time", &TrailRenderer::time)
        .field("minVertexDistance", &TrailRenderer::minVertexDistance);
}

}  // namespace engine
