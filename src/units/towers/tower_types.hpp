#pragma once
#include <array>

#include "data/game_const.hpp"
#include "engine/core/enum_names.hpp"

/// How each type of tower fights, beyond the numbers of the tower table.
struct TowerTypeSettings {
    towerArchType type;
    /// The hit box rises by this and grows by twice as much.
    float hitBoxLift;
    /// Offered on an empty build point; the others are specialisations.
    bool isBaseType = false;
    bool firesAtAnyAngle = false;
    bool distributesRounds = false;
    bool isHoming = false;
    bool hitsAir = true;

    constexpr std::string_view name() const { return engine::enumName(type); }
};

inline constexpr std::array<TowerTypeSettings, 12> towerTypes{{
    {.type = towerArchType::gatling, .hitBoxLift = 50.f, .isBaseType = true},
    {.type = towerArchType::blamwitzer, .hitBoxLift = 45.f},
    {.type = towerArchType::velocadrone, .hitBoxLift = 40.f},
    {.type = towerArchType::pulseCannon, .hitBoxLift = 50.f, .isBaseType = true},
    {.type = towerArchType::omnicannon, .hitBoxLift = 70.f, .firesAtAnyAngle = true, .distributesRounds = true},
    {.type = towerArchType::disruptorchet, .hitBoxLift = 40.f, .firesAtAnyAngle = true, .hitsAir = false},
    {.type = towerArchType::rocket, .hitBoxLift = 45.f, .isBaseType = true, .isHoming = true},
    {.type = towerArchType::needler,
     .hitBoxLift = 50.f,
     .firesAtAnyAngle = true,
     .distributesRounds = true,
     .isHoming = true},
    {.type = towerArchType::AABattery, .hitBoxLift = 50.f},
    {.type = towerArchType::shock,
     .hitBoxLift = 50.f,
     .isBaseType = true,
     .firesAtAnyAngle = true,
     .distributesRounds = true},
    {.type = towerArchType::healthGun, .hitBoxLift = 50.f},
    {.type = towerArchType::shieldEmitter, .hitBoxLift = 50.f, .firesAtAnyAngle = true, .distributesRounds = true},
}};
