/*
 * Plays sources through SDL_mixer. Short clips are decoded whole and share a fixed set of voices,
 * while long ones go through the single music stream. On the mixer's thread, effects on the voices
 * turn one-shots down under speech, and a last step over the finished sum moves that gain and
 * limits peaks. `current` gives a device only after a successful opening, so the other methods use
 * `_mixer` unchecked.
 */
#include "engine/audio/audio_device.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <span>

#include "engine/core/log.hpp"
#include "engine/math/scalar.hpp"

namespace engine {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferFrames = 1024;
constexpr int voiceCount = 32;
// Counted by source in `chooseVoice`.
constexpr int mostOneShotsOfAClip = 3;
constexpr float shortestStreamedClip = 15.f;

constexpr float limiterCeiling = 0.95f;
// Both channels pass through the limiter, so this is a gain of 2 per second: from 0.5 back to 1
// takes a quarter of a second.
constexpr float limiterRecoveryPerSample = 2.f / (sampleRate * 2);

AudioDevice* openDevice = nullptr;

int toMixerVolume(float volume) {
    return roundToInt(clamp01(volume) * MIX_MAX_VOLUME);
}

std::span<float> samplesIn(void* bytes, int size) {
    return {static_cast<float*>(bytes), static_cast<std::size_t>(size) / sizeof(float)};
}

/// The voices are summed as floats; this turns the sum down where it would clip, and slowly up again.
void limit(float& gain, std::span<float> samples) {
    for (float& sample : samples) {
        gain = std::min(1.f, gain + limiterRecoveryPerSample);
        // A sum of 1.9 at gain 1 sets the gain to 0.5 and comes out as 0.95. The cut applies to
        // the very sample that needs it, so none exceeds the ceiling.
        if (std::abs(sample) * gain > limiterCeiling) gain = limiterCeiling / std::abs(sample);
        sample *= gain;
    }
}

}  // namespace

struct AudioDevice::Mixer {
    /// Turns the one-shots down under speech. The mixer's thread runs the two static functions.
    struct Ducker {
        // A buffer lasts about 23 ms, so the fall from 1 to 0.35 takes 4 buffers, some 93 ms, and
        // the rise 17, some 0.4 seconds.
        static constexpr float duckedGain = 0.35f;
        static constexpr float fallPerBuffer = 0.2f;
        static constexpr float risePerBuffer = 0.04f;

        bool speechHeard = false;
        float gain = 1.f;

        // Called for each buffer that a speech voice fills. It leaves the samples alone and only
        // raises the flag.
        static void noticeSpeech(int, void*, int, void* self) { static_cast<Ducker*>(self)->speechHeard = true; }

        static void turnDown(int, void* bytes, int size, void* self) {
            for (float& sample : samplesIn(bytes, size)) sample *= static_cast<Ducker*>(self)->gain;
        }

        // Runs after all voices are mixed, so the gain is constant within a buffer. Clearing the
        // flag means that speech has to be heard again in the next one, and its end needs no
        // message.
        void finishBuffer() {
            gain = std::clamp(gain + (speechHeard ? -fallPerBuffer : risePerBuffer), duckedGain, 1.f);
            speechHeard = false;
        }
    };

    // Entry i describes mixer channel i. It stays filled after the sound ends, so only
    // `Mix_Playing` tells whether a voice is free.
    struct Voice {
        const AudioSource* source = nullptr;
        bool oneShot = false;
        float volume = 1.f;
        // Rises with each start, so the smallest number is the oldest voice.
        std::uint64_t number = 0;
    };

    std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>> decoded;
    std::array<Voice, voiceCount> voices;
    std::uint64_t voicesStarted = 0;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> stream{nullptr, Mix_FreeMusic};
    const AudioSource* streamSource = nullptr;
    float limiterGain = 1.f;
    Ducker ducker;

    static void finishBuffer(void* self, Uint8* bytes, int size) {
        auto& mixer = *static_cast<Mixer*>(self);
        mixer.ducker.finishBuffer();
        limit(mixer.limiterGain, samplesIn(bytes, size));
    }

    Mix_Chunk* decode(const AudioClip& clip) {
        // A failed file keeps its null entry, so it is tried and logged only once.
        const auto [entry, isNew] = decoded.try_emplace(clip.file(), nullptr, Mix_FreeChunk);
        if (isNew) entry->second.reset(Mix_LoadWAV(clip.file().c_str()));
        if (isNew && !entry->second) log::error("{} cannot be decoded: {}", clip.file().string(), Mix_GetError());
        return entry->second.get();
    }

    /// A free voice, unless an old one-shot has to make room. Negative when only main voices are sounding.
    int chooseVoice(const AudioSource& source) const {
        int free = -1, oldest = -1, oldestOwn = -1, own = 0;
        const auto keepOlder = [&](int& best, int i) {
            best = best < 0 || voices[i].number < voices[best].number ? i : best;
        };
        for (int i = 0; i < voiceCount; ++i) {
            if (!Mix_Playing(i)) {
                free = i;
            } else if (voices[i].oneShot) {
                keepOlder(oldest, i);
                if (voices[i].source == &source) keepOlder(oldestOwn, i), ++own;
            }
        }
        // The source's own limit comes first: its fourth one-shot replaces its oldest even when
        // voices are free. Otherwise a free voice is taken, then the oldest one-shot of any
        // source, and main voices are never displaced.
        return own >= mostOneShotsOfAClip ? oldestOwn : free >= 0 ? free : oldest;
    }

    void start(const AudioSource& source, bool oneShot, float volume) {
        Mix_Chunk* chunk = decode(*source.clip());
        const int voice = chooseVoice(source);
        if (!chunk || voice < 0) return;
        voices[voice] = {&source, oneShot, volume, ++voicesStarted};
        Mix_Volume(voice, toMixerVolume(volume * source.volume()));
        // Here -1 repeats without end and 0 plays once, whereas the music call in `startStream`
        // takes 1 for once.
        Mix_PlayChannel(voice, chunk, !oneShot && source.loops() ? -1 : 0);
        // Effects last only until their channel finishes. They are registered after the start,
        // because starting on a busy channel ends the old sound and its effects.
        if (oneShot)
            Mix_RegisterEffect(voice, Ducker::turnDown, nullptr, &ducker);
        else if (source.isSpeech())
            Mix_RegisterEffect(voice, Ducker::noticeSpeech, nullptr, &ducker);
    }

    void startStream(const AudioSource& source, float fromSeconds) {
        // There is one stream, so a new long clip replaces whichever source was streaming.
        stream.reset(Mix_LoadMUS(source.clip()->file().c_str()));
        if (!stream) return log::error("{} cannot be streamed: {}", source.clip()->file().string(), Mix_GetError());
        streamSource = &source;
        Mix_VolumeMusic(toMixerVolume(source.volume()));
        Mix_FadeInMusicPos(stream.get(), source.loops() ? -1 : 1, 0, static_cast<double>(fromSeconds));
    }

    void stop(const AudioSource& source, bool oneShotsToo) {
        if (streamSource == &source) {
            stream.reset();
            streamSource = nullptr;
        }
        for (int i = 0; i < voiceCount; ++i) {
            if (voices[i].source != &source || (voices[i].oneShot && !oneShotsToo)) continue;
            Mix_HaltChannel(i);
            // Forgets the source's address, which would otherwise dangle once the source is gone.
            voices[i] = {};
        }
    }
};

AudioDevice::AudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, 2, bufferFrames, nullptr, 0) != 0) {
        log::warning("no sound: {}", SDL_GetError());
        return;
    }
    _mixer = std::make_unique<Mixer>();
    Mix_AllocateChannels(voiceCount);
    Mix_SetPostMix(Mixer::finishBuffer, _mixer.get());
    openDevice = this;
}

AudioDevice::~AudioDevice() {
    // Cleared first, so that sources stopped or destroyed later no longer reach this device.
    openDevice = nullptr;
    if (_mixer) {
        // The mixer's thread holds pointers into `_mixer`, so the callback and the voices end
        // before it is freed. Its chunks and music are in turn freed before the audio is closed.
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltChannel(-1);
        _mixer.reset();
        Mix_CloseAudio();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice* AudioDevice::current() {
    return openDevice;
}

void AudioDevice::play(const AudioSource& source, float fromSeconds) {
    // A source has one main voice, so the old one ends first, while its one-shots sound on.
    stopMainVoice(source);
    if (source.clip()->length() >= shortestStreamedClip)
        _mixer->startStream(source, fromSeconds);
    else
        _mixer->start(source, false, 1.f);
}

void AudioDevice::playOneShot(const AudioSource& source, float volume) {
    _mixer->start(source, true, volume);
}
void AudioDevice::stopMainVoice(const AudioSource& source) {
    _mixer->stop(source, false);
}
void AudioDevice::stopAll(const AudioSource& source) {
    _mixer->stop(source, true);
}

void AudioDevice::updateVolume(const AudioSource& source) {
    if (_mixer->streamSource == &source) Mix_VolumeMusic(toMixerVolume(source.volume()));
    for (int i = 0; i < voiceCount; ++i)
        if (_mixer->voices[i].source == &source)
            Mix_Volume(i, toMixerVolume(_mixer->voices[i].volume * source.volume()));
}

}  // namespace engine
