/*
 * Decides when a hero speaks and which recorded line is played. Loading fills a list of sounds for
 * the kinds of line found in the assets and randomises the timers; the update methods advance
 * those timers, and the event methods test them before speaking. Playback ends in
 * triggerChatter(), which marks the shared channel as taken until the completion callback, the
 * failsafe in update() or the reset hook frees it. Until load() has run the lists are empty and
 * nothing is heard.
 */
#include "heroes/hero_voice.hpp"

#include <utility>

#include "data/assets.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/reset_hook.hpp"
#include "framework/base_object.hpp"
#include "framework/sound_manager.hpp"
#include "framework/time.hpp"
#include "framework/tools.hpp"

namespace {

bool chatterFree = true;

const engine::ResetHook resetRadio([] {
    chatterFree = true;
    HeroVoice::chatterVolume = 1.f;
});

float secondsBetween(float low, float high) {
    return engine::random().range(low, high);
}

}  // namespace

void HeroVoice::load(QVBaseObject& speaker, std::string_view className) {
    _speaker = &speaker;
    _className = className;
    // Kill lines need a value above 0, so the first can come after 30 to 90 seconds of
    // updateSmallTalk().
    _timeSinceChatterAfterKilling = -secondsBetween(30.f, 90.f);
    _timeSinceTaunt = secondsBetween(0.f, 30.f);
    // Idle talk needs more than 60, so it first comes after 30 to 90 seconds without a target.
    _timeSinceEnemyEncountered = secondsBetween(-30.f, 30.f);
    initVoiceArrays();
}

void HeroVoice::initVoiceArrays() {
    const auto* table = BRAXOAssets::instance->heroChatter.find(_className);
    if (!table) return;
    for (std::size_t index = 0; index < _lines.size(); ++index) {
        // The enumerator's name is the key in the asset table, so renaming a Line entry silences
        // it until the data is renamed too.
        const std::string_view kind = engine::enumName(static_cast<Line>(index));
        const auto* names = table->find(kind);
        if (!names) {
            engine::log::error("{} has no chatter for type: {}", _className, kind);
            continue;
        }
        for (const std::string& name : *names)
            _lines[index].push_back(QVSoundManager::instance->getSoundObjByName(name));
    }
}

void HeroVoice::update() {
    _timeSinceAffirm += QVTime::deltaTime;
    // Any hero that has been silent for a while frees the channel, whoever is speaking.
    _chatterFailsafe -= QVTime::deltaTime;
    if (_chatterFailsafe < 0.f) chatterFree = true;
}

void HeroVoice::updateSmallTalk(bool hasTarget) {
    constexpr float boredAfter = 60.f;
    _timeSinceChatterAfterKilling += QVTime::deltaTime;
    _timeSinceTaunt += QVTime::deltaTime;
    if (hasTarget) return;

    _timeSinceEnemyEncountered += QVTime::deltaTime;
    if (_timeSinceEnemyEncountered <= boredAfter) return;
    sayIfChannelFree(Line::idle);
    // Reset even when the channel was busy, so a missed idle line is not retried. The next chance
    // comes after 70 to 105 more seconds without a target.
    _timeSinceEnemyEncountered = -secondsBetween(10.f, 45.f);
}

QVSoundObj* HeroVoice::triggerChatter(QVSoundObj* line) {
    constexpr float longestLine = 5.f;
    if (!line) return nullptr;

    auto& sounds = *QVSoundManager::instance;
    // Cuts off this hero's own previous line only; another hero's line plays on beneath the new
    // one.
    if (!chatterFree && _currentChatter) sounds.stopSound(_currentChatter);
    _currentChatter = line;
    line->aSource.setSpeech(true);
    QVSoundObj* playing = sounds.playSoundObj(line, false, chatterVolume, false);
    sounds.attachSoundCompleteCallback(line, _speaker, [](std::string_view) { chatterFree = true; });
    // Set after the stop and the attachment, so a callback that ran during either call could not
    // leave the channel marked free.
    chatterFree = false;
    _chatterFailsafe = longestLine;
    return playing;
}

QVSoundObj* HeroVoice::say(Line kind) {
    return linesOf(kind).empty() ? nullptr : triggerChatter(QVTools::getRandomElementFromList(linesOf(kind)));
}

QVSoundObj* HeroVoice::sayIfChannelFree(Line kind) {
    return chatterFree ? say(kind) : nullptr;
}

QVSoundObj* HeroVoice::greet(int overrideIndex) {
    const auto& greetings = linesOf(Line::greeting);
    if (greetings.empty() || !chatterFree) return nullptr;

    // Holds back acknowledgeOrder() for a second, so an order given right after the greeting does
    // not add a second line.
    _timeSinceAffirm = 0.f;
    if (overrideIndex < 0) return say(Line::greeting);
    if (std::cmp_less(overrideIndex, greetings.size())) {
        triggerChatter(greetings[static_cast<std::size_t>(overrideIndex)]);
    } else {
        engine::log::warning(
            "triggerGreetingSound() > specified an override index that couldn't be used ({}), class:{}", overrideIndex,
            _className);
    }
    return nullptr;
}

void HeroVoice::acknowledgeOrder() {
    constexpr float leastGap = 1.f;
    if (_timeSinceAffirm <= leastGap || !chatterFree) return;
    say(Line::receiveOrder);
    _timeSinceAffirm = 0.f;
}

void HeroVoice::onAttack() {
    constexpr float tauntAfter = 10.f;
    _timeSinceEnemyEncountered = 0.f;
    if (_timeSinceTaunt <= tauntAfter) return;
    sayIfChannelFree(Line::taunt);
    // The next taunt needs more than 10 again, so it is 20 to 70 seconds away, even if the channel
    // was busy this time.
    _timeSinceTaunt = -secondsBetween(10.f, 60.f);
}

void HeroVoice::onKill() {
    if (_timeSinceChatterAfterKilling <= 0.f) return;
    say(Line::afterKilling);
    _timeSinceChatterAfterKilling = -secondsBetween(10.f, 45.f);
}

void HeroVoice::onHit(float healthBefore, float healthAfter) {
    constexpr float heavyHit = 0.1f;
    // A drop from 0.80 to 0.72 is not heavy but passes the 0.75 mark, so it is voiced. A heavy hit
    // skips the second test and leaves the marks unrecorded.
    if (healthBefore - healthAfter > heavyHit || crossesNewMark(healthAfter)) say(Line::hurt);
}

bool HeroVoice::crossesNewMark(float health) {
    for (std::size_t i = 0; i < hurtMarks.size(); ++i) {
        // Records one mark per call, highest first: at 0.45 with nothing recorded, the first call
        // uses up 0.75 and the next 0.5.
        if (health < hurtMarks[i] && !std::exchange(_hasComplainedBelow[i], true)) return true;
    }
    return false;
}

void HeroVoice::onHealthChecked(float health) {
    for (std::size_t i = 0; i < hurtMarks.size(); ++i) {
        if (health > hurtMarks[i]) _hasComplainedBelow[i] = false;
    }
}
