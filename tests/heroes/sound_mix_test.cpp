// What the player hears, taken from the sound card's output: the audio is written to a file as it is played.
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "battle/game_controller.hpp"
#include "data/settings.hpp"
#include "engine/audio/audio_device.hpp"
#include "framework/sound_manager.hpp"
#include "heroes/hero_fixture.hpp"
#include "support/temporary_folder.hpp"

namespace {

using Samples = std::vector<float>;

float rms(const Samples& samples) {
    double sum = 0;
    for (const float sample : samples) sum += static_cast<double>(sample) * static_cast<double>(sample);
    return samples.empty() ? 0.f : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

float peak(const Samples& samples) {
    float loudest = 0.f;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    return loudest;
}

Samples lastHalf(const Samples& samples) {
    return {samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2), samples.end()};
}

constexpr float silence = 1e-4f;
constexpr float audible = 0.01f;

}  // namespace

class SoundMix : public HeroTest {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", _capture.c_str(), 1);
        HeroTest::SetUp();
        _device = std::make_unique<engine::AudioDevice>();
        if (!engine::AudioDevice::current()) GTEST_SKIP() << "no sound could be opened";
        sounds().stopMusic();
        listen(0.2f);
    }

    void TearDown() override {
        GE_Settings::SoundEffects = true;
        GE_Settings::MusicVolume = 1.f;
        _device.reset();
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        HeroTest::TearDown();
    }

    static QVSoundManager& sounds() { return *QVSoundManager::instance; }
    static QVSoundObj& sound(std::string_view name) { return *sounds().getSoundObjByName(name); }

    /// Runs the game in real time and gives what the card played meanwhile, as interleaved stereo. The card plays
    /// on by the clock, so on a slow machine the game takes fewer frames in the time rather than running over it:
    /// a voice then ends where the listening does.
    Samples listen(float seconds, const std::function<void()>& eachFrame = {}) {
        using namespace std::chrono;
        const auto frame = duration<double>(1.0 / 60.0);
        const std::uintmax_t from = std::filesystem::file_size(_capture);
        const auto start = steady_clock::now();
        const auto end = start + duration_cast<steady_clock::duration>(duration<double>(seconds));
        for (int i = 0; i < engine::roundToInt(seconds * 60.f) && (i == 0 || steady_clock::now() < end); ++i) {
            if (eachFrame) eachFrame();
            step();
            std::this_thread::sleep_until(start + duration_cast<steady_clock::duration>(frame * (i + 1)));
        }
        Samples played((std::filesystem::file_size(_capture) - from) / sizeof(float));
        std::ifstream(_capture, std::ios::binary)
            .seekg(static_cast<std::streamoff>(from))
            .read(reinterpret_cast<char*>(played.data()), static_cast<std::streamsize>(played.size() * sizeof(float)));
        return played;
    }

    static constexpr std::array gunSounds{"tower_gatling", "tower_cannon", "tower_flak",   "tower_rocket",
                                          "wpn_rifle",     "wpn_mortar",   "wpn_magnum", "wpn_heavyRifle"};

    /// Forty guns of eight kinds pull their triggers in this frame, as loud as a weapon plays.
    static void fortyGuns() {
        for (int gun = 0; gun < 40; ++gun) sounds().playSoundObj(&sound(gunSounds[gun % gunSounds.size()]), true, 1.f);
    }
    /// Cuts the guns' echoes short.
    static void ceaseFire() {
        for (const char* name : gunSounds) sounds().stopSoundByName(name);
    }

    /// A hero's line, as the chatter plays it. Gives its length.
    float speak() {
        QVSoundObj* line = hero(assault).triggerGreetingSound(-1);
        return line ? line->aSource.clip()->length() : 0.f;
    }

private:
    TemporaryFolder _folder;
    std::filesystem::path _capture = _folder.path / "played.raw";
    std::unique_ptr<engine::AudioDevice> _device;
};

TEST_F(SoundMix, TheEffectsSwitchSilencesEffectsButNotMusic) {
    for (const bool effects : {true, false}) {
        SCOPED_TRACE(effects);
        GE_Settings::SoundEffects = effects;
        const float shots = rms(listen(0.5f, fortyGuns));
        EXPECT_TRUE(effects ? shots > audible : shots < silence) << shots;
        ceaseFire();
        sounds().setMusic("music_horror", true);
        EXPECT_GT(rms(listen(0.5f)), audible);
        sounds().stopMusic();
    }
}

TEST_F(SoundMix, TheMusicVolumeSettingReachesTheMixer) {
    const auto playedAt = [&](float volume) {
        GE_Settings::MusicVolume = volume;
        sounds().stopMusic();
        sounds().setMusic("music_horror", true);
        return rms(listen(1.f));
    };
    const float full = playedAt(1.f);
    ASSERT_GT(full, audible);
    EXPECT_NEAR(playedAt(0.5f) / full, 0.5f, 0.1f);
    GE_Settings::MusicVolume = 0.f;
    sounds().ChangeMusicVolume();
    EXPECT_LT(rms(lastHalf(listen(0.5f))), silence);
}

TEST_F(SoundMix, APauseStopsTheRepairLoopAndResumingStartsItAgain) {
    GE_BaseTower& gatling = tower(towerArchType::gatling, {150.f, 0.f, 0.f});
    setHealth(gatling, 0.1f);
    hero(engineer);
    ASSERT_TRUE(waitUntil([&] { return sound("repair_gun").aSource.isPlaying(); }, 10.f));
    EXPECT_GT(rms(listen(0.5f)), audible);
    GE_Main::instance->pauseGame();
    EXPECT_LT(rms(lastHalf(listen(0.5f))), silence);
    GE_Main::instance->resumeGame();
    EXPECT_GT(rms(lastHalf(listen(0.5f))), audible);
}

TEST_F(SoundMix, FortyGunsDuckUnderAVoiceAndNeitherClipNorDrownIt) {
    const float length = speak();
    ASSERT_GT(length, 0.5f);
    const Samples voice = listen(length);
    const Samples guns = listen(length, fortyGuns);
    ceaseFire();
    speak();
    const Samples both = listen(length, fortyGuns);

    EXPECT_LT(peak(both), 1.f);
    EXPECT_LT(peak(guns), 1.f);
    // Under the voice the guns are turned down, so both together are quieter than the guns alone.
    EXPECT_LT(rms(both), rms(guns));
    // What the guns add to the mix, were they and the voice unrelated, is below the voice.
    const float gunsUnderVoice = std::sqrt(std::max(0.f, rms(both) * rms(both) - rms(voice) * rms(voice)));
    EXPECT_LT(gunsUnderVoice, rms(voice)) << "voice " << rms(voice) << ", all " << rms(both);
}
