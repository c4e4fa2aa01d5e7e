/*
 * Keeps one QVSoundObj per clip name and plays effects, music and loops through it. The working
 * lists hold plain pointers into the dictionary, whose entries stay in place as others are added.
 * Each update advances the one-shot timers, runs completion callbacks and then looks after the
 * loops, which stop while the time scale is 0 and resume afterwards. Music takes the same play
 * path as effects but is tracked by name in _currentMusic.
 */
#include "framework/sound_manager.hpp"

#include <algorithm>

#include "data/settings.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/resources/fields.hpp"
#include "engine/resources/resources.hpp"

ENGINE_COMPONENT(QVSoundManager);

namespace {

/// Music at its loudest setting plays at this volume.
constexpr float musicLevel = 0.5f;

// Duplicates would do harm: a sound listed twice in _counting would have its timer advanced twice
// per frame.
void addOnce(std::vector<QVSoundObj*>& sounds, QVSoundObj* sound) {
    if (std::ranges::count(sounds, sound) == 0) sounds.push_back(sound);
}

}  // namespace

void QVSoundManager::awake() {
    instance = this;
}

void QVSoundManager::update() {
    const float delta = engine::clock::delta();
    // With a least time of 0.02 and frames of 0.016, a sound stays listed at 0.016 and leaves at
    // 0.032, when its next one-shot may play.
    for (QVSoundObj* sound : _counting) sound->oneShotTimer += delta;
    std::erase_if(_counting,
                  [](const QVSoundObj* sound) { return sound->oneShotTimer >= sound->minTimeBetweenOneShots; });
    runCompletionCallbacks();
    if (engine::clock::timeScale() > 0.f) {
        // Resumed loops rejoin _activeLoops first, so the check for abandoned ones covers them in
        // the same frame.
        resumePausedLoops();
        stopAbandonedLoops();
    } else {
        stopAllLoops();
    }
}

std::vector<std::string> QVSoundManager::loadSoundsInFolder(std::string_view folder) {
    std::vector<std::string> names;
    for (const engine::AudioClipPtr& clip : engine::resources::clipsIn(folder)) {
        names.push_back(clip->name());
        // The first clip of a name wins; a later one leaves the entry and its settings untouched.
        const auto [entry, added] = _soundDictionary.try_emplace(clip->name(), clip);
        // A new sound's timer starts at 0, below its least time, so it has to count before its
        // first one-shot can play.
        if (!added)
            engine::log::warning("duplicate sound with the name: {}", clip->name());
        else if (!(entry->second.oneShotTimer >= entry->second.minTimeBetweenOneShots))
            _counting.push_back(&entry->second);
    }
    return names;
}

QVSoundObj* QVSoundManager::find(std::string_view soundName) {
    const auto found = _soundDictionary.find(soundName);
    return found == _soundDictionary.end() ? nullptr : &found->second;
}

QVSoundObj* QVSoundManager::getSoundObjByName(std::string_view soundName) {
    QVSoundObj* sound = find(soundName);
    if (!sound) engine::log::warning("couldn't find sound named: {}", soundName);
    return sound;
}

QVSoundObj* QVSoundManager::playSoundByName(std::string_view soundName, bool oneShot, float volume, bool isMusic) {
    QVSoundObj* sound = find(soundName);
    // An empty name means silence and is not worth a warning.
    if (!sound && !soundName.empty()) engine::log::warning("could not find sound named: {}", soundName);
    return playSoundObj(sound, oneShot, volume, isMusic);
}

QVSoundObj* QVSoundManager::playSoundObj(QVSoundObj* sound, bool oneShot, float volume, bool isMusic) {
    if (!sound || (!isMusic && !GE_Settings::SoundEffects)) return nullptr;
    // A MusicVolume of 0.8 with musicLevel gives 0.8 * 0.5 = 0.4. Music also passes the check
    // above when effects are switched off.
    const float loudness = isMusic ? GE_Settings::MusicVolume * volume : volume;
    if (!oneShot) {
        sound->aSource.setVolume(loudness);
        // A one-shot that comes too early is dropped, yet the sound is still returned, so the
        // result does not prove that anything was heard.
        sound->aSource.play();
    } else if (sound->oneShotTimer >= sound->minTimeBetweenOneShots) {
        sound->aSource.playOneShot(loudness);
        sound->oneShotTimer = 0.f;
        addOnce(_counting, sound);
    }
    return sound;
}

QVSoundObj* QVSoundManager::playSoundObj(const SfxItem& item, bool) {
    return playSoundByName(item.name, false, item.volume);
}

void QVSoundManager::stopSound(QVSoundObj* sound) {
    if (sound) sound->aSource.stop();
}

void QVSoundManager::stopSoundByName(std::string_view soundName) {
    stopSound(find(soundName));
}

void QVSoundManager::setMusic(std::string_view musicName, bool loop) {
    // This returns before loop is looked at, so a repeated call cannot change the looping of the
    // current tune.
    if (musicName == _currentMusic) return;
    // Must come before the new name is stored, since stopMusic finds the old tune by _currentMusic
    // and then clears it.
    stopMusic();
    _currentMusic = musicName;
    if (QVSoundObj* music = playSoundByName(musicName, false, musicLevel, true)) music->aSource.setLoops(loop);
}

void QVSoundManager::stopMusic() {
    stopSoundByName(_currentMusic);
    _currentMusic.clear();
}

void QVSoundManager::pauseMusic(bool pause) {
    QVSoundObj* music = find(_currentMusic);
    if (!music) return;
    if (pause) {
        musicPausedTime = music->aSource.position();
        music->aSource.pause();
    } else {
        music->aSource.play();
        // Set after play(), which starts from the beginning. The position is the one saved by the
        // last pause, so resume only after pausing the same tune.
        music->aSource.setPosition(musicPausedTime);
    }
}

void QVSoundManager::ChangeMusicVolume() {
    // Uses the same product as setMusic, so a tune already playing matches one started afresh.
    if (QVSoundObj* music = find(_currentMusic)) music->aSource.setVolume(GE_Settings::MusicVolume * musicLevel);
}

void QVSoundManager::startAttachedLoop(QVBaseObject* sourceObject, QVSoundObj* loopSound, float volume) {
    if (!loopSound || std::ranges::count(loopSound->loopAttachments, sourceObject, &Ref<QVBaseObject>::get) > 0) return;
    loopSound->loopAttachments.emplace_back(sourceObject);
    // A further object joins the running loop without restarting it, and its volume is ignored.
    if (!loopSound->aSource.isPlaying()) {
        playSoundObj(loopSound, false, volume);
        loopSound->aSource.setLoops(true);
    }
    addOnce(_activeLoops, loopSound);
}

void QVSoundManager::stopAbandonedLoops() {
    for (QVSoundObj* loop : _activeLoops) {
        // References to destroyed objects are dropped first; the loop stops only when no
        // attachment is left.
        std::erase_if(loop->loopAttachments, [](const Ref<QVBaseObject>& attached) { return !attached; });
        if (loop->loopAttachments.empty()) loop->aSource.stop();
    }
    std::erase_if(_activeLoops, [](const QVSoundObj* loop) { return loop->loopAttachments.empty(); });
}

/// The attachments stay: what still holds a loop when play resumes hears it again, the repair gun's hum among them.
void QVSoundManager::stopAllLoops() {
    for (QVSoundObj* loop : _activeLoops) {
        loop->aSource.stop();
        addOnce(_pausedLoops, loop);
    }
    _activeLoops.clear();
}

void QVSoundManager::resumePausedLoops() {
    // The list is emptied before the walk. A loop whose objects all went during the pause is
    // thereby forgotten.
    for (QVSoundObj* loop : std::exchange(_pausedLoops, {})) {
        std::erase_if(loop->loopAttachments, [](const Ref<QVBaseObject>& attached) { return !attached; });
        if (loop->loopAttachments.empty() || loop->aSource.isPlaying()) continue;
        // The volume given to startAttachedLoop is not stored elsewhere, so it is read back from
        // the source.
        playSoundObj(loop, false, loop->aSource.volume());
        addOnce(_activeLoops, loop);
    }
}

void QVSoundManager::attachSoundCompleteCallback(QVSoundObj* sound, QVBaseObject* callbackObject,
                                                 QVSoundObj::Callback callback) {
    if (!sound) return;
    if (const QVBaseObject* earlier = sound->soundCompleteCallbackObj)
        engine::log::info("sound ({}) already has an active callback: {}", sound->soundName, earlier->name());
    // A sound holds one callback: a second request replaces the first, which is then never called.
    sound->soundCompleteCallbackObj = callbackObject;
    sound->soundCompleteCallback = std::move(callback);
    addOnce(_callbackList, sound);
}

void QVSoundManager::runCompletionCallbacks() {
    // A copy is walked because the loop erases from _callbackList and a callback may add to it.
    const std::vector<QVSoundObj*> newestFirst(_callbackList.rbegin(), _callbackList.rend());
    for (QVSoundObj* sound : newestFirst) {
        if (sound->aSource.isPlaying() || !sound->soundCompleteCallbackObj) continue;
        std::exchange(sound->soundCompleteCallback, nullptr)(sound->soundName);
        sound->soundCompleteCallbackObj = nullptr;
        std::erase(_callbackList, sound);
    }
}
