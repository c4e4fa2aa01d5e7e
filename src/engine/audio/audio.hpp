#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

/// An Ogg file. Long clips are streamed, one at a time; the others are decoded on first use.
class AudioClip {
public:
    explicit AudioClip(std::filesystem::path file);

    /// The file's name without its extension.
    const std::string& name() const { return _name; }
    const std::filesystem::path& file() const { return _file; }
    /// In seconds; 0 for a file that is no Ogg.
    float length() const;

private:
    std::filesystem::path _file;
    std::string _name;
    mutable float _length = -1.f;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

/// Plays one clip. Its state follows real frame time, so it is the same with and without a sound card.
class AudioSource {
public:
    explicit AudioSource(AudioClipPtr clip);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    const AudioClipPtr& clip() const { return _clip; }

    /// From the beginning, or onward after `pause`.
    void play();
    /// Once more, on top of whatever is sounding, at `volume` times the source's.
    void playOneShot(float volume = 1.f);
    /// Silences the one-shots too.
    void stop();
    void pause();
    /// One-shots count.
    bool isPlaying() const;

    float volume() const { return _volume; }
    void setVolume(float volume);
    bool loops() const { return _loops; }
    void setLoops(bool loops);
    /// While speech plays, all one-shots are turned down.
    bool isSpeech() const { return _isSpeech; }
    void setSpeech(bool isSpeech) { _isSpeech = isSpeech; }
    /// Seconds into the clip.
    float position() const;
    void setPosition(float seconds);

private:
    enum class State { stopped, playing, paused };

    bool mainVoicePlaying() const;
    void startMainVoice(float from);

    AudioClipPtr _clip;
    State _state = State::stopped;
    float _volume = 1.f;
    bool _loops = false;
    bool _isSpeech = false;
    double _startedAt = 0;
    double _oneShotsEndAt = 0;
    float _pausedAt = 0.f;
};

}  // namespace engine
