#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "framework/vocabulary.hpp"

class QVBaseObject;
class QVSoundObj;

/// A hero's spoken lines. The squad shares one radio channel: small talk waits for it, urgent lines speak over it.
class HeroVoice {
public:
    enum class Line {
        afterKilling,
        awaitOrder,
        death,
        defeat,
        fallenAlly,
        greeting,
        hurt,
        idle,
        receiveOrder,
        taunt,
        victory
    };

    /// Of every hero's lines.
    static inline float chatterVolume = 1.f;

    /// Also staggers the timers, so that a squad does not talk in chorus.
    void load(QVBaseObject& speaker, std::string_view className);
    void update();
    void updateSmallTalk(bool hasTarget);

    // Each returns the line that it started, or none.
    QVSoundObj* say(Line kind);
    QVSoundObj* sayIfChannelFree(Line kind);
    QVSoundObj* triggerChatter(QVSoundObj* line);
    /// A random line for a negative index. A chosen line is played but not returned.
    QVSoundObj* greet(int overrideIndex);

    void acknowledgeOrder();
    void onAttack();
    void onKill();
    void onHit(float healthBefore, float healthAfter);
    /// Lets the hero complain again about the marks that its health has climbed back over.
    void onHealthChecked(float health);

private:
    static constexpr std::array hurtMarks{0.75f, 0.5f, 0.25f};

    void initVoiceArrays();
    bool crossesNewMark(float health);
    std::vector<QVSoundObj*>& linesOf(Line kind) { return _lines[static_cast<std::size_t>(kind)]; }

    Ref<QVBaseObject> _speaker;
    std::string_view _className;
    std::array<std::vector<QVSoundObj*>, static_cast<std::size_t>(Line::victory) + 1> _lines;
    QVSoundObj* _currentChatter = nullptr;
    float _chatterFailsafe = 0.f;
    float _timeSinceAffirm = 0.f;
    float _timeSinceChatterAfterKilling = 0.f;
    float _timeSinceEnemyEncountered = 0.f;
    float _timeSinceTaunt = 0.f;
    std::array<bool, hurtMarks.size()> _hasComplainedBelow{};
};
