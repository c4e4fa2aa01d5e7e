#pragma once
#include <functional>
#include <map>

#include "engine/audio/audio.hpp"
#include "framework/base_object.hpp"
#include "framework/sound_effects.hpp"

/// A registered clip with its one source. It lives as long as the manager, so a plain pointer may be kept.
class QVSoundObj {
public:
    using Callback = std::function<void(const std::string& soundName)>;

    explicit QVSoundObj(const engine::AudioClipPtr& clip) : soundName(clip->name()), aSource(clip) {}

    std::string soundName;
    engine::AudioSource aSource;
    /// The loop plays while any of these exists. An object leaves it by erasing itself.
    std::vector<Ref<QVBaseObject>> loopAttachments;
    float minTimeBetweenOneShots = 0.02f;
    float oneShotTimer = 0.f;
    Ref<QVBaseObject> soundCompleteCallbackObj;
    Callback soundCompleteCallback;
};

/// Plays every sound and tune of the game, by clip name.
class QVSoundManager final : public engine::Component {
public:
    static inline Ref<QVSoundManager> instance;

    void awake() override;
    void update() override;

    /// Returns the names of the folder's clips, those that were registered before included.
    std::vector<std::string> loadSoundsInFolder(std::string_view folder);
    int numSoundsLoaded() const { return static_cast<int>(_soundDictionary.size()); }
    QVSoundObj* getSoundObjByName(std::string_view soundName);

    // A one-shot overlaps earlier plays but is rate-limited; any other play restarts the sound.
    // They return none when sound effects are switched off.
    QVSoundObj* playSoundByName(std::string_view soundName, bool oneShot = false, float volume = 1.f,
                                bool isMusic = false);
    QVSoundObj* playSoundObj(QVSoundObj* sound, bool oneShot = false, float volume = 1.f, bool isMusic = false);
    /// Always restarts, whatever the flag says.
    QVSoundObj* playSoundObj(const SfxItem& item, bool oneShot = false);
    void stopSound(QVSoundObj* sound);
    void stopSoundByName(std::string_view soundName);

    /// The tune that is already current plays on.
    void setMusic(std::string_view musicName, bool loop);
    void stopMusic();
    void pauseMusic(bool pause);
    void ChangeMusicVolume();
    const std::string& currentMusic() const { return _currentMusic; }

    void startAttachedLoop(QVBaseObject* sourceObject, QVSoundObj* loopSound, float volume);
    /// Calls `callback` once the sound has stopped, unless `callbackObject` has gone by then.
    void attachSoundCompleteCallback(QVSoundObj* sound, QVBaseObject* callbackObject, QVSoundObj::Callback callback);

    /// Counted by the controller, from 0 to 1000 and round again.
    int frameID = 0;

private:
    QVSoundObj* find(std::string_view soundName);
    void runCompletionCallbacks();
    void stopAbandonedLoops();
    void stopAllLoops();
    void resumePausedLoops();

    std::map<std::string, QVSoundObj, std::less<>> _soundDictionary;
    /// The sounds whose one-shot timer is still below their least time between one-shots. Only these count: a timer
    /// that has reached it decides nothing more until the next one-shot sets it to 0 again.
    std::vector<QVSoundObj*> _counting;
    std::vector<QVSoundObj*> _callbackList;
    std::vector<QVSoundObj*> _activeLoops;
    /// Stopped by a pause, to start again after it.
    std::vector<QVSoundObj*> _pausedLoops;
    std::string _currentMusic;
    float musicPausedTime = 0.f;
};
