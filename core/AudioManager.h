#pragma once
// The one sound player of the game, a component on an object of the start scene.
//
// One-shot sounds each get an object of their own, cloned from the child "audio_obj" of
// the manager's object, which an AutoDestoryComponent removes after the sound's lifetime
// (twice the clip's length unless a time is given). The one music track plays on a source
// on the main camera's object. Clips are "Music/" + name under the assets.
#include <memory>
#include <string>
#include <vector>

#include "core/EventValue.h"
#include "core/Subscription.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

class AudioManager : public engine::Component {
  public:
    // The music player, made on the first playMusic (again once its object is gone).
    engine::Ref<engine::AudioSource> musicSource;
    // The manager whose object is awake; null before and after.
    static AudioManager* Instance;
    // While set, every sound played with stop-all control is skipped.
    bool isStopAllAudio = false;
    // The one-shot sound objects that are alive, in the order played.
    std::vector<engine::Ref<engine::GameObject>> audioObj;

    // The sound's object, so that a caller can stop it early by destroying it; empty when
    // nothing plays.
    engine::Ref<engine::GameObject> playAudio(const std::string& name, bool isloop, float amount_time,
                                              float volume, bool isControllByStopAllAudio);
    void playMusic(const std::string& name, bool isLoop);
    // The clip "Music/" + name, or null when there is no such asset.
    std::shared_ptr<engine::AudioClip> getAudio(const std::string& name) const;
    void stopAllAudio();
    // Length in seconds of the music source's clip; 0 without one.
    float getCurrentMusicClipTimes() const;
    void updateAudioVolune(const std::string& name, int value);
    void updateMusicVolume(const EventValue& obj);

    void awake() override;
    void start() override;
    void onDestroy() override;
    std::string typeName() const override { return "AudioManager"; }

  private:
    engine::NotCopied<Subscription> musicPower_;  // a copy subscribes when it wakes
};
