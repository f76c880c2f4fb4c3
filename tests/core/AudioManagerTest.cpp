/*
 * Checks the sound and music player against a silent backend, with game time moved forward by
 * hand. A sound is a copy of the manager's template object, tracked in audioObj until its lifetime
 * ends, while music plays through a single source on the main camera. The tests compare three
 * views of the same moment: the manager's list, the objects themselves and the voices the backend
 * is playing.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "WavFile.h"
#include "core/AudioManager.h"
#include "core/AutoDestoryComponent.h"
#include "core/BaseGEManager.h"
#include "core/GameEventManager.h"
#include "core/GameObjctProperty.h"
#include "engine/Assets.h"
#include "engine/Camera.h"
#include "engine/audio/AudioBackend.h"

using engine::AudioSource;
using engine::GameObject;

namespace {

// The start scene's sound part: a main camera and the manager with its sound template,
// over a folder of clips of known lengths.
class AudioManagerTest : public EngineFixture {
  protected:
    // The asset root and the backend are in place before the manager and its camera exist, so
    // whatever these look up on waking is the test's own.
    void SetUp() override {
        EngineFixture::SetUp();
        writeWav(assets.path() / "Music" / "click.wav", 0.3);
        writeWav(assets.path() / "Music" / "short.wav", 0.2);
        writeWav(assets.path() / "Music" / "bg.wav", 4);
        writeWav(assets.path() / "Music" / "other.wav", 2);
        engine::assets::setRoot(assets.path());
        auto backend = std::make_unique<engine::SilentAudioBackend>();
        // Installing moves ownership to the engine, so the raw pointer is taken first and is only
        // borrowed.
        silent = backend.get();
        engine::AudioBackend::install(std::move(backend));

        camera = GameObject::create("Main Camera");
        camera->addComponent<engine::Camera>();
        auto obj = GameObject::create("AudioManager");
        // This child is the template: playAudio copies it for each sound, and without it a sound
        // is logged and skipped.
        GameObject::create("audio_obj", obj.get());
        manager = obj->addComponent<AudioManager>();
    }
    // The engine is torn down while the backend is still installed. The asset root is
    // process-wide, so it is set back for the tests that follow.
    void TearDown() override {
        EngineFixture::TearDown();
        engine::AudioBackend::install(nullptr);
        engine::assets::setRoot(std::filesystem::path(REELCITY_SOURCE_DIR) / "assets");
    }
    // A lifetime of -1 asks for the default, twice the clip's length. The last argument puts the
    // sound under the control of isStopAllAudio.
    void press(const std::string& name = "click", float lifetime = -1) {
        manager->playAudio(name, false, lifetime, -1, true);
    }
    // Counts the sources on the camera, to show that repeated music does not add another; the cast
    // is null for other components, which add 0.
    size_t musicSources() const {
        size_t n = 0;
        for (auto& c : camera->components()) n += std::dynamic_pointer_cast<AudioSource>(c) != nullptr;
        return n;
    }

    TempDir assets;
    engine::SilentAudioBackend* silent = nullptr;
    GameObject::Ptr camera;
    std::shared_ptr<AudioManager> manager;
};

TEST_F(AudioManagerTest, ASoundObjectLivesTwiceItsClipOrTheGivenTime) {
    struct Case {
        const char* clip;
        float amount;
        // The 0.3 s click lives 0.6 s by default, and an amount of 0 gives the same default as -1.
        // A positive amount is taken as it is, even 0.1 s for a clip of 0.2 s, which then ends
        // early.
        double lifetime;
    } cases[] = {{"click", -1, 0.6}, {"short", 5, 5.0}, {"click", 0, 0.6}, {"short", 0.1f, 0.1}};
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.clip) + " " + std::to_string(c.amount));
        press(c.clip, c.amount);
        ASSERT_EQ(manager->audioObj.size(), 1u);
        // The list holds weak references. Locking one keeps the object readable after its
        // destruction, which the checks below need.
        auto sound = manager->audioObj[0].lock();
        ASSERT_TRUE(sound);
        EXPECT_EQ(sound->parent(), manager->gameObject());
        auto source = sound->getComponent<AudioSource>();
        ASSERT_TRUE(source);
        EXPECT_TRUE(source->isPlaying());
        EXPECT_EQ(source->clip()->name(), c.clip);
        EXPECT_FALSE(source->loop());

        // Looks 0.04 s before the end and then 0.04 s after it, which leaves room for whole
        // frames. For 0.6 s these moments are 0.56 s and 0.64 s.
        advance(c.lifetime - 0.04);
        EXPECT_EQ(manager->audioObj.size(), 1u);
        EXPECT_FALSE(sound->destroyed());
        advance(0.08);
        EXPECT_TRUE(manager->audioObj.empty());
        EXPECT_TRUE(sound->destroyed());
        EXPECT_TRUE(silent->voices().empty());
    }
}

TEST_F(AudioManagerTest, ASoundObjectCarriesEveryComponentOfItsTemplate) {
    // A template with a source of its own (volume, looping), a lifetime and a marker.
    GameObject* tmpl = manager->gameObject()->find("audio_obj");
    tmpl->transform().localPosition = {1, 2, 3};
    auto source = tmpl->addComponent<AudioSource>();
    // These values are unlike what a newly added component would be expected to hold, so finding
    // them on the sound shows that they were copied.
    source->setVolume(0.25f);
    auto life = tmpl->addComponent<AutoDestoryComponent>();
    life->isJustEnable = true;
    tmpl->addComponent<GameObjctProperty>()->setParam("kind", "sfx");
    GameObject::create("child", tmpl);

    press("click");
    ASSERT_EQ(manager->audioObj.size(), 1u);
    auto sound = manager->audioObj[0].lock();
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->transform().localPosition, (engine::Vec3{1, 2, 3}));
    ASSERT_EQ(sound->components().size(), 3u);  // the template's own, none added
    auto played = sound->getComponent<AudioSource>();
    ASSERT_TRUE(played);
    // The sound must own its source: sharing the template's would let one sound change or stop
    // another.
    EXPECT_NE(played, source);
    EXPECT_FLOAT_EQ(played->volume(), 0.25f);
    EXPECT_TRUE(played->isPlaying());
    EXPECT_FALSE(source->isPlaying());  // the template itself stays silent
    EXPECT_EQ(silent->voices().size(), 1u);
    EXPECT_TRUE(sound->getComponent<AutoDestoryComponent>()->isJustEnable);
    EXPECT_EQ(sound->getComponent<GameObjctProperty>()->getParam("kind"), "sfx");
    ASSERT_TRUE(sound->find("child"));

    // Its lifetime deactivates it (isJustEnable) instead of destroying it.
    advance(0.7);
    // 0.7 s is past the default lifetime of 0.6 s. Deactivation must also end the voice, since the
    // object itself stays.
    EXPECT_FALSE(sound->destroyed());
    EXPECT_FALSE(sound->activeSelf());
    EXPECT_TRUE(silent->voices().empty());
}

TEST_F(AudioManagerTest, QuickPressesOverlap) {
    press();
    advance(0.1);
    press();
    ASSERT_EQ(manager->audioObj.size(), 2u);
    EXPECT_NE(manager->audioObj[0].get(), manager->audioObj[1].get());
    advance(0.1);
    EXPECT_EQ(silent->voices().size(), 2u);  // both playing at 0.2 s
    advance(0.22);
    EXPECT_EQ(silent->voices().size(), 0u);   // both 0.3 s clips have played out by 0.42 s
    EXPECT_EQ(manager->audioObj.size(), 2u);  // but their objects live on
    advance(0.24);                            // 0.66 s: the first one's 0.6 s are up
    ASSERT_EQ(manager->audioObj.size(), 1u);
    // 0.78 s: the second sound began at 0.1 s, so its 0.6 s ended at 0.7 s.
    advance(0.12);
    EXPECT_TRUE(manager->audioObj.empty());
}

TEST_F(AudioManagerTest, StopAllControlMissingClipsAndStopAllAudio) {
    // The flag blocks new sounds that are under its control; it does not touch music or sounds
    // played outside that control.
    manager->isStopAllAudio = true;
    press();
    EXPECT_TRUE(manager->audioObj.empty());
    manager->playAudio("click", false, -1, -1, false);  // not under stop-all control
    EXPECT_EQ(manager->audioObj.size(), 1u);
    manager->playMusic("bg", true);  // music is never stopped by the flag
    EXPECT_TRUE(manager->musicSource->isPlaying());
    manager->isStopAllAudio = false;

    // A missing sound clip leaves no object and no log line, so the list still holds just the
    // uncontrolled click.
    press("no_such_sound");
    EXPECT_EQ(manager->audioObj.size(), 1u);
    EXPECT_TRUE(log.lines().empty());

    press();
    auto first = manager->audioObj[0].lock();
    // Empties the list at once, and the objects are gone after later frames. It leaves
    // isStopAllAudio off, so new sounds may still play.
    manager->stopAllAudio();
    EXPECT_TRUE(manager->audioObj.empty());
    EXPECT_FALSE(manager->isStopAllAudio);
    advance(1);
    EXPECT_TRUE(first->destroyed());
    EXPECT_EQ(manager->gameObject()->childCount(), 1u);  // only the template is left
    EXPECT_EQ(silent->voices().size(), 1u);              // the music
}

TEST_F(AudioManagerTest, MusicPlayedTwiceKeepsOneSourceAndAMissingClipKeepsTheOldOne) {
    manager->playMusic("bg", true);
    auto source = manager->musicSource.lock();
    ASSERT_TRUE(source);
    EXPECT_EQ(source->gameObject(), camera.get());
    EXPECT_TRUE(source->loop());
    EXPECT_FLOAT_EQ(manager->getCurrentMusicClipTimes(), 4);
    advance(1);
    // Playing the same clip again rewinds the existing source: after 1 s its time is back at 0 and
    // there is still one voice.
    manager->playMusic("bg", true);
    EXPECT_EQ(musicSources(), 1u);
    EXPECT_EQ(manager->musicSource.get(), source.get());
    EXPECT_EQ(source->time(), 0);  // restarted
    EXPECT_EQ(silent->voices().size(), 1u);

    advance(1);
    manager->playMusic("missing", false);
    EXPECT_FALSE(source->loop());             // the flag changes...
    EXPECT_EQ(source->clip()->name(), "bg");  // ...the clip does not
    EXPECT_TRUE(source->isPlaying());
    // One second has passed since the restart, so a time of 1 shows that the missing clip did not
    // interrupt the music.
    EXPECT_NEAR(source->time(), 1, 1e-6);

    manager->playMusic("other", true);
    EXPECT_EQ(source->clip()->name(), "other");
    EXPECT_FLOAT_EQ(manager->getCurrentMusicClipTimes(), 2);
    EXPECT_EQ(musicSources(), 1u);
    EXPECT_EQ(silent->voices().size(), 1u);
}

TEST_F(AudioManagerTest, AMissingCameraIsLoggedAndSkippedAndANewCameraGetsANewSource) {
    GameObject::destroy(camera.get());
    // Destruction takes effect during a frame, so a short step is needed before the camera counts
    // as gone.
    advance(0.02);
    // Without a music source the length is 0 instead of a failure.
    EXPECT_FLOAT_EQ(manager->getCurrentMusicClipTimes(), 0);
    manager->playMusic("bg", true);
    EXPECT_TRUE(log.containsError("no main camera; music bg skipped"));
    EXPECT_FALSE(manager->musicSource);

    camera = GameObject::create("Main Camera");
    camera->addComponent<engine::Camera>();
    // The camera is looked up again when music is played, so one created later is used without any
    // reset of the manager.
    manager->playMusic("bg", true);
    ASSERT_TRUE(manager->musicSource);
    EXPECT_EQ(manager->musicSource->gameObject(), camera.get());
}

TEST_F(AudioManagerTest, AMissingTemplateIsLoggedAndSkipped) {
    GameObject::destroy(manager->gameObject()->find("audio_obj"));
    // Lets the template's destruction take effect before the press looks for it.
    advance(0.02);
    press();
    EXPECT_TRUE(manager->audioObj.empty());
    EXPECT_TRUE(log.containsError("no sound template \"audio_obj\""));
}

TEST_F(AudioManagerTest, InstanceAndTheMusicPowerSubscriptionFollowTheManagersLife) {
    EXPECT_EQ(AudioManager::Instance, manager.get());
    EXPECT_EQ(BaseGEManager::instance().listenerCount("MuiscPowerValue"), 1u);
    GameEventManager::DispatchEvent("MuiscPowerValue", 5);  // heard, and changes nothing
    press();
    // The manager goes while its sound lives on: the sound's end must not reach it.
    GameObject::destroy(manager.get());
    // Only the component was destroyed, so its object and the sound below it live on. The test's
    // shared pointer keeps the manager's memory valid, which allows its list to be read
    // afterwards.
    advance(0.02);
    EXPECT_EQ(AudioManager::Instance, nullptr);
    EXPECT_EQ(BaseGEManager::instance().listenerCount("MuiscPowerValue"), 0u);
    auto sound = manager->audioObj[0].lock();
    advance(1);
    EXPECT_TRUE(sound->destroyed());
    // The entry stays because the end of a sound removes it only through a living manager.
    EXPECT_EQ(manager->audioObj.size(), 1u);  // the dead manager was left alone
}

}  // namespace
