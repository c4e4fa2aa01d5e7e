#pragma once
#include "engine/audio/audio.hpp"

namespace engine {

/// The sound card. While one exists, audio sources are heard; if it cannot be opened they stay silent.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    /// None while nothing can be heard.
    static AudioDevice* current();

    /// The source's main voice. Only a streamed clip can start in the middle.
    void play(const AudioSource& source, float fromSeconds);
    void playOneShot(const AudioSource& source, float volume);
    void stopMainVoice(const AudioSource& source);
    void stopAll(const AudioSource& source);
    void updateVolume(const AudioSource& source);

private:
    struct Mixer;

    std::unique_ptr<Mixer> _mixer;
};

}  // namespace engine
