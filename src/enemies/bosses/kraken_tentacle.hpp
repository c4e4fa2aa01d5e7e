#pragma once
#include "enemies/bosses/sway.hpp"
#include "enemies/enemy.hpp"

class GE_KrakenHead;

/// The kraken's limb: it rises, bends toward its target, attacks and sinks. Damage only forces it down early.
class GE_KrakenTentacle final : public GE_BaseEnemy {
public:
    enum class ENUM_krakenTentacleState { hiding, full, attack };

    static void describe(engine::Fields<GE_KrakenTentacle>& fields);
    void init() override;
    void update() override;
    bool isValidAggressionTarget() const override;
    bool canAttack() override;
    void dealDamage(float dmg, dmgType dType, GE_BaseUnit* source) override;

    void switchState(ENUM_krakenTentacleState state);
    /// Sunk far enough to be taken away.
    bool isHidden() const;
    void hideAndKill();

    ENUM_krakenTentacleState currentState = ENUM_krakenTentacleState::hiding;
    std::string currentSpawnPoint;
    Ref<GE_KrakenHead> parentKrakenHead;

private:
    void sink();
    void rise();
    ENUM_krakenTentacleState nextState() const;

    Ref<SceneObject> parentA, parentB, parentC, parentD, parentE, parentF, parentG, parentH, tip;
    std::vector<SwayingSegment> _segments;
    /// 1 takes all sway and bend out of it.
    float straightenP = 1.f;
    /// How far it is bent toward its target.
    float attackP = 0.f;
    float _dmgBufferFullStateToHiddenState = 0.f;
    float _modeSwitchTimer = 0.f;
    bool _dieOnHide = false;
};
