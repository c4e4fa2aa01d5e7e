/*
 * Plays the entrance and exit animations of a screen object as coroutines on real time. The
 * setters record the resting pose and colours and queue an instruction; `Trigger` then starts a
 * routine for each queued instruction, or on an outro just for the fade-moves. The routines drive
 * tweens of position, scale and vertex colours, and note the instruction under way in
 * `lastTransitionInstruction`. `Destroy` uses that note to put an interrupted object back at rest.
 */
#include "menu/transition.hpp"

#include <algorithm>
#include <array>

#include "engine/animation/tween.hpp"
#include "engine/core/log.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "framework/device_data.hpp"

using engine::RealSeconds;
using eType = UI_Transition_Item_Instructions::eType;

namespace {

constexpr float outroTimeFactor = 0.5f;
// Caps the time that an outro reports: totals of 0.3 s and 0.8 s give 0.15 s and 0.25 s.
constexpr float longestOutroSource = 0.5f;
/// The part of a pulse's swell time that is spent growing.
constexpr float pulseGrowShare = 0.7f;
// Adds up to 1 with `pulseGrowShare`, so that growing and shrinking together last `timeTrue`.
constexpr float pulseShrinkShare = 0.3f;

// The offset is the way travelled on entering, hence the minus: {0, 42} starts the object 42 units
// below its resting place.
Vec3 startOf(const UI_Transition_Item_Instructions& fadeMove) {
    return fadeMove.positionReset - Vec3(fadeMove.positionOffset, 0.f);
}

}  // namespace

// Reads the local pose at the moment of the call. If an animation holds the object displaced, that
// pose is recorded as its rest.
UI_Transition_Item::Instruction UI_Transition_Item::atRest(eType type, float timeOffset, float scale) const {
    return {.type = type,
            .positionReset = object().localPosition(),
            .scaleReset = object().localScale(),
            .timeOffset = timeOffset,
            .scale = scale};
}

void UI_Transition_Item::SetFadeMove(float timeOffset, Vec2 positionOffset, float scale, float timeDuration) {
    Instruction& added = instructions.emplace_back(atRest(eType::fadeMove, timeOffset, scale));
    added.positionOffset = positionOffset;
    added.timeDuration = timeDuration;
    // Each setter rebuilds `meshList` for the whole item, so the last one called decides which
    // meshes all its instructions tint.
    ColorSave(true);
}

void UI_Transition_Item::SetFadeMove(float timeOffset) {
    SetFadeMove(timeOffset, GetDefaultMovement(object().position(), 24.f), 0.8f, 0.5f);
}

void UI_Transition_Item::SetFlash(float timeOffset, int countFlashes, float scale, float timeTrue, float timeFalse) {
    Instruction& added = instructions.emplace_back(atRest(eType::flash, timeOffset, scale));
    added.countFlashes = countFlashes;
    added.timeTrue = timeTrue;
    added.timeFalse = timeFalse;
    ColorSave(false);
}

void UI_Transition_Item::SetPulse(float timeOffset, float scale, float timeTrue, float timeFalse, bool useVertexColor) {
    Instruction& added = instructions.emplace_back(atRest(eType::pulse, timeOffset, scale));
    added.timeTrue = timeTrue;
    added.timeFalse = timeFalse;
    added.useVertexAlpha = useVertexColor;
    ColorSave(true);
}

// Nearness is measured to the middle of each edge. With a ratio of 1, {400, 200} lies about 229
// from the right edge's middle and 440 from the top one's, so a length of 24 gives {24, 0} and the
// object starts 24 units to the left. On a tie the earlier entry wins.
Vec2 UI_Transition_Item::GetDefaultMovement(Vec3 position, float offsetLength) {
    struct Edge {
        Vec3 middle;
        Vec2 direction;
    };
    const float halfWidth = 512.f * QVDeviceData::ratioMultier();
    // Things come in from the top and bottom, but move toward the sides.
    const std::array<Edge, 4> edges{{{{0.f, -384.f, 0.f}, {0.f, 1.f}},
                                     {{0.f, 384.f, 0.f}, {0.f, -1.f}},
                                     {{-halfWidth, 0.f, 0.f}, {-1.f, 0.f}},
                                     {{halfWidth, 0.f, 0.f}, {1.f, 0.f}}}};
    const auto distanceTo = [position](const Edge& edge) { return distance(edge.middle, position); };
    return std::ranges::min(edges, {}, distanceTo).direction * offsetLength;
}

// Starts the routines without waiting for them. Flashes and pulses keep a `timeDuration` of 0, so
// they count with their delay alone. With triggering off nothing starts and the result is 0.
float UI_Transition_Item::Trigger(eTriggerType type) {
    if (!triggerTransitions) return 0.f;
    float longest = 0.f;
    for (const Instruction& instruction : instructions) {
        longest = std::max(longest, instruction.timeOffset + instruction.timeDuration);
        if (type == eTriggerType::intro)
            startRoutine(intro(instruction));
        else if (instruction.type == eType::fadeMove)
            startRoutine(fadeOut(instruction, outroTimeFactor));
    }
    return type == eTriggerType::intro ? longest : std::min(longestOutroSource, longest) * outroTimeFactor;
}

void UI_Transition_Item::Trigger(SceneObject* container, eTriggerType type,
                                 const std::function<void()>& onActionDoneCall) {
    if (container) Trigger(container->findAllInChildren<UI_Transition_Item>(), type, onActionDoneCall);
}

void UI_Transition_Item::Trigger(const std::vector<UI_Transition_Item*>& items, eTriggerType type,
                                 const std::function<void()>& onActionDoneCall) {
    if (!triggerTransitions) return;
    // Items are dereferenced unchecked, so the list must hold no null.
    for (UI_Transition_Item* item : items) item->Trigger(type);
    if (onActionDoneCall) engine::log::info("Execute...");
}

void UI_Transition_Item::Destroy() {
    // Stopping the routines first keeps them from moving the object again once it is restored.
    stopRoutines();
    // Empty before the first trigger, and cleared by a fade-in or flash that ran to its end. A
    // pulse or fade-out does not clear it, so the pose is restored here.
    if (lastTransitionInstruction) {
        engine::log::info("Destroy Transitions on {}", name());
        object().setLocalPosition(lastTransitionInstruction->positionReset);
        object().setLocalScale(lastTransitionInstruction->scaleReset);
        ColorSet();
    }
    destroyComponent();
}

void UI_Transition_Item::Destroy(SceneObject* container) {
    if (container) Destroy(container->findAllInChildren<UI_Transition_Item>());
}

void UI_Transition_Item::Destroy(const std::vector<UI_Transition_Item*>& items) {
    for (UI_Transition_Item* item : items) item->Destroy();
}

engine::Routine UI_Transition_Item::intro(Instruction instruction) {
    if (instruction.type == eType::flash) return flash(instruction);
    if (instruction.type == eType::pulse) return pulse(instruction);
    return fadeIn(instruction);
}

// The instruction is passed by value so that the coroutine frame holds its own copy; a reference
// into `instructions` could dangle if the vector grew during a wait.
engine::Routine UI_Transition_Item::fadeIn(Instruction instruction) {
    lastTransitionInstruction = instruction;
    // The starting pose is set before the delay, so a staggered object waits transparent and
    // displaced instead of showing at rest first.
    if (instruction.useVertexAlpha) ColorSetAlpha(0.f);
    object().setLocalPosition(startOf(instruction));
    object().setLocalScale(instruction.scaleReset * instruction.scale);
    co_yield RealSeconds{instruction.timeOffset};

    engine::tween::localPosition(*this, instruction.positionReset, instruction.timeDuration);
    engine::tween::localScale(*this, instruction.scaleReset, instruction.timeDuration);
    if (instruction.useVertexAlpha) ColorTweenAlpha(0.f, 1.f, instruction.timeDuration);
    // The tweens die with this component, so until they end `Destroy` must finish their work.
    co_yield RealSeconds{instruction.timeDuration};
    lastTransitionInstruction.reset();
}

// Runs a fade-in backwards, from rest to its starting pose. With a factor of 0.5, a delay of 0.1 s
// and a duration of 0.5 s become 0.05 s and 0.25 s. The note in `lastTransitionInstruction` is
// kept at the end, because the object is then left away from rest.
engine::Routine UI_Transition_Item::fadeOut(Instruction instruction, float timeFactor) {
    lastTransitionInstruction = instruction;
    ColorSetAlpha(1.f);
    object().setLocalPosition(instruction.positionReset);
    object().setLocalScale(instruction.scaleReset);
    co_yield RealSeconds{instruction.timeOffset * timeFactor};

    const float seconds = instruction.timeDuration * timeFactor;
    engine::tween::localPosition(*this, startOf(instruction), seconds);
    engine::tween::localScale(*this, instruction.scaleReset * instruction.scale, seconds);
    if (instruction.useVertexAlpha) ColorTweenAlpha(1.f, 0.f, seconds);
}

engine::Routine UI_Transition_Item::flash(Instruction instruction) {
    lastTransitionInstruction = instruction;
    ColorSet();
    co_yield RealSeconds{instruction.timeOffset};

    // Each flash takes `timeTrue + timeFalse`. A count of 0 leaves just the colour resets.
    for (int count = 0; count < instruction.countFlashes; ++count) {
        if (instruction.useVertexAlpha) ColorSet(engine::colors::white, false);
        auto swell = engine::tween::localScale(*this, instruction.scaleReset * instruction.scale, instruction.timeTrue);
        co_yield RealSeconds{instruction.timeTrue};

        // The wait is as long as the tween, which may still owe a last step. Stopping it keeps it
        // from fighting the return tween over the scale.
        swell.stop();
        if (instruction.useVertexAlpha) ColorSet();
        engine::tween::localScale(*this, instruction.scaleReset, instruction.timeFalse);
        co_yield RealSeconds{instruction.timeFalse};
    }
    ColorSet();
    lastTransitionInstruction.reset();
}

// Runs until the routines are stopped, as `Destroy` does. With `timeTrue` 0.2 and `timeFalse` 1 it
// rests 1 s, grows for 0.14 s and shrinks for 0.06 s. The rest comes first, so the first swell
// starts at `timeOffset + timeFalse`.
engine::Routine UI_Transition_Item::pulse(Instruction instruction) {
    lastTransitionInstruction = instruction;
    const float growTime = pulseGrowShare * instruction.timeTrue;
    const float shrinkTime = pulseShrinkShare * instruction.timeTrue;
    co_yield RealSeconds{instruction.timeOffset};

    for (;;) {
        co_yield RealSeconds{instruction.timeFalse};

        if (instruction.useVertexAlpha) ColorTween(engine::colors::white, growTime);
        auto swell = engine::tween::localScale(*this, instruction.scaleReset * instruction.scale, growTime);
        co_yield RealSeconds{growTime};

        swell.stop();
        // Stopped before the colours are reset, or a late step could tint the meshes again.
        _colorTween.stop();
        if (instruction.useVertexAlpha) ColorSet();
        engine::tween::localScale(*this, instruction.scaleReset, shrinkTime);
        co_yield RealSeconds{shrinkTime};
    }
}

// Keeps one resting colour per mesh, taken from its first vertex. Alpha is forced to 1, so a mesh
// saved while it is faded out still comes back opaque.
void UI_Transition_Item::ColorSave(bool forceSubchildren) {
    meshList.clear();
    for (engine::MeshRenderer* renderer : object().findAllInChildren<engine::MeshRenderer>()) {
        const engine::MeshPtr& mesh = renderer->sharedMesh();
        // Models keep their shading in their vertex colours, which one resting colour would wipe out.
        if (!mesh || mesh->colors().empty() || !mesh->glow().empty()) continue;
        const SceneObject& owner = renderer->object();
        if (forceSubchildren || &owner == &object() || !owner.get<UI_Transition_Item>())
            meshList.push_back({renderer, mesh->colors().front().withAlpha(1.f)});
    }
}

void UI_Transition_Item::ColorSet(Color color, bool useRestingColors) {
    // Renderers may be gone since `ColorSave` ran, hence the test of each reference.
    for (const auto& [renderer, resting] : meshList)
        if (renderer) std::ranges::fill(renderer->ownMesh().editColors(), useRestingColors ? resting : color);
}

// Changes alpha alone and keeps the red, green and blue of each vertex, whereas `ColorSet`
// overwrites whole colours.
void UI_Transition_Item::ColorSetAlpha(float alpha) {
    for (const TintedMesh& mesh : meshList) {
        if (!mesh.renderer) continue;
        for (Color& color : mesh.renderer->ownMesh().editColors()) color.a = alpha;
    }
}

// Blends from the resting colour, not the current one, so repeated steps do not add up: a share of
// 0 is rest and 1 is `target`.
void UI_Transition_Item::blendColors(Color target, float share) {
    for (const auto& [renderer, resting] : meshList)
        if (renderer) std::ranges::fill(renderer->ownMesh().editColors(), lerp(resting, target, share));
}

void UI_Transition_Item::ColorTween(Color colorB, float duration) {
    _colorTween =
        engine::tween::value(*this, 0.f, 1.f, duration, [this, colorB](float share) { blendColors(colorB, share); });
}

// Keeps no handle, so unlike the tween of `ColorTween` this one cannot be stopped through
// `_colorTween`.
void UI_Transition_Item::ColorTweenAlpha(float alphaA, float alphaB, float duration) {
    engine::tween::value(*this, alphaA, alphaB, duration, [this](float alpha) { ColorSetAlpha(alpha); });
}
