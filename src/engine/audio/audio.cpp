/*
 * Keeps the state of sound sources by the clock and passes each change on to the device, if there
 * is one. Positions and endings follow from the start time and the clip's measured length, never
 * from the device.
 */
#include "engine/audio/audio.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/audio/audio_device.hpp"
#include "engine/core/clock.hpp"

namespace engine {
namespace {

/// The last page of an Ogg file is never longer.
constexpr std::streamoff longestPage = 65307;

std::string readBytes(std::ifstream& file, std::streamoff from, std::streamoff count) {
    std::string bytes(static_cast<std::size_t>(count), '\0');
    file.seekg(from).read(bytes.data(), static_cast<std::streamsize>(count));
    return bytes;
}

/// The little-endian number that lies `skip` bytes after `mark`; 0 when there is none.
std::uint32_t numberAfter(const std::string& bytes, std::size_t mark, std::size_t skip) {
    // The first test must come first: adding to `npos` would wrap around and could pass the
    // second.
    if (mark == bytes.npos || mark + skip + 4 > bytes.size()) return 0;
    std::uint32_t number = 0;
    // The highest byte goes first: 44 AC 00 00 in hex gives AC44, which is 44100. The cast keeps
    // bytes from 80 up from turning negative.
    for (int i = 3; i >= 0; --i) number = number << 8 | static_cast<unsigned char>(bytes[mark + skip + i]);
    return number;
}

/// The first page gives the sample rate and the last the count of samples, so nothing has to be decoded.
float measure(const std::filesystem::path& path) {
    // Opened at its end, the file tells its size; a failed open gives -1 and so a length of 0.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    if (size <= 0) return 0.f;
    const std::string head = readBytes(file, 0, std::min<std::streamoff>(size, 128));
    const std::string tail = readBytes(file, size - std::min(size, longestPage), std::min(size, longestPage));
    // The rate follows the 7 bytes of the mark, 4 of version and 1 of channels.
    const std::uint32_t rate = numberAfter(head, head.find("\1vorbis"), 12);
    // The position comes after the mark, a version byte and a flag byte. Only its low 32 bits are
    // read, enough for about 27 hours at 44100 Hz.
    const std::uint32_t samples = numberAfter(tail, tail.rfind("OggS"), 6);
    return rate > 0 ? static_cast<float>(samples) / static_cast<float>(rate) : 0.f;
}

}  // namespace

AudioClip::AudioClip(std::filesystem::path file) : _file(std::move(file)), _name(_file.stem()) {}

float AudioClip::length() const {
    // Negative means not measured yet. A failure is stored as 0, so the file is not read again.
    return _length >= 0.f ? _length : _length = measure(_file);
}

AudioSource::AudioSource(AudioClipPtr clip) : _clip(std::move(clip)) {}
AudioSource::~AudioSource() {
    // The device keeps raw pointers to the sources it plays, so they must be cleared before this
    // one goes.
    stop();
}

void AudioSource::startMainVoice(float from) {
    _state = State::playing;
    // Set back by `from`, so that the time since then is the position: starting at 3 when the
    // clock shows 10 stores 7.
    _startedAt = clock::realTime() - static_cast<double>(from);
    if (AudioDevice* device = AudioDevice::current()) device->play(*this, from);
}

void AudioSource::play() {
    startMainVoice(_state == State::paused ? _pausedAt : 0.f);
}

void AudioSource::playOneShot(float volume) {
    _oneShotsEndAt = clock::realTime() + static_cast<double>(_clip->length());
    if (AudioDevice* device = AudioDevice::current()) device->playOneShot(*this, volume);
}

void AudioSource::stop() {
    _state = State::stopped;
    _oneShotsEndAt = 0;
    if (AudioDevice* device = AudioDevice::current()) device->stopAll(*this);
}

void AudioSource::pause() {
    if (!mainVoicePlaying()) return;
    // Must come before the change of state, after which `position` would return the old
    // `_pausedAt`.
    _pausedAt = position();
    _state = State::paused;
    if (AudioDevice* device = AudioDevice::current()) device->stopMainVoice(*this);
}

bool AudioSource::mainVoicePlaying() const {
    return _state == State::playing &&
           (_loops || clock::realTime() - _startedAt < static_cast<double>(_clip->length()));
}

bool AudioSource::isPlaying() const {
    return mainVoicePlaying() || clock::realTime() < _oneShotsEndAt;
}

void AudioSource::setVolume(float volume) {
    _volume = volume;
    if (AudioDevice* device = AudioDevice::current()) device->updateVolume(*this);
}

void AudioSource::setLoops(bool loops) {
    if (loops == _loops) return;
    // Both depend on `_loops`, so they are read before it changes. After 7 seconds of a looping
    // 3-second clip the position is 1, and without loops 2 seconds remain.
    const bool sounding = mainVoicePlaying();
    const float reached = position();
    _loops = loops;
    // The device takes the loop setting only when a voice starts, hence the restart. A clip that
    // has run out is still marked as playing, and without the stop new loops would revive it.
    if (sounding)
        startMainVoice(reached);
    else if (_state == State::playing)
        _state = State::stopped;
}

float AudioSource::position() const {
    if (_state == State::paused) return _pausedAt;
    if (!mainVoicePlaying() || _clip->length() <= 0.f) return 0.f;
    return static_cast<float>(std::fmod(clock::realTime() - _startedAt, static_cast<double>(_clip->length())));
}

void AudioSource::setPosition(float seconds) {
    if (_state == State::paused) _pausedAt = seconds;
    if (mainVoicePlaying()) startMainVoice(seconds);
}

}  // namespace engine
