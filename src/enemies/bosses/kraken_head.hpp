#pragma once
#include "enemies/bosses/sway.hpp"
#include "enemies/enemy.hpp"

class GE_KrakenTentacle;

/// A boss that surfaces at one of the map's named points, raises tentacles at the others, and dives when hurt enough.
class GE_KrakenHead final : public GE_BaseEnemy {
public:
    enum class ENUM_krakenState { hiding, partial, full };

    static void describe(engine::Fields<GE_KrakenHead>& fields);
    void init() override;
    void update() override;
    bool isValidAggressionTarget() const override;
    bool canAttack() override;
    void setAttackDisplay(bool rewind) override;
    void dealDamage(float dmg, dmgType dType, GE_BaseUnit* source) override;
    void killUnit(GE_BaseUnit* killedBy) override;

    void switchState(ENUM_krakenState state);

    ENUM_krakenState currentState = ENUM_krakenState::hiding;

private:
    struct SpawnPoint {
        std::string name;
        bool occupied = false;
    };

    void animateBody();
    void growWithTime();
    void riseOrSink();
    void advanceState();
    void surfaceElsewhere();
    void spawnTentacle();
    void removeSunkenTentacles();
    std::vector<SpawnPoint*> freeSpawnPoints();
    bool freeSpawnPoint(std::string_view pointName);

    Ref<SceneObject> main, gunBeltA, gunBeltB, gunBeltC, coreA, coreB, coreC;
    std::vector<SwayingSegment> _segments;
    /// The angles of the three cores, in radians.
    float rA = 0.f, rB = 0.f, rC = 0.f;

    /// Taken since the last timed change of state.
    float _dmgBuffer = 0.f;
    float _modeSwitchTimer = 0.f;
    float _overallTimer = 0.f;
    bool _finalForm = false;

    std::vector<SpawnPoint> _occupiedSpawnPoints;
    std::string _currentSpawnPoint;
    std::vector<Ref<GE_KrakenTentacle>> _activeTentacles;
    float _spawnTentacleTimer = 0.f;
};
