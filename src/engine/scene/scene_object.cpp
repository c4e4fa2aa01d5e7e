#include "engine/scene/scene_object.hpp"

#include <bit>
#include <cstring>

#include "engine/core/log.hpp"
#include "engine/physics/collider_index.hpp"
#include "engine/scene/scene.hpp"

namespace engine {
namespace {

Vec3 divideOr(Vec3 value, Vec3 divisor, Vec3 fallback) {
    for (int i = 0; i < 3; ++i) value[i] = divisor[i] != 0.f ? value[i] / divisor[i] : fallback[i];
    return value;
}

template <class T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

/// Finite, and no zero of them negative.
bool isTame(Vec3 v) {
    constexpr std::uint32_t exponent = 0x7f800000u, negativeZero = 0x80000000u;
    for (int i = 0; i < 3; ++i) {
        const auto bits = std::bit_cast<std::uint32_t>(v[i]);
        if ((bits & exponent) == exponent || bits == negativeZero) return false;
    }
    return true;
}

/// Every world matrix made gets the next number, so that a pose version is never that of another matrix, of this object
/// or of one that stood at its address before.
std::uint64_t posesMade = 0;

const Vec3 origin(0.f), unscaled(1.f);
const Quat unturned(1.f, 0.f, 0.f, 0.f);

}  // namespace

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() {
    _components.clear();
    for (SceneObject* child : _children) delete child;
}

SceneObject& SceneObject::create(std::string name, SceneObject* parent) {
    auto* object = new SceneObject(std::move(name));
    scene().adopt(*object, parent);
    return *object;
}

void SceneObject::destroy() {
    if (!std::exchange(_doomed, true)) scene()._doomedObjects.push_back(this);
}

void SceneObject::setLayer(Layer layer) {
    if (std::exchange(_layer, layer) != layer) ColliderIndex::layerChanged(*this);
}

void SceneObject::setLayerRecursively(Layer layer) {
    forEachInTree([layer](SceneObject& object) { object.setLayer(layer); });
}

void SceneObject::setActive(bool active) {
    _activeSelf = active;
    refreshActivity();
}

void SceneObject::refreshActivity() {
    const bool active = _activeSelf && (!_parent || _parent->_activeInHierarchy);
    if (std::exchange(_activeInHierarchy, active) == active) return;
    // By index, as the hooks may add to both lists.
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->refreshLive();
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->refreshActivity();
}

void SceneObject::attach(std::unique_ptr<Component> component, bool hasUpdate, bool submits) {
    component->_object = this;
    component->_hasUpdate = hasUpdate;
    component->_submits = submits;
    _components.push_back(std::move(component));
}

void SceneObject::wake(Component& component) {
    if (std::exchange(component._awake, true)) return;
    scene().enlist(component);
    Scene::guard(component, [&] { component.awake(); });
    component.refreshLive();
}

bool SceneObject::relink(SceneObject* parent) {
    if (parent == _parent) return false;
    if (parent && (parent == this || parent->isDescendantOf(*this))) {
        log::error("{} cannot become a child of its own descendant {}", _name, parent->_name);
        return false;
    }
    scene().move(*this, parent);
    return true;
}

void SceneObject::setParentKeepingLocal(SceneObject* parent) {
    if (relink(parent)) refreshActivity();
}

void SceneObject::setParent(SceneObject* parent) {
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 scale = worldScale();
    if (!relink(parent)) return;
    setPosition(worldPosition);
    setRotation(worldRotation);
    _localScale = divideOr(scale, inheritedScale(), _localScale);
    refreshActivity();
}

bool SceneObject::isDescendantOf(const SceneObject& ancestor) const {
    return _parent && (_parent == &ancestor || _parent->isDescendantOf(ancestor));
}

SceneObject* SceneObject::findChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (SceneObject* child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        if (SceneObject* found = slash == path.npos ? child : child->findChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

SceneObject* SceneObject::findNamed(std::string_view name, Search search) {
    if (_name == name) return this;
    for (SceneObject* child : _children) {
        if (search == Search::activeOnly && !child->_activeSelf) continue;
        if (SceneObject* found = child->findNamed(name, search)) return found;
    }
    return nullptr;
}

// Each is compared bit for bit, so that a zero of the other sign reaches the world matrix too.
void SceneObject::setLocalPosition(Vec3 position) {
    if (sameBits(std::exchange(_localPosition, position), position)) return;
    _tamePosition = isTame(position);
    invalidateWorld();
}

void SceneObject::setLocalRotation(Quat rotation) {
    const Quat unit = unitOf(rotation);
    if (sameBits(std::exchange(_localRotation, unit), unit)) return;
    invalidateWorld();
}

void SceneObject::setUnitLocalRotation(Quat unit) {
    if (sameBits(std::exchange(_localRotation, unit), unit)) return;
    invalidateWorld();
}

void SceneObject::setLocalScale(Vec3 scale) {
    if (!sameBits(std::exchange(_localScale, scale), scale)) invalidateWorld();
}

Vec3 SceneObject::inheritedScale() const {
    if (!_parent) return Vec3(1.f);
    const Vec3 parentScale = _parent->worldScale();
    if (parentScale.x == parentScale.y && parentScale.y == parentScale.z) return parentScale;
    // How much the parent's world matrix stretches each of this object's own axes.
    const glm::mat3 stretch =
        glm::mat3_cast(glm::conjugate(rotation())) * glm::mat3(_parent->worldMatrix()) * glm::mat3_cast(_localRotation);
    return Vec3(stretch[0].x, stretch[1].y, stretch[2].z);
}

Vec3 SceneObject::worldScale() const {
    return inheritedScale() * _localScale;
}

void SceneObject::setPosition(Vec3 position) {
    setLocalPosition(_parent ? _parent->toLocal(position) : position);
}

void SceneObject::setRotation(Quat rotation) {
    setLocalRotation(_parent ? compose(glm::conjugate(_parent->rotation()), rotation) : rotation);
}

void SceneObject::lookAt(Vec3 point, Vec3 worldUp) {
    if (const Vec3 direction = normalized(point - position()); direction != Vec3(0.f))
        setRotation(lookRotation(direction, worldUp));
}

Vec3 SceneObject::toLocal(Vec3 worldPoint) const {
    // Most objects hang under a few plainly placed holders, through which the sum below gives a tame point back to
    // the bit; only a negative zero or a value that is not finite comes out otherwise.
    if (!_worldStale && _plainChain && isTame(worldPoint)) return worldPoint;
    const Vec3 inParent = _parent ? _parent->toLocal(worldPoint) : worldPoint;
    if (isPlainlyPlaced() && isTame(inParent)) return inParent;
    return divideOr(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale, Vec3(0.f));
}

Vec3 SceneObject::stalePosition() const {
    // At the top, or under holders that are plainly placed, the world position is the local one to the bit: the
    // matrix takes a tame point through them unchanged. Most units stand there, and move every frame.
    if (!_parent || (_tamePosition && !_parent->_worldStale && _parent->_plainChain)) return _localPosition;
    return Vec3(worldMatrix()[3]);
}

bool SceneObject::isPlainlyPlaced() const {
    return sameBits(_localPosition, origin) && sameBits(_localRotation, unturned) && sameBits(_localScale, unscaled);
}

void SceneObject::makeTreeStale() {
    _worldStale = _rotationStale = true;
    for (SceneObject* child : _children) child->invalidateWorld();
}

void SceneObject::updateRotation() const {
    _worldRotation = _parent ? compose(_parent->rotation(), _localRotation) : _localRotation;
    _rotationStale = false;
}

void SceneObject::updateWorld() const {
    // A column to a lane each, so that the sums run on whole columns at once, in the same steps and the same order as
    // sums over vectors would take; the fourth lanes are set at the end.
    using Lanes = float __attribute__((vector_size(4 * sizeof(float))));
    const glm::mat3 turn = glm::mat3_cast(_localRotation);
    Lanes right = Lanes{turn[0].x, turn[0].y, turn[0].z, 0.f} * _localScale.x;
    Lanes up = Lanes{turn[1].x, turn[1].y, turn[1].z, 0.f} * _localScale.y;
    Lanes ahead = Lanes{turn[2].x, turn[2].y, turn[2].z, 0.f} * _localScale.z;
    Lanes place{_localPosition.x, _localPosition.y, _localPosition.z, 1.f};
    if (_parent) {
        const Mat4& above = _parent->worldMatrix();
        Lanes x, y, z, w;
        std::memcpy(&x, &above[0][0], sizeof x);
        std::memcpy(&y, &above[1][0], sizeof y);
        std::memcpy(&z, &above[2][0], sizeof z);
        std::memcpy(&w, &above[3][0], sizeof w);
        const auto placed = [&](Lanes local) { return x * local[0] + y * local[1] + z * local[2]; };
        right = placed(right);
        up = placed(up);
        ahead = placed(ahead);
        place = placed(place) + w;
    }
    right[3] = up[3] = ahead[3] = 0.f;
    place[3] = 1.f;
    std::memcpy(&_world[0][0], &right, sizeof right);
    std::memcpy(&_world[1][0], &up, sizeof up);
    std::memcpy(&_world[2][0], &ahead, sizeof ahead);
    std::memcpy(&_world[3][0], &place, sizeof place);
    _plainChain = (!_parent || _parent->_plainChain) && isPlainlyPlaced();
    _worldStale = false;
    _poseVersion = ++posesMade;
}

}  // namespace engine
