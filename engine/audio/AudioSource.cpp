#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    if (voice_ && voiceGeneration_ == AudioBackend::generation())
        AudioBackend::current().setLoop(voice_, loop);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    if (voice_ && voiceGeneration_ == AudioBackend::generation())
        AudioBackend::current().setVolume(voice_, volume_);
}

void AudioSource::play() {
    if (!clip_) {
        stop();
        return;
    }
    if (!isActiveAndEnabled()) {
        log::error("audio source on " + (gameObject() ? gameObject()->path() : std::string("nothing")) +
                   " is not active; play ignored");
        return;
    }
    releaseVoice();
    playing_ = true;
    time_ = 0;
    voice_ = AudioBackend::current().start(*clip_, loop_, volume_);
    voiceGeneration_ = AudioBackend::generation();
}

void AudioSource::stop() {
    releaseVoice();
    playing_ = false;
    time_ = 0;
}

void AudioSource::releaseVoice() {
    if (voice_ && voiceGeneration_ == AudioBackend::generation()) AudioBackend::current().stop(voice_);
    voice_ = 0;
}

void AudioSource::update() {
    if (!playing_ || !clip_) return;
    const double length = clip_->length();
    time_ += Engine::instance().deltaTime();
    if (time_ < length) return;
    if (loop_ && length > 0) {
        time_ = std::fmod(time_, length);
    } else {
        stop();
    }
}

}  // namespace engine
