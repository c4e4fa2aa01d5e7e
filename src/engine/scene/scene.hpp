#pragma once
#include <functional>
#include <map>

#include "engine/scene/scene_object.hpp"

namespace engine {

/// Owns every object and component, and gives them their calls.
class Scene {
public:
    Scene();
    ~Scene();

    const std::vector<SceneObject*>& roots() const { return _roots; }
    int objectCount() const { return _objectCount; }
    /// The first active object of that name.
    SceneObject* findNamed(std::string_view name) const;
    /// Every component of the type on an active object, in hierarchy order.
    template <class T>
    std::vector<T*> findAll() const;
    /// Calls `visit(Component&)` on every live component that overrides `Component::submit`, in hierarchy order.
    template <class Visitor>
    void forEachSubmitter(Visitor&& visit) const {
        for (Component* component = _firstSubmitter; component; component = component->_nextSubmitter)
            visit(*component);
    }

    // The stages of a frame.
    void runPostedCalls();
    void runStartHooks();
    void runUpdates();
    void runRoutines();
    void destroyDoomed();
    /// Calls `hook` on every live component.
    void broadcast(const std::function<void(Component&)>& hook);
    /// Makes one call on a component's behalf: an empty `Ref` or other fault ends that call, not the frame.
    template <class Call>
    static void guard(const Component& component, Call&& call) {
        try {
            call();
        } catch (const std::exception& fault) {
            reportFault(component, fault);
        }
    }

private:
    friend class Component;
    friend class SceneObject;
    friend class Template;
    friend void nextFrame(std::function<void()> call);

    struct RunningRoutine;

    RoutineHandle startRoutine(Component& owner, Routine routine);
    void stopRoutines(const Component& owner);
    static void stepRoutine(RunningRoutine& running);
    /// Takes a new tree of objects into the scene.
    void adopt(SceneObject& root, SceneObject* parent);
    void link(SceneObject& object, SceneObject* parent);
    void unlink(SceneObject& object);
    /// Makes the object the last child of `parent`, or the last root, with the listed submitters below it.
    void move(SceneObject& object, SceneObject* parent);

    /// A run of listed submitters, next to each other in the list.
    struct Submitters {
        Component* first = nullptr;
        Component* last = nullptr;
    };
    /// Into the list of submitters, where the component stands in hierarchy order.
    void listSubmitter(Component& component);
    void unlistSubmitter(Component& component);
    /// Those on and below `root`, which stand together, out of the list.
    Submitters takeSubmitters(SceneObject& root);
    /// Back into the list, where `root` now stands.
    void putSubmitters(SceneObject& root, Submitters run);
    /// The last listed submitter before the component of the object at `componentIndex` in hierarchy order; none when
    /// there is none.
    Component* submitterBefore(const SceneObject& object, std::size_t componentIndex) const;
    static Component* firstSubmitterIn(const SceneObject& object);
    static Component* lastSubmitterIn(const SceneObject& object);
    void cut(Submitters run);
    void spliceAfter(Component* before, Submitters run);
    void enlist(Component& component);
    /// A component that became live before its start hook ran.
    void awaitStart(Component& component);
    void notifyDoomed();
    void remove(SceneObject& root);
    static void reportFault(const Component& component, const std::exception& fault);
    static void notifyDestroyed(Component& component);

    std::vector<SceneObject*> _roots;  ///< Owned.
    /// The live components that override `Component::submit`, in hierarchy order: the renderer's standing list, kept
    /// as things change rather than found by a walk of the tree each frame.
    Component* _firstSubmitter = nullptr;
    Component* _lastSubmitter = nullptr;
    int _objectCount = 0;
    /// Live components whose start hook is still to run, in the order they were enlisted. Those waiting on an
    /// inactive object join it only when they become live, so the list stays short with full pools.
    std::map<std::uint64_t, Ref<Component>> _awaitingStart;
    std::uint64_t _enlisted = 0;
    std::vector<Component*> _updated;
    Ref<Component> _controller;
    std::vector<std::unique_ptr<RunningRoutine>> _routines;
    std::vector<std::function<void()>> _postedCalls;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
};

Scene& scene();

/// Runs `call` early in the next frame. It has no owner, so it captures values and `Ref`s only.
void nextFrame(std::function<void()> call);

template <class T>
std::vector<T*> Scene::findAll() const {
    std::vector<T*> matches;
    for (SceneObject* root : _roots) {
        if (!root->activeSelf()) continue;
        const std::vector<T*> found = root->findAllInChildren<T>();
        matches.insert(matches.end(), found.begin(), found.end());
    }
    return matches;
}

}  // namespace engine
