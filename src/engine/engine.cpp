/*
 * Builds the game's services, runs them through each frame in a fixed order and takes them down
 * again. A step moves time and input first, then physics, then the scene's calls, updates and
 * routines, then animation; doomed objects go and the store commits only after all of these.
 * `store()` works from the constructor until the destructor has run the reset hooks.
 */
#include "engine/engine.hpp"

#include <cassert>

#include "engine/animation/animator.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/random.hpp"
#include "engine/core/reset_hook.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/platform/application.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/scene.hpp"
#include "engine/store/store.hpp"

namespace engine {
namespace {

Store* currentStore = nullptr;

}  // namespace

Store& store() {
    assert(currentStore);
    return *currentStore;
}

Engine::Engine(const EngineConfig& config) {
    if (!std::filesystem::exists(config.dataFolder / "shaders"))
        throw StartupError("The game's data is missing from " + config.dataFolder.string() +
                           ". Run ./play.sh to build it.");
    _store = config.saveFolder ? std::make_unique<Store>(*config.saveFolder) : std::make_unique<Store>();
    _physics = std::make_unique<PhysicsWorld>();
    _scene = std::make_unique<Scene>();
    currentStore = _store.get();
    resources::setRoot(config.dataFolder);
    display::setScreen(config.screen, config.tallestPicture);
    seedChance(config.seed);
}

Engine::~Engine() {
    // Left to the members' own destruction, the scene would go only after the hooks had run and
    // `store()` had lost its target.
    _scene.reset();
    ResetHook::runAll();
    currentStore = nullptr;
}

void Engine::step(float realSeconds) {
    // Comes first because physics and animation below read this frame's `delta`.
    clock::advance(realSeconds);
    input::beginFrame();
    _physics->advance(clock::delta());
    _scene->runPostedCalls();
    _scene->runStartHooks();
    _scene->runUpdates();
    _scene->runRoutines();
    Animator::advanceAll(clock::delta());
    _scene->destroyDoomed();
    _store->commit();
}

void Engine::setFocused(bool focused) {
    // A repeated report of the same state ends here, so components hear only of changes.
    if (std::exchange(_focused, focused) == focused) return;
    if (!focused) input::cancelAll();
    _scene->broadcast([focused](Component& component) { component.onFocusChanged(focused); });
}

void Engine::quit() {
    _scene->broadcast([](Component& component) { component.onQuit(); });
    // `step` may not run again after this, so the commit is made here as well.
    _store->save();
    _store->commit();
}

}  // namespace engine
