/*
 * Runs a boss that cycles through hiding, partial and full. A timer brings it up from hiding to
 * partial and on to full, while damage can hasten the step to full and is the only way back into
 * hiding. Head and tentacles share one list of named map points, in which a point is marked
 * occupied while one of them holds it. Each update animates the body, advances the timers and the
 * state, and then spawns and clears tentacles.
 */
#include "enemies/bosses/kraken_head.hpp"

#include <algorithm>

#include "battle/game_map.hpp"
#include "enemies/bosses/kraken_tentacle.hpp"
#include "engine/core/log.hpp"
#include "engine/resources/fields.hpp"
#include "framework/time.hpp"
#include "framework/tools.hpp"
#include "units/battle_access.hpp"
#include "units/combat_math.hpp"
#include "units/weapons/weapon.hpp"

ENGINE_COMPONENT(GE_KrakenHead);

namespace {

using State = GE_KrakenHead::ENUM_krakenState;

constexpr float hidingY = -900.f;
constexpr float partialY = -250.f;
constexpr float modeSwitchDuration = 20.f;
constexpr float secondsToFinalForm = 240.f;
constexpr float secondsPerExtraRound = 80.f;
constexpr float secondsBetweenTentacles = 8.f;
constexpr std::size_t mostTentacles = 3;

void spin(SceneObject& core, float& angle, float radiansPerSecond) {
    // Wrapped to one turn so that the angle stays small and keeps its precision; fmod keeps the
    // sign, so a core turning backwards works as well.
    angle = std::fmod(angle + radiansPerSecond * QVTime::deltaTime, MathLib::R360);
    core.setLocalRotation(aroundUp(MathLib::radiansToDegrees(angle)));
}

}  // namespace

void GE_KrakenHead::describe(engine::Fields<GE_KrakenHead>& fields) {
    fields.inherit<GE_BaseEnemy>();
    fields.required("main", &GE_KrakenHead::main);
    fields.required("gunBeltA", &GE_KrakenHead::gunBeltA);
    fields.required("gunBeltB", &GE_KrakenHead::gunBeltB);
    fields.required("gunBeltC", &GE_KrakenHead::gunBeltC);
    fields.required("coreA", &GE_KrakenHead::coreA);
    fields.required("coreB", &GE_KrakenHead::coreB);
    fields.required("coreC", &GE_KrakenHead::coreC);
}

void GE_KrakenHead::init() {
    GE_BaseEnemy::init();
    _healthBarOffset = {30.f, 140.f, -90.f};
    _occupiedSpawnPoints = {{"k_A"}, {"k_B"}, {"k_C"}, {"k_D"}, {"k_E"}};
    // The last argument uses the number of belts added so far, giving 0, 0.75 and 1.5, so the
    // three belts differ.
    for (SceneObject* belt : {gunBeltA, gunBeltB, gunBeltC})
        _segments.emplace_back(belt, 0.025f, 0.1f, Vec2(0.75f * static_cast<float>(_segments.size())));
    main->setPosition({0.f, -650.f, 0.f});
    // The timer starts at 19 of 20 and runs at double speed while hiding, so the boss first
    // surfaces after about half a second.
    _modeSwitchTimer = modeSwitchDuration - 1.f;
}

// A dead head goes no further than the base update, and one shown in the menus is only animated,
// without states or tentacles.
void GE_KrakenHead::update() {
    GE_BaseEnemy::update();
    if (isDead()) return;
    showShadow(false);
    animateBody();
    if (isInUI) return;
    growWithTime();
    riseOrSink();
    advanceState();
    // The spawn timer stands still while three tentacles are up, so a lost one is not replaced at
    // once.
    if (_activeTentacles.size() < mostTentacles) spawnTentacle();
    removeSunkenTentacles();
}

void GE_KrakenHead::animateBody() {
    const float vigour = currentState == State::partial ? 0.66f : 1.66f;
    for (SwayingSegment& segment : _segments) {
        const Vec2 sway = segment.advance() * vigour;
        segment.part->setLocalEulerAngles({sway.x, 0.f, sway.y});
    }
    spin(*coreA, rA, 0.5f);
    spin(*coreB, rB, -0.75f);
    spin(*coreC, rC, 1.f);
}

void GE_KrakenHead::growWithTime() {
    _overallTimer += QVTime::deltaTime;
    // The exchange makes this happen once, raising the points from five to seven. The insertion
    // can move the list in memory, which is why points are remembered by name and not by pointer.
    if (_overallTimer > secondsToFinalForm && !std::exchange(_finalForm, true))
        _occupiedSpawnPoints.insert(_occupiedSpawnPoints.end(), {{"k_F"}, {"k_G"}});
    // One round per 80 seconds, rounded to the nearest: 400 seconds give 5. The limits hold it at
    // 3 early on and at 10 in the end.
    if (_wpn) _wpn->setMagazineSize(std::clamp(std::nearbyint(_overallTimer / secondsPerExtraRound), 3.f, 10.f));
}

void GE_KrakenHead::riseOrSink() {
    const bool isHiding = currentState == State::hiding;
    showHealthBar(!isHiding);
    easeToHeight(*main, isHiding ? hidingY : currentState == State::partial ? partialY : 0.f, 0.05f);
    // The body is switched off once it is below -850, as easing need not reach -900 exactly.
    // surfaceElsewhere switches it on again.
    if (isHiding && main->localPosition().y < hidingY + 50.f) main->setActive(false);
}

// Only damage ends the full state, and hiding takes half as long as the partial one.
void GE_KrakenHead::advanceState() {
    if (currentState == State::full) return;
    const bool isHiding = currentState == State::hiding;
    _modeSwitchTimer += (isHiding ? 2.f : 1.f) * QVTime::deltaTime;
    if (_modeSwitchTimer <= modeSwitchDuration) return;
    switchState(isHiding ? State::partial : State::full);
    _modeSwitchTimer = 0.f;
}

// Leaving hiding must go through here, since this is what picks a new point. The direct changes in
// dealDamage never leave hiding, so they skip nothing.
void GE_KrakenHead::switchState(State state) {
    if (state == currentState) return;
    _dmgBuffer = 0.f;
    if (currentState == State::hiding) surfaceElsewhere();
    currentState = state;
}

void GE_KrakenHead::surfaceElsewhere() {
    // The old point is released first and is therefore among the choices. On the first surfacing
    // the name is empty and matches no point.
    freeSpawnPoint(std::exchange(_currentSpawnPoint, {}));
    main->setActive(true);
    const std::vector<SpawnPoint*> choices = freeSpawnPoints();
    // Five points less three tentacles leave two, so fewer means that a point was not released.
    // The head then stays where it is and holds no point.
    if (choices.size() < 2) return engine::log::error("spawn slots were not correctly freed");
    SpawnPoint& point = *QVTools::getRandomElementFromList(choices);
    point.occupied = true;
    _currentSpawnPoint = point.name;
    setPosition(GE_GameMap::instance->getPositionOfNamedNode(point.name));
}

// The pointers lead into _occupiedSpawnPoints and are valid only until that list grows.
std::vector<GE_KrakenHead::SpawnPoint*> GE_KrakenHead::freeSpawnPoints() {
    std::vector<SpawnPoint*> points;
    for (SpawnPoint& point : _occupiedSpawnPoints)
        if (!point.occupied) points.push_back(&point);
    return points;
}

bool GE_KrakenHead::freeSpawnPoint(std::string_view pointName) {
    const auto point = std::ranges::find(_occupiedSpawnPoints, pointName, &SpawnPoint::name);
    if (point == _occupiedSpawnPoints.end()) return false;
    point->occupied = false;
    return true;
}

void GE_KrakenHead::spawnTentacle() {
    _spawnTentacleTimer += QVTime::deltaTime;
    if (_spawnTentacleTimer <= secondsBetweenTentacles) return;
    // Cleared before the attempt, so a failed spawn waits another eight seconds.
    _spawnTentacleTimer = 0.f;

    // There are always more points than limbs.
    SpawnPoint& point = *QVTools::getRandomElementFromList(freeSpawnPoints());
    const engine::Template* prefab = BRAXOAssets::instance->getEnemyTransformByLookup("krakenTentacleTesla");
    auto* tentacle = dynamic_cast<GE_KrakenTentacle*>(unitManager().spawnEnemyFromPrefab(prefab, 0));
    if (!tentacle) return;
    tentacle->setPosition(GE_GameMap::instance->getPositionOfNamedNode(point.name));
    tentacle->parentKrakenHead = this;
    tentacle->currentSpawnPoint = point.name;
    // Marked only after the tentacle exists; a failed spawn leaves the point free.
    point.occupied = true;
    _activeTentacles.push_back(tentacle);
}

// A tentacle gives its point back only once it is hidden, so nothing new rises where one is still
// sinking.
void GE_KrakenHead::removeSunkenTentacles() {
    std::erase_if(_activeTentacles, [this](GE_KrakenTentacle* tentacle) {
        if (!tentacle || !tentacle->isHidden()) return false;
        if (!freeSpawnPoint(tentacle->currentSpawnPoint))
            engine::log::error("the tentacle spawn point could not be freed: {}", tentacle->currentSpawnPoint);
        tentacle->destruct();
        return true;
    });
}

bool GE_KrakenHead::isValidAggressionTarget() const {
    return currentState != State::hiding && GE_BaseEnemy::isValidAggressionTarget();
}

bool GE_KrakenHead::canAttack() {
    return currentState == State::full && GE_BaseEnemy::canAttack();
}

void GE_KrakenHead::setAttackDisplay(bool rewind) {
    if (rewind) passTurnToNextTarget();
}

// These changes of state go past switchState on purpose: the buffer and the timer run on through them.
void GE_KrakenHead::dealDamage(float dmg, dmgType dType, GE_BaseUnit* source) {
    if (_health <= 0.f) return;
    const float health = getHealthP();
    if (currentState == State::partial && _dmgBuffer > std::max(10000.f * square(health), 5000.f))
        currentState = State::full;
    if (currentState == State::full && _dmgBuffer > std::max(50000.f * health, 20000.f)) currentState = State::hiding;
    _dmgBuffer += dmg;
    // Uses the state just reached: the hit that drives the head into hiding already counts for
    // only a tenth.
    const float exposure = currentState == State::full ? 1.f : currentState == State::partial ? 0.5f : 0.1f;
    GE_BaseEnemy::dealDamage(dmg * exposure, dType, source);
}

void GE_KrakenHead::killUnit(GE_BaseUnit* killedBy) {
    // Keeps the event, the camera move and the tentacles' end from being repeated for a head that
    // is already dead. The tentacles are told here because update() no longer tends them after
    // death.
    if (!isDead()) {
        GE_GameMap::instance->handleEngineEvent("krakenDown", 0.f);
        GE_GameMap::instance->targetCameraOnUnit(this, 1.f);
        for (GE_KrakenTentacle* tentacle : _activeTentacles)
            if (tentacle) tentacle->hideAndKill();
    }
    GE_BaseEnemy::killUnit(killedBy);
}
