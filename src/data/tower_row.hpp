#pragma once
#include <string>

#include "data/game_const.hpp"
#include "engine/resources/fields.hpp"

/// The damage letter of the tower table.
enum class TowerDamage { P, E, F };

/// One row of the tower table (content/data/gamedata.xml): a tower or a variant, with its prices and statistics.
/// Each value with an `Inc` partner grows by it per level.
struct TowerRow {
    /// The table's key, the `type` attribute: a name of `towerArchType`.
    std::string type;
    engine::SpriteName icon;
    /// The card that holds the tower's button in the build menu, coloured after its family.
    engine::SpriteName frame;
    float techLevel = 0.f;
    float conversionCost = 0.f;
    float maxLevel = 0.f;
    float cost = 0.f;
    float costInc = 0.f;
    std::string buildName;
    std::string description;
    float health = 0.f;
    float healthInc = 0.f;
    float aimSpeed = 0.f;
    float aimSpeedInc = 0.f;
    float resP = 0.f;
    float resPInc = 0.f;
    float resE = 0.f;
    float resEInc = 0.f;
    float resF = 0.f;
    float resFInc = 0.f;
    float resC = 0.f;
    float resCInc = 0.f;
    TowerDamage dmgType = TowerDamage::P;
    float dmg = 0.f;
    float dmgInc = 0.f;
    float RPS = 0.f;
    float RPSInc = 0.f;
    float magSize = 0.f;
    float magSizeInc = 0.f;
    float reloadTime = 0.f;
    float reloadTimeInc = 0.f;
    float range = 0.f;
    float rangeInc = 0.f;
    std::string transformLinkA;
    std::string transformLinkB;
    std::string transformLinkC;
    // How the tower fights, beyond its numbers.
    /// Offered on an empty build point; the others are specialisations.
    bool baseTower = false;
    bool hitsAir = true;
    bool homing = false;
    bool firesAtAnyAngle = false;
    bool distributesRounds = false;
    /// The hit box rises by this and grows by twice as much.
    float hitBoxLift = 0.f;

    static void describe(engine::RecordFields<TowerRow>& fields);
    /// The declared fields, in the order the table's attributes are read.
    static const std::vector<engine::RecordField<TowerRow>>& fields();

    ::dmgType damageType() const;
    towerArchType archType() const;
};
