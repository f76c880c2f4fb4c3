/*
 * Checks WAV header parsing, clip loading, playback by audio sources and the choice of the main
 * camera. The WAV tests build their files in memory and hand them straight to the parser. The
 * other tests run on a fixture that installs a silent backend and keeps a pointer to it, so a test
 * can drive a source, advance engine time and then read which voices the backend still holds.
 * Errors are checked through the log of the base fixture.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "EngineFixture.h"
#include "engine/Assets.h"
#include "engine/Camera.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;

namespace {

// Builds WAV bytes chunk by chunk.
struct Wav {
    std::string chunks;
    // The lowest byte goes first, as RIFF stores its numbers: u32(1000) gives the bytes E8 03 00
    // 00.
    static std::string u32(uint32_t v) { return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }
    static std::string u16(uint16_t v) { return {char(v), char(v >> 8)}; }
    // A given `declared` replaces the size field and leaves the body alone, so a test can announce
    // more bytes than really follow. Without it the field holds the body's true length.
    Wav& chunk(const std::string& id, const std::string& body, std::optional<uint32_t> declared = {}) {
        chunks += id + u32(declared ? *declared : uint32_t(body.size())) + body;
        // RIFF chunks start at even offsets, so an odd body is followed by one pad byte that the
        // size field does not count: "abc" declares 3 bytes and takes up 4.
        if (body.size() % 2) chunks += '\0';
        return *this;
    }
    // Unless `align` is given, the frame size is derived: 2 channels of 16 bits give 2 * 16 / 8 =
    // 4 bytes. The byte rate is computed from the frame size, so an explicit `align` changes both
    // fields.
    Wav& fmt(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits,
             std::optional<uint16_t> align = {}) {
        uint16_t a = align ? *align : uint16_t(channels * bits / 8);
        return chunk("fmt ", u16(format) + u16(channels) + u32(rate) + u32(rate * a) + u16(a) + u16(bits));
    }
    Wav& data(size_t bytes, std::optional<uint32_t> declared = {}) {
        return chunk("data", std::string(bytes, '\x01'), declared);
    }
    // The outer size covers the four bytes of "WAVE" and the chunks, but not the eight bytes in
    // front of them.
    std::string bytes() const { return "RIFF" + u32(uint32_t(4 + chunks.size())) + "WAVE" + chunks; }
};

std::optional<engine::WavFormat> parse(const std::string& bytes, std::string& error) {
    std::istringstream in(bytes);
    return AudioClip::parseWav(in, bytes.size(), error);
}

// The expected length is the data bytes present divided by rate times frame size. For the first
// case that is 22050 / (22050 * 2) = 0.5 s. The truncated case announces 2000 bytes but holds 200,
// which gives 200 / (1000 * 2) = 0.1 s.
TEST(WavTest, LengthsAndFormatsFromTheHeader) {
    struct Case {
        const char* what;
        std::string bytes;
        double seconds;
        int channels;
    } cases[] = {
        {"16-bit mono", Wav().fmt(1, 1, 22050, 16).data(22050).bytes(), 0.5, 1},
        {"8-bit stereo", Wav().fmt(1, 2, 8000, 8).data(4000).bytes(), 0.25, 2},
        {"float stereo", Wav().fmt(3, 2, 48000, 32).data(48000 * 8).bytes(), 1.0, 2},
        {"other chunks first, odd sized",
         Wav().chunk("LIST", "abc").fmt(1, 1, 1000, 16).chunk("x   ", "q").data(500).bytes(), 0.25, 1},
        {"truncated data counts what is there", Wav().fmt(1, 1, 1000, 16).data(200, 2000).bytes(), 0.1, 1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        auto f = parse(c.bytes, error);
        ASSERT_TRUE(f) << error;
        EXPECT_NEAR(f->seconds(), c.seconds, 1e-9);
        EXPECT_EQ(f->channels, c.channels);
    }
}

// Each reason only has to appear somewhere in the message. The format 2 case passes its frame size
// explicitly because 1 * 4 / 8 is 0 in integer arithmetic.
TEST(WavTest, BadFilesAreRefusedWithAReason) {
    struct Case {
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"RIFF", "too short"},
        {Wav().chunk("LIST", "ab").bytes(), "no format chunk"},
        {std::string("RIFX") + Wav::u32(4) + "WAVE", "not a RIFF/WAVE"},
        {"RIFF" + Wav::u32(4) + "AVI ", "not a RIFF/WAVE"},
        {Wav().data(10).fmt(1, 1, 1000, 16).bytes(), "data chunk before the format chunk"},
        {Wav().fmt(1, 1, 1000, 16).bytes(), "no data chunk"},
        {Wav().fmt(2, 1, 1000, 4, 256).data(10).bytes(), "unsupported sample format 2"},
        {Wav().fmt(1, 2, 1000, 16, 3).data(10).bytes(), "inconsistent format"},
        {Wav().fmt(1, 0, 1000, 16).data(10).bytes(), "inconsistent format"},
        {Wav().fmt(1, 1, 0, 16).data(10).bytes(), "inconsistent format"},
        {Wav().chunk("fmt ", "short").data(10).bytes(), "format chunk too short"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.reason);
        std::string error;
        EXPECT_FALSE(parse(c.bytes, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

class AudioTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The raw pointer has to be taken before the move, because the unique_ptr is empty
        // afterwards.
        auto backend = std::make_unique<engine::SilentAudioBackend>();
        silent = backend.get();
        engine::AudioBackend::install(std::move(backend));
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::AudioBackend::install(nullptr);
        // The asset root outlives a single test and the corrupt clip test points it at a temporary
        // folder, so it is put back here for whichever test runs next.
        engine::assets::setRoot(std::filesystem::path(REELCITY_SOURCE_DIR) / "assets");
    }
    engine::SilentAudioBackend* silent = nullptr;
};

// A name works with or without its extension. A missing clip is an ordinary result and not an
// error, so the log must stay empty. The path with ".." would lead back to an existing sound and
// is still refused.
TEST_F(AudioTest, TheGamesSoundsLoadFromTheAssetsAndAMissingOneGivesNothing) {
    struct Case {
        const char* name;
        double seconds;
    } cases[] = {
        {"Music/click", 0.08}, {"Music/spin_run", 0.6}, {"Music/bg", 4.0}, {"Music/click.wav", 0.08}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto clip = AudioClip::load(c.name);
        ASSERT_TRUE(clip);
        EXPECT_NEAR(clip->length(), c.seconds, 1e-4);
    }
    EXPECT_EQ(AudioClip::load("Music/click")->name(), "click");
    EXPECT_FALSE(AudioClip::load("Music/nothing_here"));
    EXPECT_FALSE(AudioClip::load("../assets/Music/click"));  // never outside the assets
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(AudioTest, ACorruptClipIsLoggedAndGivesNothing) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "Music");
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before load opens it.
    std::ofstream(dir.path() / "Music" / "broken.wav") << "this is no sound";
    engine::assets::setRoot(dir.path());
    EXPECT_FALSE(AudioClip::load("Music/broken"));
    EXPECT_TRUE(log.containsError("broken.wav is not a usable WAV file"));
}

TEST_F(AudioTest, ASourcePlaysForTheClipsLengthOrLoops) {
    auto clip = AudioClip::load("Music/spin_run");  // 0.6 s
    auto obj = GameObject::create("speaker");
    auto src = obj->addComponent<AudioSource>();
    src->setClip(clip);
    src->play();
    EXPECT_TRUE(src->isPlaying());
    ASSERT_EQ(silent->voices().size(), 1u);
    EXPECT_EQ(silent->voices().begin()->second.clip, "spin_run");
    advance(0.4);
    EXPECT_NEAR(src->time(), 0.4, 1e-6);
    // 0.4 + 0.2 reaches the clip's 0.6 s, so the source ends by itself and its voice goes away
    // without a call to stop.
    advance(0.2);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(silent->voices().empty());

    // The loop flag may be set after play, and reaches the playing voice.
    src->play();
    src->setLoop(true);
    EXPECT_TRUE(silent->voices().begin()->second.loop);
    // 1.5 s of a looping 0.6 s clip is two full rounds and 0.3 s of the third.
    advance(1.5);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.3, 1e-6);
    // Play again restarts from the beginning on a new voice.
    src->play();
    EXPECT_EQ(src->time(), 0);
    EXPECT_EQ(silent->voices().size(), 1u);
    // The count covers all three calls to play so far, while the voice list holds only the latest
    // one.
    EXPECT_EQ(silent->started(), 3u);
    src->stop();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(silent->voices().empty());
}

TEST_F(AudioTest, DisablingOrDestroyingStopsASource) {
    auto clip = AudioClip::load("Music/bg");
    auto a = GameObject::create("a")->addComponent<AudioSource>();
    auto b = GameObject::create("b")->addComponent<AudioSource>();
    a->setClip(clip);
    b->setClip(clip);
    a->play();
    b->play();
    EXPECT_EQ(silent->voices().size(), 2u);
    // Deactivating the object stops the source at once, with no frame in between. The destroyed
    // object below is checked after a frame has run.
    a->gameObject()->setActive(false);
    EXPECT_FALSE(a->isPlaying());
    GameObject::destroy(b->gameObject());
    advance(0.02);
    EXPECT_FALSE(b->isPlaying());
    EXPECT_TRUE(silent->voices().empty());

    a->play();  // on an inactive object
    EXPECT_FALSE(a->isPlaying());
    EXPECT_TRUE(log.containsError("is not active; play ignored"));
    auto c = GameObject::create("c")->addComponent<AudioSource>();
    c->play();  // no clip: nothing plays
    EXPECT_FALSE(c->isPlaying());
}

// A camera is found only while its isMain flag is set and its object is active and not destroyed.
// The second camera never sets the flag, so the flag must start out true.
TEST_F(AudioTest, TheMainCamera) {
    EXPECT_EQ(engine::Camera::main(), nullptr);
    auto other = GameObject::create("Other Camera")->addComponent<engine::Camera>();
    other->isMain = false;
    EXPECT_EQ(engine::Camera::main(), nullptr);
    auto cam = GameObject::create("Main Camera")->addComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(), cam.get());
    cam->gameObject()->setActive(false);
    EXPECT_EQ(engine::Camera::main(), nullptr);
    cam->gameObject()->setActive(true);
    EXPECT_EQ(engine::Camera::main(), cam.get());
    GameObject::destroy(cam->gameObject());
    advance(0.02);
    EXPECT_EQ(engine::Camera::main(), nullptr);
}

}  // namespace
