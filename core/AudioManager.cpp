#include "core/AudioManager.h"

#include "core/AutoDestoryComponent.h"
#include "core/GameEventManager.h"
#include "engine/Camera.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"

AudioManager* AudioManager::Instance = nullptr;

namespace {
const char* const kMusicPowerEvent = "MuiscPowerValue";
const char* const kSoundTemplate = "audio_obj";
}  // namespace

void AudioManager::awake() {
    Instance = this;
    *musicPower_ =
        GameEventManager::subscribe(kMusicPowerEvent, Listener::of(this, &AudioManager::updateMusicVolume));
}

// The engine has a single scene that is never unloaded, so the manager's object outlives
// everything without being marked.
void AudioManager::start() {}

void AudioManager::onDestroy() {
    musicPower_->disconnect();
    // A destroyed manager must not stay reachable.
    if (Instance == this) Instance = nullptr;
}

std::shared_ptr<engine::AudioClip> AudioManager::getAudio(const std::string& name) const {
    return engine::AudioClip::load("Music/" + name);
}

engine::Ref<engine::GameObject> AudioManager::playAudio(const std::string& name, bool isloop,
                                                        float amount_time, float /*volume*/,
                                                        bool isControllByStopAllAudio) {
    if (isControllByStopAllAudio && isStopAllAudio) return {};
    auto clip = getAudio(name);
    if (!clip) return {};
    engine::GameObject* tmpl = gameObject()->find(kSoundTemplate);
    if (!tmpl) {
        engine::log::error("AudioManager: no sound template \"audio_obj\" under " + gameObject()->path() +
                           "; sound " + name + " skipped");
        return {};
    }

    // Sounds that went with their parent never got to leave the list.
    std::erase_if(audioObj, [](const engine::Ref<engine::GameObject>& r) { return !r; });

    // A copy of the template with all of its components; the source is added when the
    // template has none.
    auto clone = engine::instantiate(tmpl, tmpl->parent());
    audioObj.emplace_back(clone);

    auto source = clone->getComponent<engine::AudioSource>();
    if (!source) source = clone->addComponent<engine::AudioSource>();
    source->setClip(clip);
    source->play();
    source->setLoop(isloop);

    auto life = clone->getComponent<AutoDestoryComponent>();
    if (!life) life = clone->addComponent<AutoDestoryComponent>();
    life->destory_time = amount_time > 0 ? amount_time : float(clip->length() * 2);
    engine::GameObject* sound = clone.get();  // only compared, never reached through
    life->setCallback(this, [this, sound] {
        std::erase_if(audioObj,
                      [sound](const engine::Ref<engine::GameObject>& r) { return !r || r.get() == sound; });
    });
    return clone;
}

void AudioManager::playMusic(const std::string& name, bool isLoop) {
    if (!musicSource) {
        engine::Camera* camera = engine::Camera::main();
        if (!camera) {
            engine::log::error("AudioManager: no main camera; music " + name + " skipped");
            return;
        }
        musicSource = camera->gameObject()->addComponent<engine::AudioSource>();
    }
    auto source = musicSource.lock();
    source->setLoop(isLoop);
    auto clip = getAudio(name);
    if (!clip) return;  // the old clip plays on
    source->setClip(clip);
    source->play();
}

void AudioManager::stopAllAudio() {
    for (auto& r : audioObj)
        if (auto o = r.lock()) engine::GameObject::destroy(o.get());
    audioObj.clear();
}

float AudioManager::getCurrentMusicClipTimes() const {
    auto source = musicSource.lock();
    return source && source->clip() ? float(source->clip()->length()) : 0.f;
}

void AudioManager::updateAudioVolune(const std::string& name, int /*value*/) {
    getAudio(name);
}

void AudioManager::updateMusicVolume(const EventValue& /*obj*/) {}
