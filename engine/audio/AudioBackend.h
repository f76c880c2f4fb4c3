#pragma once
// Where sound goes. The engine's audio sources keep their own playing state and time from
// the engine clock; a backend only makes (or, when silent, does not make) the sound.
// The silent backend is installed by default, for headless runs and tests.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioBackend {
  public:
    using Voice = uint64_t;  // 0 is never a voice

    virtual ~AudioBackend() = default;
    // Starts the clip from its beginning.
    virtual Voice start(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void stop(Voice voice) = 0;
    virtual void setLoop(Voice voice, bool loop) = 0;
    virtual void setVolume(Voice voice, float volume) = 0;

    static AudioBackend& current();
    // Replaces the backend (null: the silent one). Voices of the old backend are forgotten:
    // a source that was playing stays playing in its own state but is heard no more.
    static void install(std::unique_ptr<AudioBackend> backend);
    // Changes with every install, so that a source never hands an old voice to a new backend.
    static uint64_t generation();
};

// Makes no sound; remembers what is playing so that tests can see it.
class SilentAudioBackend : public AudioBackend {
  public:
    struct VoiceInfo {
        std::string clip;
        bool loop;
        float volume;
    };

    Voice start(const AudioClip& clip, bool loop, float volume) override;
    void stop(Voice voice) override { voices_.erase(voice); }
    void setLoop(Voice voice, bool loop) override;
    void setVolume(Voice voice, float volume) override;

    const std::map<Voice, VoiceInfo>& voices() const { return voices_; }
    uint64_t started() const { return started_; }

  private:
    std::map<Voice, VoiceInfo> voices_;
    Voice next_ = 1;
    uint64_t started_ = 0;
};

}  // namespace engine
