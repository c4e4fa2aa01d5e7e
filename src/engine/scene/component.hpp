#pragma once
#include <functional>
#include <string>

#include "engine/scene/ref.hpp"
#include "engine/scene/routine.hpp"

namespace engine {

class SceneObject;
struct RenderList;
template <class T>
class Fields;

/// A piece of behaviour or data on a scene object. Constructors only set defaults: the object is not attached yet.
class Component : public Referable {
public:
    virtual ~Component() = default;
    static void describe(Fields<Component>& fields);

    SceneObject& object() const { return *_object; }
    /// The name of the object.
    const std::string& name() const;

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    /// Enabled, on an object that is active all the way up.
    bool isLive() const { return _live; }
    /// Removes this component alone, at the end of the frame.
    void destroyComponent();

    /// Runs the routine to its first yield now, then once a frame while the object is active.
    RoutineHandle startRoutine(Routine routine);
    RoutineHandle callAfter(float gameSeconds, std::function<void()> call);
    /// Stops this component's routines and delayed calls.
    void stopRoutines();

    /// When a template's fields have all been set on it, before it wakes; also on a prototype, which never wakes.
    virtual void loaded() {}
    /// At once when added or copied, with all template fields set, even on an inactive object.
    virtual void awake() {}
    /// Once, before the first update.
    virtual void start() {}
    virtual void update() {}
    /// When the component becomes live, and when it stops being so.
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// At the end of the frame of destruction, while everything is still whole. Not called at shutdown.
    virtual void onDestroy() {}
    /// A rigid body on this object began to touch `other`, or the other way round.
    virtual void onContact(SceneObject& /*other*/) {}
    virtual void onFocusChanged(bool /*focused*/) {}
    virtual void onQuit() {}
    /// For the engine's own components: what to draw, and with which cameras and lights.
    virtual void submit(RenderList& /*list*/) {}
    /// True for the one component that must update before all others.
    virtual bool updatesFirst() const { return false; }

private:
    friend class Scene;
    friend class SceneObject;

    void refreshLive();

    SceneObject* _object = nullptr;
    /// The order in which start hooks run.
    std::uint64_t _enlistment = 0;
    bool _enabled = true;
    bool _live = false;
    bool _awake = false;
    bool _started = false;
    /// Live and started: what the walk of updates looks at, in one place.
    bool _running = false;
    bool _doomed = false;
    bool _hasUpdate = false;
    /// Overrides `submit`. The scene keeps such components, while they are live, in a list of their own.
    bool _submits = false;
    bool _listed = false;
    /// Neighbours in that list, which is in hierarchy order.
    Component* _previousSubmitter = nullptr;
    Component* _nextSubmitter = nullptr;
};

}  // namespace engine
