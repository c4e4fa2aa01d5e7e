#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/geometry.hpp"
#include "engine/math/rotation.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/layer.hpp"

namespace engine {

/// Whether a search below an object enters inactive children. The object itself is always looked at.
enum class Search { activeOnly, includeInactive };

/// A named node of the scene: a transform, a layer and some components.
class SceneObject final : public Referable {
public:
    /// A new, active object at its parent's origin, or at the world's.
    static SceneObject& create(std::string name, SceneObject* parent = nullptr);
    /// Takes effect, children included, at the end of the frame. Until then the object is whole.
    void destroy();
    /// `destroy` has been called on this very object.
    bool isDoomed() const { return _doomed; }

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    Layer layer() const { return _layer; }
    void setLayer(Layer layer);
    void setLayerRecursively(Layer layer);
    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void setActive(bool active);

    // Hierarchy
    SceneObject* parent() const { return _parent; }
    /// The live list: copy it before a walk that adds or re-parents children.
    const std::vector<SceneObject*>& children() const { return _children; }
    /// Keeps world position, rotation and scale. The object becomes the last child.
    void setParent(SceneObject* parent);
    void setParentKeepingLocal(SceneObject* parent);
    bool isDescendantOf(const SceneObject& ancestor) const;
    /// By a path of child names, "arm/hand". Inactive children count.
    SceneObject* findChild(std::string_view path) const;
    /// The first object of that name, depth first, starting with this one.
    SceneObject* findNamed(std::string_view name, Search search = Search::includeInactive);
    /// Calls `visit(SceneObject&)` on this object and all below it, parents first.
    template <class Visitor>
    void forEachInTree(Visitor&& visit, Search search = Search::includeInactive);

    // Components
    template <class T>
    T& add();
    template <class T>
    T* get() const;
    template <class T>
    std::vector<T*> getAll() const;
    /// On this object or below it, depth first.
    template <class T>
    T* findInChildren(Search search = Search::activeOnly) const;
    template <class T>
    std::vector<T*> findAllInChildren(Search search = Search::activeOnly);
    /// On this object or above it.
    template <class T>
    T* findInParents() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    // Transform
    Vec3 localPosition() const { return _localPosition; }
    Quat localRotation() const { return _localRotation; }
    Vec3 localScale() const { return _localScale; }
    Vec3 localEulerAngles() const { return toEuler(_localRotation); }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    /// A rotation already of unit length, exactly as `setLocalRotation` would make it of its own: taken as it is.
    void setUnitLocalRotation(Quat unit);
    void setLocalScale(Vec3 scale);
    void setLocalScale(float scale) { setLocalScale(Vec3(scale)); }
    void setLocalEulerAngles(Vec3 angles) { setLocalRotation(fromEuler(angles)); }

    Vec3 position() const { return _worldStale ? stalePosition() : Vec3(_world[3]); }
    Quat rotation() const {
        if (_rotationStale) updateRotation();
        return _worldRotation;
    }
    Vec3 eulerAngles() const { return toEuler(rotation()); }
    /// Exact unless a turned child hangs under an unevenly scaled parent.
    Vec3 worldScale() const;
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEulerAngles(Vec3 angles) { setRotation(fromEuler(angles)); }

    Vec3 right() const { return rotation() * axis::right; }
    Vec3 up() const { return rotation() * axis::up; }
    Vec3 forward() const { return rotation() * axis::forward; }
    /// By a world offset.
    void move(Vec3 offset) { setPosition(position() + offset); }
    /// Along the object's own axes, in world units.
    void moveLocal(Vec3 offset) { move(rotation() * offset); }
    /// About the object's own axes, by Euler angles.
    void rotate(Vec3 angles) { setLocalRotation(_localRotation * fromEuler(angles)); }
    void rotateInWorld(Vec3 angles) { setRotation(fromEuler(angles) * rotation()); }
    /// Turns +z toward the point; does nothing when it is the object's own position.
    void lookAt(Vec3 point, Vec3 worldUp = axis::up);

    const Mat4& worldMatrix() const {
        if (_worldStale) updateWorld();
        return _world;
    }
    /// Changes whenever the world matrix does, and is never that of another world matrix, of this object or any other.
    std::uint64_t poseVersion() const {
        worldMatrix();
        return _poseVersion;
    }
    Vec3 toWorld(Vec3 localPoint) const { return transformPoint(worldMatrix(), localPoint); }
    /// An axis of zero scale gives 0.
    Vec3 toLocal(Vec3 worldPoint) const;

private:
    friend class Scene;
    friend class Template;
    friend struct ComponentType;
    friend struct std::default_delete<SceneObject>;

    explicit SceneObject(std::string name);
    ~SceneObject();

    /// Attaches without waking, so that a template can fill in the fields first.
    template <class T>
    T& attach();
    void attach(std::unique_ptr<Component> component, bool hasUpdate, bool submits);
    void wake(Component& component);
    bool relink(SceneObject* parent);
    void refreshActivity();
    Vec3 inheritedScale() const;
    /// At its parent's origin, unturned and unscaled, to the bit.
    bool isPlainlyPlaced() const;
    /// Below a stale object everything is stale already.
    void invalidateWorld() {
        if (!_worldStale || !_rotationStale) makeTreeStale();
    }
    void makeTreeStale();
    void updateWorld() const;
    void updateRotation() const;
    /// The world position while the world matrix is stale, without working the matrix out where it can.
    Vec3 stalePosition() const;

    Vec3 _localPosition{0.f};
    /// The local position is finite and holds no negative zero, so that plainly placed holders above take it through
    /// to the world unchanged.
    bool _tamePosition = true;
    Quat _localRotation{1.f, 0.f, 0.f, 0.f};
    Vec3 _localScale{1.f};
    mutable Mat4 _world{1.f};
    /// The parents' rotations times the own, kept apart from the world matrix since many read only this.
    mutable Quat _worldRotation{1.f, 0.f, 0.f, 0.f};
    mutable bool _rotationStale = true;
    mutable std::uint64_t _poseVersion = 0;
    mutable bool _worldStale = true;
    /// This object and all above it are plainly placed, so that the world matrix is the identity; with the matrix.
    mutable bool _plainChain = false;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _doomed = false;
    Layer _layer = Layer::standard;
    /// How many of the scene's listed submitters are on this object and below it.
    int _submittersBelow = 0;
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;  ///< Owned.
    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;
};

template <class Visitor>
void SceneObject::forEachInTree(Visitor&& visit, Search search) {
    visit(*this);
    for (std::size_t i = 0; i < _children.size(); ++i)
        if (search == Search::includeInactive || _children[i]->_activeSelf) _children[i]->forEachInTree(visit, search);
}

template <class T>
T& SceneObject::attach() {
    constexpr bool inheritsEmptyUpdate = requires {
        requires std::is_same_v<decltype(&T::update), void (Component::*)()>;
    };
    constexpr bool inheritsEmptySubmit = requires {
        requires std::is_same_v<decltype(&T::submit), void (Component::*)(RenderList&)>;
    };
    auto component = std::make_unique<T>();
    T& attached = *component;
    attach(std::move(component), !inheritsEmptyUpdate, !inheritsEmptySubmit);
    return attached;
}

template <class T>
T& SceneObject::add() {
    T& component = attach<T>();
    wake(component);
    return component;
}

template <class T>
T* SceneObject::get() const {
    for (const auto& component : _components)
        if (T* match = dynamic_cast<T*>(component.get())) return match;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::getAll() const {
    std::vector<T*> matches;
    for (const auto& component : _components)
        if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    return matches;
}

template <class T>
T* SceneObject::findInChildren(Search search) const {
    if (T* own = get<T>()) return own;
    for (const SceneObject* child : _children) {
        if (search == Search::activeOnly && !child->_activeSelf) continue;
        if (T* match = child->findInChildren<T>(search)) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::findAllInChildren(Search search) {
    std::vector<T*> matches;
    forEachInTree(
        [&](const SceneObject& object) {
            for (const auto& component : object._components)
                if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        },
        search);
    return matches;
}

template <class T>
T* SceneObject::findInParents() const {
    for (const SceneObject* object = this; object; object = object->_parent)
        if (T* match = object->get<T>()) return match;
    return nullptr;
}

}  // namespace engine
