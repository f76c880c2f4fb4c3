/*
 * Keeps playing state on the engine clock and mirrors it to a backend voice. play starts a voice
 * and records the backend generation it belongs to; later calls touch that voice only while the
 * generation still matches. update advances the time and either wraps it or stops the source at
 * the clip's end.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    // After an install the old voice number might belong to another sound in the new backend, so
    // only the field changes.
    if (play_->voice && play_->voiceGeneration == AudioBackend::generation())
        AudioBackend::current().setLoop(play_->voice, loop);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    if (play_->voice && play_->voiceGeneration == AudioBackend::generation())
        AudioBackend::current().setVolume(play_->voice, volume_);
}

void AudioSource::play() {
    if (!clip_) {
        stop();
        return;
    }
    // An ignored play leaves the current state as it was, whereas a missing clip, handled above,
    // stops the source.
    if (!isActiveAndEnabled()) {
        log::error("audio source on " + (gameObject() ? gameObject()->path() : std::string("nothing")) +
                   " is not active; play ignored");
        return;
    }
    // Must come before the new voice is stored, or the old one could no longer be stopped.
    releaseVoice();
    play_->playing = true;
    play_->time = 0;
    play_->voice = AudioBackend::current().start(*clip_, loop_, volume_);
    play_->voiceGeneration = AudioBackend::generation();
}

void AudioSource::stop() {
    releaseVoice();
    play_->playing = false;
    play_->time = 0;
}

void AudioSource::releaseVoice() {
    if (play_->voice && play_->voiceGeneration == AudioBackend::generation())
        AudioBackend::current().stop(play_->voice);
    // Forgotten even when the backend has changed, so a stale number does not linger.
    play_->voice = 0;
}

void AudioSource::update() {
    if (!play_->playing || !clip_) return;
    const double length = clip_->length();
    play_->time += Engine::instance().deltaTime();
    if (play_->time < length) return;
    // Wrapping keeps the overshoot: with length 2.0, a time of 2.2 becomes 0.2. A looping clip of
    // length 0 goes to stop() instead, as fmod by zero gives NaN.
    if (loop_ && length > 0) {
        play_->time = std::fmod(play_->time, length);
    } else {
        stop();
    }
}

void AudioSource::registerType(ComponentRegistry& r) {
    r.add<AudioSource>("AudioSource")
        .property<std::string>("clip",
                               [](AudioSource& a, const std::string& path) {
                                   // An empty path clears the clip quietly; a path that fails to
                                   // load also leaves the source without a clip, but logs it.
                                   if (path.empty()) return a.setClip(nullptr);
                                   auto clip = AudioClip::load(path);
                                   if (!clip) log::error("no audio clip " + path);
                                   a.setClip(clip);
                               })
        .property<bool>("loop", [](AudioSource& a, const bool& b) { a.setLoop(b); })
        .property<float>("volume", [](AudioSource& a, const float& v) { a.setVolume(v); });
}

}  // namespace engine
