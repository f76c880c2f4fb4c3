#pragma once
// A component that plays one clip at a time.
//
// Playing state and position follow the engine clock (advanced in the frame hook), the
// same whatever the backend: a clip that does not loop stops by itself at its end. Play
// starts the clip from its beginning, replacing what played before. A disabled or
// destroyed source stops.
#include <memory>

#include "engine/GameObject.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace engine {

class ComponentRegistry;

class AudioSource : public Component {
  public:
    void setClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }

    bool loop() const { return loop_; }
    void setLoop(bool loop);
    float volume() const { return volume_; }
    void setVolume(float volume);

    void play();
    void stop();
    bool isPlaying() const { return play_->playing; }
    // Seconds into the clip.
    double time() const { return play_->time; }

    void update() override;
    void onDisable() override { stop(); }
    void onDestroy() override { stop(); }
    std::string typeName() const override { return "AudioSource"; }
    // Registers the type with its template fields.
    static void registerType(ComponentRegistry& registry);

  private:
    void releaseVoice();

    std::shared_ptr<const AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1;
    // What plays now; a copy of the source has the clip and plays nothing.
    struct Playing {
        bool playing = false;
        double time = 0;
        AudioBackend::Voice voice = 0;
        uint64_t voiceGeneration = 0;
    };
    NotCopied<Playing> play_;
};

}  // namespace engine
