/*
 * Keeps waiting objects inactive in a queue and moves each to the active list while it is in use.
 * getAvailableObject looks at the front through longestWaiting and takes it out only if the cast
 * succeeds; deactivateObject puts it at the back again.
 */
#include "framework/object_pool.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

QVObjectPool::QVObjectPool() : container(&SceneObject::create("obj pool")) {}

void QVObjectPool::addObjectToPool(QVBaseObject* member) {
    if (!member) return;
    if (std::ranges::count(_availableObjects, member, &Ref<QVBaseObject>::get) > 0)
        return engine::log::error("QVObjectPool setObjectAvailable > object is already available");
    member->setObjectPool(this);
    ++_numTotal;
    member->object().setParent(container);
    setObjectAvailable(*member);
}

// Only a member of the active list is taken back, so a second return finds nothing and can't queue
// the object twice.
void QVObjectPool::deactivateObject(QVBaseObject* member) {
    if (!member) return engine::log::error("QVObjectPool deactivateObject > obj is null");
    const auto active = std::ranges::find(_activeObjects, member, &Ref<QVBaseObject>::get);
    if (active == _activeObjects.end()) return;
    _activeObjects.erase(active);
    setObjectAvailable(*member);
}

void QVObjectPool::setObjectAvailable(QVBaseObject& member) {
    member.object().setActive(false);
    _availableObjects.emplace_back(&member);
}

// Leaves the object in the queue, so one of the wrong type stays at the front. Destroyed members
// are dropped only when they reach the front; until then numAvailable counts them.
QVBaseObject* QVObjectPool::longestWaiting() {
    // A member that its user left under another object has been destroyed with that object.
    while (!_availableObjects.empty() && !_availableObjects.front()) _availableObjects.pop_front();
    if (!_availableObjects.empty()) return _availableObjects.front();
    engine::log::warning("QVObjectPool getAvailableObject > ran out of objects");
    return nullptr;
}

// Call only after longestWaiting has returned an object, which ensures a living one at the front.
void QVObjectPool::handOutLongestWaiting() {
    QVBaseObject& member = *_availableObjects.front();
    _availableObjects.pop_front();
    _activeObjects.emplace_back(&member);
    member.object().setActive(true);
    member.refresh();
}

void QVObjectPool::reportWrongType(const QVBaseObject& member) {
    engine::log::error("QVObjectPool getAvailableObject > couldn't cast {} as specified type", member.name());
}
