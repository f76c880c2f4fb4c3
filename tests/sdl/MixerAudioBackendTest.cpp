/*
 * Drives the mixer backend through real voices: each test writes short WAV files into a temporary
 * asset folder, loads them as clips and asks the backend which voices are playing. Playback runs
 * in real time, so the clips last seconds, long enough not to end before the checks.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "EngineFixture.h"
#include "TempAssets.h"
#include "WavFile.h"
#include "engine/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/sdl/MixerAudioBackend.h"

using engine::sdl::MixerAudioBackend;

// SDL's dummy audio driver mixes in real time without a sound card.
class MixerAudioBackendTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Must come before the open below, because SDL picks its audio driver from this variable
        // when audio starts.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string why;
        backend = MixerAudioBackend::open(why);
        ASSERT_NE(backend, nullptr) << why;
    }
    void TearDown() override {
        // The backend goes first, while the fixture it was opened under is still up.
        backend.reset();
        unsetenv("SDL_AUDIODRIVER");
        EngineFixture::TearDown();
    }
    std::shared_ptr<engine::AudioClip> clip(const std::string& name, double seconds) {
        writeWav(engine::assets::root() / "Music" / (name + ".wav"), seconds);
        return engine::AudioClip::load("Music/" + name);
    }
    TempAssets assets;
    std::unique_ptr<MixerAudioBackend> backend;
};

TEST_F(MixerAudioBackendTest, VoicesPlayUntilStoppedAndStopOnlyThemselves) {
    auto music = clip("bg", 5), click = clip("click", 3);
    ASSERT_TRUE(music && click);
    auto a = backend->start(*music, true, 0.8f);
    auto b = backend->start(*click, false, 1.f);
    EXPECT_NE(a, b);
    EXPECT_TRUE(backend->isPlaying(a));
    EXPECT_TRUE(backend->isPlaying(b));
    backend->setVolume(a, 0.2f);
    backend->setLoop(a, false);
    backend->setLoop(b, true);
    EXPECT_TRUE(backend->isPlaying(a));
    backend->stop(b);
    EXPECT_FALSE(backend->isPlaying(b));
    EXPECT_TRUE(backend->isPlaying(a));
    backend->stop(b);  // twice, and voices never made, do nothing
    backend->stop(12345);
    backend->setVolume(12345, 1);
    EXPECT_FALSE(backend->isPlaying(12345));
    backend->update();
    EXPECT_TRUE(backend->isPlaying(a));
}

TEST_F(MixerAudioBackendTest, WithEveryChannelBusyANewVoicePlaysNothingAndTheOthersGoOn) {
    auto c = clip("long", 5);
    std::vector<engine::AudioBackend::Voice> voices;
    // 40 starts against 32 channels leave the last 8 voices silent; the five-second clip keeps
    // early voices from ending and freeing a channel during the loop.
    for (int i = 0; i < 40; ++i) voices.push_back(backend->start(*c, false, 1));
    int playing = 0;
    for (auto v : voices) playing += backend->isPlaying(v) ? 1 : 0;
    EXPECT_EQ(playing, 32);
    EXPECT_TRUE(backend->isPlaying(voices.front()));
    EXPECT_FALSE(backend->isPlaying(voices.back()));
    // A freed channel takes the next voice.
    backend->stop(voices.front());
    auto next = backend->start(*c, false, 1);
    EXPECT_TRUE(backend->isPlaying(next));
}

TEST_F(MixerAudioBackendTest, AClipThatCannotBeReadPlaysNothingAndSaysSo) {
    // One channel of 16 bits takes 2 bytes a frame, hence the block align. The clip is built
    // directly, so the missing file is first met in start().
    engine::WavFormat f;
    f.channels = 1;
    f.sampleRate = 1000;
    f.bitsPerSample = 16;
    f.blockAlign = 2;
    engine::AudioClip missing("gone", engine::assets::root() / "Music/gone.wav", f);
    auto v = backend->start(missing, false, 1);
    // Even a failed start returns a nonzero voice, which stop() accepts below.
    EXPECT_NE(v, 0u);
    EXPECT_FALSE(backend->isPlaying(v));
    EXPECT_TRUE(log.containsError("cannot play")) << log.all();
    backend->stop(v);
}
