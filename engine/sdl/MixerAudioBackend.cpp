/*
 * Plays clips on a fixed set of SDL_mixer channels and hands out voice numbers for them. A voice
 * is known in two places that must agree: voices_ holds its state by number, and channelVoice_
 * says which voice owns each channel, 0 meaning none. start links the two, stop and update unlink
 * them, and find treats a voice whose channel has gone to another as finished. update runs as a
 * Draw service registered by open and removed by the destructor.
 */
#include "engine/sdl/MixerAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/Log.h"

namespace engine::sdl {
namespace {
constexpr int kChannels = 32;

// Whether a sound device or sound server may be there; without one the audio libraries
// only fill the log with their failures.
bool mayHaveAudio() {
    // A driver chosen through the environment counts even when the machine shows no device.
    if (SDL_getenv("SDL_AUDIODRIVER")) return true;
    if (std::filesystem::exists("/dev/snd")) return true;
    if (SDL_getenv("PULSE_SERVER")) return true;
    const char* runtime = SDL_getenv("XDG_RUNTIME_DIR");
    if (!runtime) return false;
    std::filesystem::path dir(runtime);
    return std::filesystem::exists(dir / "pulse" / "native") || std::filesystem::exists(dir / "pipewire-0");
}

// Volumes outside 0..1 are clamped first; with MIX_MAX_VOLUME at 128, 0.5 gives 64 and 1.7 gives
// 128.
int mixVolume(float v) {
    return int(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::open(std::string& why) {
    if (!mayHaveAudio()) {
        why = "no sound device";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        why = Mix_GetError();
        // No object exists yet whose destructor would do this, so the subsystem is released by
        // hand.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioBackend> b(new MixerAudioBackend);
    Mix_AllocateChannels(kChannels);
    b->channelVoice_.assign(kChannels, 0);
    MixerAudioBackend* self = b.get();
    b->service_ = Engine::instance().addService(Phase::Draw, [self](double) { self->update(); });
    return b;
}

MixerAudioBackend::~MixerAudioBackend() {
    // The service holds a raw pointer to this object, so it goes first. Channels are halted before
    // their chunks are freed.
    if (service_) Engine::instance().removeService(service_);
    Mix_HaltChannel(-1);
    for (auto& [path, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::chunk(const AudioClip& clip) {
    const std::string key = clip.path().string();
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(key.c_str());
    if (!c) log::error("cannot play " + key + ": " + Mix_GetError());
    // A failed load is stored as null too, so the file is tried and logged once.
    chunks_[key] = c;
    return c;
}

MixerAudioBackend::Playing* MixerAudioBackend::find(Voice voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return nullptr;
    int ch = it->second.channel;
    // The entry is stale if the channel now belongs to another voice; it is dropped here, even
    // when reached through the const overload.
    if (ch < 0 || ch >= int(channelVoice_.size()) || channelVoice_[ch] != voice) {
        voices_.erase(it);
        return nullptr;
    }
    return &it->second;
}

const MixerAudioBackend::Playing* MixerAudioBackend::find(Voice voice) const {
    return const_cast<MixerAudioBackend*>(this)->find(voice);
}

AudioBackend::Voice MixerAudioBackend::start(const AudioClip& clip, bool loop, float volume) {
    Voice v = next_++;
    Mix_Chunk* c = chunk(clip);
    if (!c) return v;  // a voice that plays nothing
    int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (ch < 0 || ch >= int(channelVoice_.size())) return v;  // every channel busy
    // A channel keeps the volume of its previous voice, so it is set at each start.
    Mix_Volume(ch, mixVolume(volume));
    // The earlier voice may have ended without update having cleared it yet.
    if (Voice old = channelVoice_[ch]) voices_.erase(old);
    channelVoice_[ch] = v;
    voices_[v] = {ch, c, loop, loop, SDL_GetTicks(), clip.length()};
    return v;
}

void MixerAudioBackend::stop(Voice voice) {
    if (Playing* p = find(voice)) {
        Mix_HaltChannel(p->channel);
        channelVoice_[p->channel] = 0;
        voices_.erase(voice);
    }
}

void MixerAudioBackend::setLoop(Voice voice, bool loop) {
    Playing* p = find(voice);
    if (!p || p->loop == loop) return;
    p->loop = loop;
    if (!loop && p->playedLoop && p->length > 0) {
        // End the channel where the current round ends.
        double elapsed = (SDL_GetTicks() - p->startedAt) / 1000.0;
        // With a 2 s clip and 5 s elapsed, fmod gives 1, so 1 s is left and the channel expires in
        // 1000 ms. The minimum of 1 matters because 0 would remove the expiry.
        double left = p->length - std::fmod(elapsed, p->length);
        Mix_ExpireChannel(p->channel, std::max(1, int(std::lround(left * 1000))));
    } else if (loop && p->playedLoop) {
        Mix_ExpireChannel(p->channel, -1);  // cancel an earlier end
    }
}

void MixerAudioBackend::setVolume(Voice voice, float volume) {
    if (Playing* p = find(voice)) Mix_Volume(p->channel, mixVolume(volume));
}

bool MixerAudioBackend::isPlaying(Voice voice) const {
    const Playing* p = find(voice);
    return p && Mix_Playing(p->channel);
}

void MixerAudioBackend::update() {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Playing& p = it->second;
        bool onChannel = channelVoice_[p.channel] == it->first;
        if (onChannel && !Mix_Playing(p.channel)) {
            if (p.loop) {
                // Switched to looping after it started: go on looping from here.
                Mix_PlayChannel(p.channel, p.chunk, -1);
                p.playedLoop = true;
                p.startedAt = SDL_GetTicks();
                ++it;
                continue;
            }
            channelVoice_[p.channel] = 0;
            onChannel = false;
        }
        // Erasing returns the next iterator, which keeps the walk valid.
        it = onChannel ? std::next(it) : voices_.erase(it);
    }
}

}  // namespace engine::sdl
