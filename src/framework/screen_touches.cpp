/*
 * Connects pointer input to the handlers registered for a screen's objects. Registration gives the
 * target a box collider, stores a shared QVUIInteraction under a unique key and renames the
 * collider's object to that key. Input takes the reverse path: hitTest casts a ray, reads the name
 * of the object it struck and looks up the interaction. handleDown, handleUp and handleHover then
 * set the interaction's phase and call notify, which runs the handler and the hover effect. A
 * press must come before a release, since the release code ignores interactions that are not down.
 */
#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "framework/screen_base.hpp"
#include "framework/sound_manager.hpp"

namespace {

/// A release further from the press than this share of the screen's width has slipped off the button.
constexpr float slipTolerance = 0.075f;

// Both sides grow by the same amount, taken from the longer one, so that thin targets gain height
// too: 200 by 50 with a factor of 1.2 grows by 240 - 200 = 40 to 240 by 90. A factor of 1 changes
// nothing.
engine::Rect expandedBounds(const QVBaseObject& target, float factor) {
    const Vec2 size{target.w(), target.h()};
    const float longerSide = std::max(size.x, size.y);
    return engine::Rect::around({target.x(), target.y()}, size + (longerSide * factor - longerSide));
}

void fitCollider(engine::BoxCollider& collider, const QVBaseObject& target, engine::Rect bounds) {
    // The collider sits under the target's scale, so the wanted length is divided by it: 240 at
    // scale 2 is stored as 120. A mirrored scale of -2 gives 120 as well, and a scale of 0 gives 0
    // instead of a division by zero.
    const auto unscaled = [](float length, float scale) { return scale != 0.f ? std::abs(length / scale) : 0.f; };
    const Vec3 scale = target.object().localScale();
    collider.size = {unscaled(bounds.width, scale.x), unscaled(bounds.height, scale.y), 1.f};
    // The offset is not divided by the scale; the screens' touch areas allow for that.
    collider.center = {bounds.center().x - target.x(), bounds.center().y - target.y(), 0.f};
}

// The parentObj reference is empty once the target has gone, so this must be asked before a
// handler is called for an interaction that may have outlived its object.
bool isShown(const QVUIInteraction& interaction) {
    return interaction.parentObj && interaction.parentObj->visible();
}

bool triggersOn(const QVUIInteraction& interaction, interactionPhase phase) {
    return interaction.triggerPhase == phase || interaction.triggerPhase == interactionPhase::all;
}

// Handler and effect both read the phases from the interaction, so callers set currentPhase and
// hoverPhase first. The handler runs before the effect.
void notify(QVUIInteraction& interaction) {
    if (interaction.methodCall) interaction.methodCall(interaction);
    if (interaction.hoverEffect) interaction.hoverEffect->apply(interaction.currentPhase, interaction.hoverPhase);
}

// A pointer that arrives, stays, leaves and stays away yields Enter, Over, Exit and None in turn.
// Enter and Exit therefore last for a single call each.
HoverPhase nextHoverPhase(HoverPhase last, bool isUnderPointer) {
    const bool wasUnderPointer = last == HoverPhase::Enter || last == HoverPhase::Over;
    if (isUnderPointer) return wasUnderPointer ? HoverPhase::Over : HoverPhase::Enter;
    return wasUnderPointer ? HoverPhase::Exit : HoverPhase::None;
}

}  // namespace

QVUIInteraction& QVUIScreenBase::setObjectInteraction(QVBaseObject* target, interactionPhase triggerPhase,
                                                      Handler handler, SfxItem sound, float expand,
                                                      std::string stringVal, int intVal,
                                                      engine::BoxCollider* collider) {
    // With a collider supplied by the caller, expand has no effect: the empty rectangle makes the
    // next overload fit that collider to the target's plain bounds.
    const engine::Rect bounds = collider ? engine::Rect{} : expandedBounds(*target, expand);
    return setObjectInteraction(target, triggerPhase, std::move(handler), bounds, std::move(sound),
                                std::move(stringVal), intVal, collider);
}

QVUIInteraction& QVUIScreenBase::setObjectInteraction(QVBaseObject* target, interactionPhase triggerPhase,
                                                      Handler handler, engine::Rect bounds, SfxItem sound,
                                                      std::string stringVal, int intVal,
                                                      engine::BoxCollider* collider) {
    purgeRedundantInteractions();
    // The order of choice is the caller's collider, then the target's own custom one, then one
    // found among its children, and last a new one on the target itself.
    engine::BoxCollider* custom = collider ? nullptr : target->addCustomBoxCollider();
    if (!collider) collider = custom ? custom : target->object().findInChildren<engine::BoxCollider>();
    if (!collider) collider = &target->object().add<engine::BoxCollider>();
    // A custom collider keeps the shape it came with. Any other is resized, the caller's included,
    // and a width of 0 stands for "no bounds given".
    if (!custom) fitCollider(*collider, *target, bounds.width != 0.f ? bounds : expandedBounds(*target, 1.f));
    return setObjectInteraction(target, *collider, triggerPhase, std::move(handler), std::move(sound),
                                std::move(stringVal), intVal);
}

// The two overloads above both end here. The map owns the interaction, so the returned reference
// is good only until purgeRedundantInteractions drops the entry after the target has gone.
QVUIInteraction& QVUIScreenBase::setObjectInteraction(QVBaseObject* target, engine::BoxCollider& collider,
                                                      interactionPhase triggerPhase, Handler handler, SfxItem sound,
                                                      std::string stringVal, int intVal) {
    auto interaction = std::make_shared<QVUIInteraction>();
    interaction->triggerPhase = triggerPhase;
    interaction->methodCall = std::move(handler);
    interaction->stringVal = std::move(stringVal);
    interaction->intVal = intVal;
    interaction->parentObj = target;
    interaction->soundEffect = std::move(sound);

    // A name that ends in a digit can run into another's number: "x1" and 1, "x" and 11.
    std::string key;
    do {
        key = fmt::format("uiCollider_{}{}", target->name(), _interactionID++);
    } while (!_interactions.insert(key, interaction));
    // hitTest finds the interaction by this name alone, so renaming the object later would cut it
    // off from touches. Registering again on the same collider renames it too, and the pointer
    // then reaches only the newer interaction.
    collider.object().setName(std::move(key));
    return *interaction;
}

void QVUIScreenBase::SetObjectHoverInteraction(const QVBaseObject* target, engine::MeshRenderer* mesh,
                                               Color defaultColor) {
    // Only interactions that exist already receive the effect, so call this after
    // setObjectInteraction. A target with several interactions gets it on each of them.
    for (const auto& [key, interaction] : _interactions)
        if (interaction->parentObj.get() == target) interaction->hoverEffect = {mesh, defaultColor};
}

void QVUIScreenBase::purgeRedundantInteractions() {
    std::vector<std::string> redundant;
    // The keys are gathered first so that the map does not change while it is being walked.
    for (const auto& [key, interaction] : _interactions)
        if (!interaction->parentObj) redundant.push_back(key);
    for (const std::string& key : redundant) _interactions.erase(key);
}

// There are three outcomes: nothing struck, something struck without an interaction, and an
// interaction found. The middle one still counts as a hit, which lets plain colliders block
// touches.
QVUIScreenBase::Hit QVUIScreenBase::hitTest(Vec3 position) const {
    const auto hit = engine::raycast(screenCamera()->screenPointToRay(Vec2(position)), engine::infinity, hitMask);
    if (!hit) return {};
    const auto* interaction = _interactions.find(hit->object->name());
    return {true, interaction ? *interaction : nullptr};
}

/// Handlers may rebuild the screen, so a walk holds its own share of each interaction.
std::vector<std::shared_ptr<QVUIInteraction>> QVUIScreenBase::snapshotOfInteractions() const {
    std::vector<std::shared_ptr<QVUIInteraction>> snapshot;
    for (const auto& [key, interaction] : _interactions) snapshot.push_back(interaction);
    return snapshot;
}

// True means that the press landed on something, even if that has no interaction, is hidden or
// does not trigger on down.
bool QVUIScreenBase::handleDown(int touchID, Vec3 position) {
    const auto [hitAnything, pressed] = hitTest(position);
    if (!pressed) return hitAnything;
    pressed->currentPhase = interactionPhase::down;
    pressed->canClick = true;
    pressed->screenPosition = position;
    if (isShown(*pressed) && triggersOn(*pressed, interactionPhase::down)) {
        if (pressed->methodCall) pressed->touchID = touchID;
        notify(*pressed);
    }
    return true;
}

bool QVUIScreenBase::handleUp(int touchID, Vec3 position) {
    const Hit hit = hitTest(position);
    // The interaction under the pointer goes first. Once released it is no longer down, so the
    // walk over the snapshot passes it by and its handler is not called twice.
    const bool consumed = hit.interaction && releaseOver(*hit.interaction, position);
    for (const auto& interaction : snapshotOfInteractions()) releaseAwayFrom(*interaction, touchID, position);
    return consumed;
}

/// Any finger will do, even when the press was an earlier one that never saw its release.
bool QVUIScreenBase::releaseOver(QVUIInteraction& interaction, Vec3 position) {
    // Stored before the checks on purpose of the second pass: when they fail, releaseAwayFrom
    // measures a distance of 0 for this interaction and records up, not upOutside, however far the
    // finger slid across it.
    interaction.screenPosition = position;
    if (!interaction.isDown() || !isShown(interaction) || !triggersOn(interaction, interactionPhase::up)) return false;
    interaction.currentPhase = interactionPhase::up;
    notify(interaction);
    if (QVSoundManager::instance) QVSoundManager::instance->playSoundObj(interaction.soundEffect);
    return true;
}

/// A near miss still counts as a release, though a silent one.
void QVUIScreenBase::releaseAwayFrom(QVUIInteraction& interaction, int touchID, Vec3 position) {
    if (!interaction.isDown() || interaction.touchID != touchID || !isShown(interaction)) return;
    // For a width() of 1000 the limit is 75: a distance of 60 gives 0.06 and counts as up, while
    // 80 gives 0.08 and counts as upOutside.
    const bool slipped = distance(interaction.screenPosition, position) / width() > slipTolerance;
    interaction.currentPhase = slipped ? interactionPhase::upOutside : interactionPhase::up;
    interaction.screenPosition = position;
    // Handlers for up are called for upOutside as well and must read currentPhase to tell the two
    // apart. The phase has changed by now even for interactions that do not trigger on release.
    if (triggersOn(interaction, interactionPhase::up)) notify(interaction);
}

bool QVUIScreenBase::handleHover(int, Vec3 position) {
    const Hit hit = hitTest(position);
    for (const auto& interaction : snapshotOfInteractions()) {
        // Checked afresh on each turn, because an earlier handler may have hidden or destroyed
        // this target.
        if (!isShown(*interaction) || !triggersOn(*interaction, interactionPhase::hover)) continue;
        interaction->hoverPhase = nextHoverPhase(interaction->hoverPhase, interaction == hit.interaction);
        if (interaction->hoverPhase == HoverPhase::None) continue;
        if (interaction->hoverPhase == HoverPhase::Exit) interaction->canClick = false;
        // The handler sees hover, but the touch phase is put back afterwards. Otherwise moving the
        // pointer during a press would wipe out down, and the release would be ignored.
        const interactionPhase touchPhase = std::exchange(interaction->currentPhase, interactionPhase::hover);
        notify(*interaction);
        interaction->currentPhase = touchPhase;
    }
    return hit.any;
}
