/*
 * Keeps a component's live state in step with its flags and its object, and leaves lists, routines
 * and removal to the scene.
 */
#include "engine/scene/component.hpp"

#include "engine/resources/fields.hpp"
#include "engine/scene/scene.hpp"

namespace engine {
namespace {

// The parameters are copies because the coroutine outlives the call that made it.
Routine delayed(float gameSeconds, std::function<void()> call) {
    co_yield GameSeconds{gameSeconds};
    call();
}

}  // namespace

void Component::describe(Fields<Component>& fields) {
    fields.optional("enabled", &Component::_enabled);
}

const std::string& Component::name() const {
    return _object->name();
}

void Component::setEnabled(bool enabled) {
    _enabled = enabled;
    refreshLive();
}

void Component::refreshLive() {
    const bool live = _awake && _enabled && _object->activeInHierarchy();
    // Goes on only when the state changed, so the hooks below run once per change.
    if (std::exchange(_live, live) == live) return;
    if (_submits) live ? scene().listSubmitter(*this) : scene().unlistSubmitter(*this);
    // Stays false until the component has started, which holds back its updates.
    _running = live && _started;
    if (live && !_started) scene().awaitStart(*this);
    live ? onEnable() : onDisable();
}

void Component::destroyComponent() {
    // Only queued here, so a component may call this from its own update.
    scene()._doomedComponents.push_back(this);
}

RoutineHandle Component::startRoutine(Routine routine) {
    return scene().startRoutine(*this, std::move(routine));
}

RoutineHandle Component::callAfter(float gameSeconds, std::function<void()> call) {
    return startRoutine(delayed(gameSeconds, std::move(call)));
}

void Component::stopRoutines() {
    scene().stopRoutines(*this);
}

}  // namespace engine
