/*
 * Keeps the object tree, a doubly linked list of submitters threaded through the components, and
 * the queues behind the stages of a frame. Each change to the tree or to a component's liveness
 * mends the submitter list in place, steered by a count on every object of the listed submitters
 * on and below it. Those counts and the list must change together, while the parent links they are
 * walked by still hold. Destruction is deferred: doomed objects and components only queue up, and
 * destroyDoomed first runs their hooks, then drops the pointers to them, then deletes.
 */
#include "engine/scene/scene.hpp"

#include <algorithm>
#include <cassert>

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {

Scene* currentScene = nullptr;

}  // namespace

struct Scene::RunningRoutine {
    Ref<Component> owner;
    // Held through a pointer in the scene's list, so a reference to this entry survives when a
    // step starts further routines and the list grows.
    Routine routine;
    std::shared_ptr<RoutineHandle::State> state = std::make_shared<RoutineHandle::State>();
    // The frame of the latest step, which keeps a routine started during a frame from being
    // stepped again by runRoutines in that same frame.
    std::int64_t lastFrame = -1;
};

Scene& scene() {
    assert(currentScene);
    return *currentScene;
}

Scene::Scene() {
    currentScene = this;
}

Scene::~Scene() {
    // Routines and posted calls go while the objects they may refer to still exist. Each remove
    // takes its root out of the list, which ends the loop, and the scene stays reachable through
    // scene() until all objects are gone.
    _routines.clear();
    _postedCalls.clear();
    while (!_roots.empty()) remove(*_roots.back());
    currentScene = nullptr;
}

SceneObject* Scene::findNamed(std::string_view name) const {
    // The activeOnly search tests children but not the object it starts from, so an inactive root
    // has to be skipped here.
    for (SceneObject* root : _roots)
        if (SceneObject* found = root->activeSelf() ? root->findNamed(name, Search::activeOnly) : nullptr) return found;
    return nullptr;
}

void Scene::adopt(SceneObject& root, SceneObject* parent) {
    link(root, parent);
    // Parents are visited first, so each object reads a parent flag that is already settled.
    root.forEachInTree([this](SceneObject& object) {
        ++_objectCount;
        object._activeInHierarchy = object._activeSelf && (!object._parent || object._parent->_activeInHierarchy);
    });
}

void Scene::link(SceneObject& object, SceneObject* parent) {
    object._parent = parent;
    (parent ? parent->_children : _roots).push_back(&object);
    object.invalidateWorld();
}

void Scene::unlink(SceneObject& object) {
    // The object must be in this list. A reverse iterator's base() lies one past its element: for
    // b in {a, b, c} it points at c, and one less is b.
    std::vector<SceneObject*>& siblings = object._parent ? object._parent->_children : _roots;
    // From the back, since it is mostly the newest object that moves.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), &object).base() - 1);
}

void Scene::move(SceneObject& object, SceneObject* parent) {
    // The order matters: the submitters are taken while the old parent chain still leads to the
    // counts to lower, and put back once the new chain and position stand.
    const Submitters moved = takeSubmitters(object);
    unlink(object);
    link(object, parent);
    putSubmitters(object, moved);
}

void Scene::listSubmitter(Component& component) {
    SceneObject& object = *component._object;
    const auto& own = object._components;
    // Only components before this index count as predecessors on the object itself. The component
    // must not be listed yet, as nothing here checks for it.
    const auto index = static_cast<std::size_t>(
        std::find_if(own.begin(), own.end(), [&](const auto& mine) { return mine.get() == &component; }) - own.begin());
    spliceAfter(submitterBefore(object, index), {&component, &component});
    component._listed = true;
    for (SceneObject* above = &object; above; above = above->_parent) ++above->_submittersBelow;
}

void Scene::unlistSubmitter(Component& component) {
    // A second call changes nothing, so the counts drop once per listing.
    if (!std::exchange(component._listed, false)) return;
    cut({&component, &component});
    for (SceneObject* above = component._object; above; above = above->_parent) --above->_submittersBelow;
}

Scene::Submitters Scene::takeSubmitters(SceneObject& root) {
    if (root._submittersBelow == 0) return {};
    // Hierarchy order keeps a subtree's submitters adjacent, so the two ends describe them all.
    // The root's own count and the listed flags stay as they are, for putSubmitters to use: moving
    // a root that counts 3 lowers the old ancestors by 3 and raises the new ones by 3.
    const Submitters run{firstSubmitterIn(root), lastSubmitterIn(root)};
    cut(run);
    for (SceneObject* above = root._parent; above; above = above->_parent)
        above->_submittersBelow -= root._submittersBelow;
    return run;
}

void Scene::putSubmitters(SceneObject& root, Submitters run) {
    if (!run.first) return;
    for (SceneObject* above = root._parent; above; above = above->_parent)
        above->_submittersBelow += root._submittersBelow;
    spliceAfter(submitterBefore(root, 0), run);
}

// An object's components come before its children, so the search runs backwards through that
// order. Say P holds the listed p and has children A and B: for B at index 0 the answer is the
// last submitter in A, or p if A's count is 0. A null result means the front of the list.
Component* Scene::submitterBefore(const SceneObject& object, std::size_t componentIndex) const {
    const auto lastListed = [](const SceneObject& holder, std::size_t end) -> Component* {
        for (std::size_t i = end; i-- > 0;)
            if (holder._components[i]->_listed) return holder._components[i].get();
        return nullptr;
    };
    if (Component* own = lastListed(object, std::min(componentIndex, object._components.size()))) return own;
    // Then the subtrees of the earlier siblings, then the parent itself, and so on up. The counts show at once which
    // subtrees hold none.
    for (const SceneObject* at = &object;;) {
        const SceneObject* parent = at->_parent;
        const std::vector<SceneObject*>& siblings = parent ? parent->_children : _roots;
        auto sibling = std::find(siblings.rbegin(), siblings.rend(), at);
        if (sibling != siblings.rend())
            for (++sibling; sibling != siblings.rend(); ++sibling)
                if ((*sibling)->_submittersBelow > 0) return lastSubmitterIn(**sibling);
        if (!parent) return nullptr;
        if (Component* own = lastListed(*parent, parent->_components.size())) return own;
        at = parent;
    }
}

Component* Scene::firstSubmitterIn(const SceneObject& object) {
    for (const SceneObject* at = &object;;) {
        // The object's own components precede those of its children, so they are tried before the
        // descent into the first child with a count above 0.
        for (const auto& component : at->_components)
            if (component->_listed) return component.get();
        const auto child =
            std::ranges::find_if(at->_children, [](const SceneObject* c) { return c->_submittersBelow > 0; });
        if (child == at->_children.end()) return nullptr;
        at = *child;
    }
}

Component* Scene::lastSubmitterIn(const SceneObject& object) {
    const SceneObject* at = &object;
    for (;;) {
        // The mirror image of firstSubmitterIn: children come after the object's own components,
        // so the descent goes as deep as the counts lead before any component is looked at.
        const auto child = std::find_if(at->_children.rbegin(), at->_children.rend(),
                                        [](const SceneObject* c) { return c->_submittersBelow > 0; });
        if (child == at->_children.rend()) break;
        at = *child;
    }
    for (auto component = at->_components.rbegin(); component != at->_components.rend(); ++component)
        if ((*component)->_listed) return component->get();
    return nullptr;
}

void Scene::cut(Submitters run) {
    Component* before = run.first->_previousSubmitter;
    Component* after = run.last->_nextSubmitter;
    (before ? before->_nextSubmitter : _firstSubmitter) = after;
    (after ? after->_previousSubmitter : _lastSubmitter) = before;
    // Links inside the run stay intact and its outer ends become null, so a run that was cut can
    // be walked on its own, as remove does.
    run.first->_previousSubmitter = run.last->_nextSubmitter = nullptr;
}

void Scene::spliceAfter(Component* before, Submitters run) {
    // A null `before` puts the run at the front. Both neighbours are settled before any link is
    // written.
    Component* after = before ? before->_nextSubmitter : _firstSubmitter;
    run.first->_previousSubmitter = before;
    run.last->_nextSubmitter = after;
    (before ? before->_nextSubmitter : _firstSubmitter) = run.first;
    (after ? after->_previousSubmitter : _lastSubmitter) = run.last;
}

void Scene::enlist(Component& component) {
    // Numbers start at 1 and are given before the awake hook runs, so components added inside that
    // hook get higher ones.
    component._enlistment = ++_enlisted;
    if (component.updatesFirst())
        _controller = &component;
    else if (component._hasUpdate)
        _updated.push_back(&component);
}

void Scene::reportFault(const Component& component, const std::exception& fault) {
    log::error("a call on \"{}\" was cut short: {}", component.name(), fault.what());
}

void nextFrame(std::function<void()> call) {
    scene()._postedCalls.push_back(std::move(call));
}

void Scene::runPostedCalls() {
    // The list is swapped for an empty one first, so a call that posts another leaves it for the
    // next run rather than growing the list being walked.
    for (const auto& call : std::exchange(_postedCalls, {})) {
        try {
            call();
        } catch (const std::exception& fault) {
            log::error("a deferred call was cut short: {}", fault.what());
        }
    }
}

void Scene::awaitStart(Component& component) {
    _awaitingStart.emplace(component._enlistment, &component);
}

void Scene::runStartHooks() {
    // One pass in the order of enlistment. A hook may enlist or wake others: those enlisted later start in this
    // pass, and those enlisted earlier in the next.
    for (auto next = _awaitingStart.begin(); next != _awaitingStart.end();) {
        // Copied out because the erase invalidates the iterator. Searching again by number copes
        // with whatever the hook adds: with 3 and 7 waiting, if the hook of 3 adds 2 and 9, then 7
        // and 9 follow and 2 waits.
        const std::uint64_t enlistment = next->first;
        Component* component = next->second;
        _awaitingStart.erase(next);
        // One that went inactive again joins anew when it becomes live.
        if (component && component->_live && !component->_started) {
            // Set before the hook, so a start that throws still counts as done and is not
            // repeated.
            component->_started = component->_running = true;
            guard(*component, [component] { component->start(); });
        }
        next = _awaitingStart.upper_bound(enlistment);
    }
}

void Scene::runUpdates() {
    const auto update = [](Component* component) {
        if (component->_running) guard(*component, [component] { component->update(); });
    };
    if (_controller) update(_controller);
    // Those enlisted on the way have not started yet, so the walk ends where the list ended as it began. The list
    // itself may grow, and move, under the calls.
    const std::size_t count = _updated.size();
    // The flag is read at each call, so a component stopped by an earlier update is passed over.
    for (std::size_t i = 0; i < count; ++i) update(_updated[i]);
}

void Scene::broadcast(const std::function<void(Component&)>& hook) {
    // The walk uses a snapshot, so components added by a hook are not reached, and liveness is
    // tested again just before each call.
    for (Component* component : findAll<Component>())
        if (component->_live) guard(*component, [&] { hook(*component); });
}

RoutineHandle Scene::startRoutine(Component& owner, Routine routine) {
    RunningRoutine& running = *_routines.emplace_back(new RunningRoutine{&owner, std::move(routine)});
    // The first step runs at once, before the caller has the handle.
    stepRoutine(running);
    return RoutineHandle(running.state);
}

void Scene::stopRoutines(const Component& owner) {
    // Only marks them; the entries are erased in destroyDoomed, so a routine may stop its own
    // owner's routines in the middle of a step.
    for (const auto& running : _routines)
        if (running->owner == &owner) running->state->running = false;
}

void Scene::stepRoutine(RunningRoutine& running) {
    running.lastFrame = clock::frame();
    // Stays false if the step throws, which ends the routine. The state is never set back to true,
    // so a stop made during the step holds.
    bool goesOn = false;
    guard(*running.owner, [&] { goesOn = running.routine.step(); });
    running.state->value = running.routine.value();
    if (!goesOn) running.state->running = false;
}

void Scene::runRoutines() {
    // By index, since a step may append routines. A routine whose object is inactive is skipped
    // but kept, and goes on when the object is active again.
    for (std::size_t i = 0; i < _routines.size(); ++i) {
        RunningRoutine& running = *_routines[i];
        const bool due = running.state->running && running.lastFrame != clock::frame();
        if (due && running.owner && running.owner->object().activeInHierarchy()) stepRoutine(running);
    }
}

void Scene::notifyDestroyed(Component& component) {
    // Lets the hooks run once even if the component is doomed both by itself and through its
    // object.
    if (std::exchange(component._doomed, true)) return;
    guard(component, [&] {
        component._running = false;
        if (std::exchange(component._live, false)) {
            scene().unlistSubmitter(component);
            component.onDisable();
        }
        component._awake = false;
        component.onDestroy();
    });
}

/// The hooks may doom more, so this goes on until they stop doing so.
void Scene::notifyDoomed() {
    // Indices rather than iterators, as hooks may append to both lists. Waiting components are
    // dealt with before the next object.
    std::size_t objects = 0, components = 0;
    while (objects < _doomedObjects.size() || components < _doomedComponents.size()) {
        if (components < _doomedComponents.size()) {
            if (Component* component = _doomedComponents[components++]) notifyDestroyed(*component);
        } else if (SceneObject* root = _doomedObjects[objects++]) {
            for (Component* component : root->findAllInChildren<Component>(Search::includeInactive))
                notifyDestroyed(*component);
        }
    }
}

void Scene::destroyDoomed() {
    notifyDoomed();
    if (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        // A hook may have added a component to a doomed object.
        for (SceneObject* root : _doomedObjects)
            if (root)
                root->forEachInTree([](SceneObject& object) {
                    for (const auto& component : object._components) component->_doomed = true;
                });
        // Must come before the deletions below, since the test reads through the raw pointers.
        std::erase_if(_updated, [](const Component* component) { return component->_doomed; });
    }
    // Components go before objects, so that their owner is still there to be erased from.
    for (Component* component : std::exchange(_doomedComponents, {})) {
        if (!component) continue;
        // A hook may have brought it back to life after it was told that it goes, which put it in the list again.
        unlistSubmitter(*component);
        std::erase_if(component->_object->_components, [&](auto& c) { return c.get() == component; });
    }
    // If a parent and its child are both doomed and the parent goes first, the child's Ref is
    // empty by its turn and is skipped.
    for (SceneObject* root : std::exchange(_doomedObjects, {}))
        if (root) remove(*root);
    // Runs last, when the owners deleted above have left their Refs empty; clearing the shared
    // state tells handles that the routine is over.
    std::erase_if(_routines, [](const auto& running) {
        if (!running->owner) running->state->running = false;
        return !running->state->running;
    });
}

void Scene::remove(SceneObject& root) {
    // Needs the parent chain, so it precedes the unlinking. Clearing the flags makes any later
    // unlistSubmitter on these components do nothing.
    const Submitters gone = takeSubmitters(root);
    for (Component* component = gone.first; component; component = component->_nextSubmitter)
        component->_listed = false;
    unlink(root);
    // Refs empty first, so that no destructor reaches a half-deleted neighbour.
    root.forEachInTree([this](SceneObject& object) {
        --_objectCount;
        object.retire();
        for (const auto& component : object._components) component->retire();
    });
    // The destructor deletes the children in turn, so the whole subtree goes with the root.
    delete &root;
}

}  // namespace engine
