#pragma once
// Sound through SDL_mixer: each voice plays on a mixer channel; clips are read once and kept.
// A voice whose channel has been taken by a newer one, or has ended, is gone: calls on it
// do nothing. Loops change on a playing voice: switching a loop off lets the current round
// finish; switching it on plays the clip again, looping, when the current round ends.
#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioBackend.h"

namespace engine::sdl {

class MixerAudioBackend : public AudioBackend {
  public:
    // Opens the audio device; null, with `why`, when there is none.
    static std::unique_ptr<MixerAudioBackend> open(std::string& why);
    ~MixerAudioBackend() override;

    Voice start(const AudioClip& clip, bool loop, float volume) override;
    void stop(Voice voice) override;
    void setLoop(Voice voice, bool loop) override;
    void setVolume(Voice voice, float volume) override;

    bool isPlaying(Voice voice) const;
    // Restarts voices that were switched to looping once their round ends; run every frame.
    void update();

  private:
    MixerAudioBackend() = default;
    struct Playing {
        int channel;
        Mix_Chunk* chunk;
        bool loop;           // what the source wants
        bool playedLoop;     // what the channel was started with
        uint32_t startedAt;  // SDL ticks
        double length;       // seconds of one round
    };
    Mix_Chunk* chunk(const AudioClip& clip);
    // The entry of a voice still on its channel, or null.
    Playing* find(Voice voice);
    const Playing* find(Voice voice) const;

    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<Voice, Playing> voices_;
    std::vector<Voice> channelVoice_;  // which voice each channel plays
    Voice next_ = 1;
    Engine::ServiceId service_ = 0;
};

}  // namespace engine::sdl
