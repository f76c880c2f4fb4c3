/*
 * Holds the one installed backend, created silent on first use, and a counter that tells sources
 * when their voices have gone stale.
 */
#include "engine/audio/AudioBackend.h"

namespace engine {

namespace {
std::unique_ptr<AudioBackend>& slot() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<SilentAudioBackend>();
    return backend;
}
// Starts at 1, so a source's initial voiceGeneration of 0 matches no backend.
uint64_t generationCount = 1;
}  // namespace

uint64_t AudioBackend::generation() {
    return generationCount;
}

AudioBackend& AudioBackend::current() {
    return *slot();
}

void AudioBackend::install(std::unique_ptr<AudioBackend> backend) {
    slot() = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
    ++generationCount;
}

AudioBackend::Voice SilentAudioBackend::start(const AudioClip& clip, bool loop, float volume) {
    Voice v = next_++;
    voices_[v] = {clip.name(), loop, volume};
    ++started_;
    return v;
}

void SilentAudioBackend::setLoop(Voice voice, bool loop) {
    // Uses find rather than operator[], which would add an entry for a voice already stopped.
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.loop = loop;
}

void SilentAudioBackend::setVolume(Voice voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

}  // namespace engine
