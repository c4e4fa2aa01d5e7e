/*
 * Animates ground enemies in code, mostly after the shared enemy update has run. Swinging parts
 * share one scheme: a phase grows each frame, its sine gives a swing from -1 to 1, and a table
 * built beforehand turns that swing into a rotation. The blob applies the same idea to single
 * vertices, with phases stored at init. The tables and stored phases must exist before the first
 * frame that reads them.
 */
#include "enemies/kinds/walkers.hpp"

#include <cstring>

#include "engine/animation/animator.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/fields.hpp"
#include "framework/math_lib.hpp"
#include "framework/time.hpp"
#include "units/combat_math.hpp"
#include "units/weapons/weapon.hpp"

ENGINE_COMPONENT(GE_GenericHorrorUnit);
ENGINE_COMPONENT(GE_GhostTrain);
ENGINE_COMPONENT(GE_MobilityButcher);
ENGINE_COMPONENT(GE_ShanktopusArm);
ENGINE_COMPONENT(GE_Shanktopus);
ENGINE_COMPONENT(GE_GhostBot);
ENGINE_COMPONENT(GE_KaiserCrab);
ENGINE_COMPONENT(GE_Wartoise);
ENGINE_COMPONENT(GE_HeadTenant);
ENGINE_COMPONENT(GE_Blob);
ENGINE_COMPONENT(GE_Carrot);

namespace {

constexpr float blobScale = 1.25f;

/// Arbitrary, but the same for vertices that lie on each other, so that the skin does not tear at its seams.
float phaseAt(Vec3 vertex, float seed) {
    // The large factors set close vertices far apart in phase: a step of 1 along y adds 78.2
    // radians, over twelve full rounds.
    return dot(vertex, Vec3(12.9898f, 78.233f, 37.719f)) + seed;
}

// Set on every wartoise every frame, so it resolves its bit once.
const engine::AnimatorFlag movingFlag("moving");

Vec2 turnOf(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

void GE_MobilityButcher::init() {
    GE_BaseEnemy::init();
    _healthBarOffset = {25.f, 100.f, -75.f};
}

void GE_ShanktopusArm::describe(engine::Fields<GE_ShanktopusArm>& fields) {
    fields.inherit<Component>();
    fields.optional("tParts", &GE_ShanktopusArm::tParts);
}

SwingTurns::SwingTurns(Vec3 rest, Vec3 reach) {
    // Entry 0 holds swing -1, entry 16 the rest turn and entry 32 swing 1, so neighbours lie a
    // sixteenth apart.
    for (int i = 0; i <= spans; ++i)
        _turns[static_cast<std::size_t>(i)] =
            engine::fromEuler(rest + reach * (2.f * static_cast<float>(i) / spans - 1.f));
}

Quat SwingTurns::at(float swing) const {
    // Maps a swing to a place in the table: 0.5 gives 24, exactly an entry, and 0.03 gives 16.48,
    // a blend of entries 16 and 17. Swings beyond either end are held there.
    const float place = std::clamp((swing + 1.f) * (0.5f * spans), 0.f, static_cast<float>(spans));
    // At swing 1 the place is 32. Capping the lower entry at 31 keeps its neighbour inside the
    // table, and the blend then takes all of entry 32.
    const auto below = static_cast<std::size_t>(std::min(engine::truncToInt(place), spans - 1));
    // The four parts at once in the processor's vector lanes, each taking the steps that glm's sum takes.
    using Lanes = float __attribute__((vector_size(4 * sizeof(float))));
    Lanes from, to;
    std::memcpy(&from, &_turns[below], sizeof from);
    std::memcpy(&to, &_turns[below + 1], sizeof to);
    const Lanes blend = from + (to - from) * (place - static_cast<float>(below));
    // The lanes hold the parts in memory order x, y, z, w, but the constructor takes w first. This
    // depends on glm's default quaternion layout.
    return {blend[3], blend[0], blend[1], blend[2]};
}

void GE_ShanktopusArm::start() {
    _armSin = roll() * MathLib::R360;
    // The rest turn is read once in world space, so later turns of the body do not change it.
    _ripple = SwingTurns(object().eulerAngles() + Vec3(-25.f, 0.f, 0.f), {35.f, 25.f, 25.f});
    float lag = 0.f;
    for (std::size_t i = 0; i < tParts.size(); ++i) {
        sinOffsets.push_back(roll() + 0.33f);
        // Stored before the offset is added, so the first part has lag 0 and each later one the
        // sum of the offsets before it.
        _lags.push_back(turnOf(lag));
        lag += sinOffsets.back();
    }
}

// Each part is turned in the world; the turn of the part above is the one just given, so it is not read back.
void GE_ShanktopusArm::update() {
    _armSin += 0.04f * QVTime::deltaP;
    const Vec2 phase = turnOf(_armSin);
    const SceneObject* above = nullptr;
    Quat aboveTurn(1.f, 0.f, 0.f, 0.f);
    for (std::size_t i = 0; i < tParts.size(); ++i) {
        SceneObject& part = *tParts[i];
        // This is sin(_armSin + lag) by the addition rule, so a frame needs one sine and one
        // cosine for the whole arm. With _armSin at 0 and a lag of a quarter round, phase is (1,
        // 0), the stored pair is (0, 1) and the swing is 1.
        const float swing = phase.y * _lags[i].x + phase.x * _lags[i].y;
        const Quat turn = _ripple.at(swing);
        // Undoing the parent's world turn leaves the local one. A parent has to come before its
        // children in tParts; otherwise its own turn, given later in the frame, would carry them
        // off theirs.
        if (const SceneObject* parent = part.parent())
            part.setLocalRotation(engine::compose(glm::conjugate(parent == above ? aboveTurn : parent->rotation()), turn));
        else
            part.setLocalRotation(turn);
        above = &part;
        aboveTurn = turn;
    }
}

void GE_Shanktopus::describe(engine::Fields<GE_Shanktopus>& fields) {
    fields.inherit<GE_BaseEnemy>();
    fields.optional("leftArm1", &GE_Shanktopus::leftArm1);
    fields.optional("leftArm2", &GE_Shanktopus::leftArm2);
    fields.optional("rightArm1", &GE_Shanktopus::rightArm1);
    fields.optional("rightArm2", &GE_Shanktopus::rightArm2);
}

void GE_GhostBot::describe(engine::Fields<GE_GhostBot>& fields) {
    fields.inherit<GE_BaseEnemy>();
    fields.optional("headSpin", &GE_GhostBot::headSpin);
}

void GE_GhostBot::update() {
    GE_BaseEnemy::update();
    if (headSpin) headSpin->setLocalEulerAngles({0.f, 0.f, headSpin->localEulerAngles().z + 2.f * QVTime::deltaP});
}

void GE_GhostBot::attackTarget(GE_BaseUnit* target) {
    GE_BaseEnemy::attackTarget(target);
    passTurnToNextTarget();
}

void GE_KaiserCrab::describe(engine::Fields<GE_KaiserCrab>& fields) {
    fields.inherit<GE_BaseEnemy>();
    fields.required("clawL", &GE_KaiserCrab::clawL);
    fields.required("clawR", &GE_KaiserCrab::clawR);
    fields.required("legQuad", &GE_KaiserCrab::legQuad);
    fields.required("legmiddle", &GE_KaiserCrab::legmiddle);
    fields.required("body", &GE_KaiserCrab::body);
}

void GE_KaiserCrab::init() {
    GE_BaseEnemy::init();
    _rot = roll() * 2.f * engine::pi;
}

void GE_KaiserCrab::update() {
    GE_BaseEnemy::update();
    // At 5 radians a second, a full swing takes about 1.26 seconds.
    _rot += 5.f * QVTime::deltaTime;
    const float swing = std::sin(_rot);
    // The shell, the claws and the legs only show.
    static const SwingTurns claw(Vec3(0.f), {0.f, 8.f, 0.f}), quad(Vec3(0.f), {0.f, -11.f, -8.f}),
        middle(Vec3(0.f), {0.f, 11.f, 0.f}), shell(Vec3(0.f), {4.f, -3.f, -3.f});
    clawL->setLocalRotation(claw.at(swing));
    // The cosine runs a quarter round ahead of the sine, so one claw passes its middle as the
    // other reaches its end.
    clawR->setLocalRotation(claw.at(std::cos(_rot)));
    legQuad->setLocalRotation(quad.at(swing));
    legmiddle->setLocalRotation(middle.at(swing));
    body->setLocalRotation(shell.at(swing));
}

void GE_Wartoise::describe(engine::Fields<GE_Wartoise>& fields) {
    fields.inherit<GE_BaseEnemy>();
    fields.optional("anim", &GE_Wartoise::anim);
    fields.optional("animSpeed", &GE_Wartoise::animSpeed);
}

void GE_Wartoise::init() {
    GE_BaseEnemy::init();
    _healthBarOffset = {30.f, 140.f, -90.f};
}

void GE_Wartoise::update() {
    GE_BaseEnemy::update();
    if (!anim) return;
    anim->setFlag(movingFlag, true);
    anim->setSpeed(animSpeed);
}

void GE_HeadTenant::init() {
    GE_Wartoise::init();
    // The weapon is looked up after the base init, and a unit without one has nothing to link.
    if (!_wpn) return;
    for (auto* renderer : _wpn->object().findAllInChildren<engine::MeshRenderer>()) linkHitMaterial(*renderer);
}

void GE_Blob::describe(engine::Fields<GE_Blob>& fields) {
    fields.inherit<GE_BaseEnemy>();
    fields.optional("mf", &GE_Blob::mf);
    fields.optional("isElder", &GE_Blob::isElder);
    fields.optional("blobbySinFrequency", &GE_Blob::blobbySinFrequency);
    fields.optional("blobbySinAmp", &GE_Blob::blobbySinAmp);
}

void GE_Blob::init() {
    GE_BaseEnemy::init();
    _healthBarOffset = {0.f, h() + (isElder ? 30.f : 60.f), -25.f};
    if (!mf) return;
    // Kept as the fixed shape from which every frame is worked out. The two lists match the mesh
    // vertex for vertex, so its vertex count must not change after this.
    vertices_original = mf->ownMesh().vertices();
    const float seed = roll() * MathLib::R360;
    blobbySin.reserve(vertices_original.size());
    for (const Vec3 vertex : vertices_original)
        blobbySin.push_back(MathLib::radiansToVector(phaseAt(vertex, seed), 1.f));
}

void GE_Blob::update() {
    GE_BaseEnemy::update();
    if (!mf) return;
    // The speed multiplier scales the breathing too, so a slowed blob also breathes more slowly.
    _phase += blobbySinFrequency * _moveSpeedMultiplyer * QVTime::deltaP;
    // Sine comes first here and cosine first in blobbySin, so their dot product is the sine of the
    // summed phases. With an amplitude of 1, the scale runs from 1.24 to 1.26.
    const Vec2 breath = Vec2(std::sin(_phase), std::cos(_phase)) * (0.01f * blobbySinAmp);
    std::vector<Vec3>& vertices = mf->ownMesh().editVertices();
    // Scaling the original, not the current vertex, keeps the factor from building up frame after
    // frame.
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = vertices_original[i] * (blobScale + dot(blobbySin[i], breath));
}

void GE_Carrot::describe(engine::Fields<GE_Carrot>& fields) {
    fields.inherit<GE_BaseEnemy>();
    fields.required("carrotPivot", &GE_Carrot::carrotPivot);
}

void GE_Carrot::update() {
    GE_BaseEnemy::update();
    _bobSin += 0.04f * QVTime::deltaP;
    // The pivot moves between 50 and 70 above its parent's origin.
    carrotPivot->setLocalPosition({0.f, 60.f + 10.f * std::sin(_bobSin), 0.f});
}
