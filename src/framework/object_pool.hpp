#pragma once
#include <deque>
#include <vector>

#include "framework/base_object.hpp"

/// A fixed set of objects that are handed out and taken back, first in, first out. `destruct` returns one.
class QVObjectPool {
public:
    QVObjectPool();
    QVObjectPool(const QVObjectPool&) = delete;
    QVObjectPool& operator=(const QVObjectPool&) = delete;

    int numAvailable() const { return static_cast<int>(_availableObjects.size()); }
    int numTotal() const { return _numTotal; }
    const std::vector<Ref<QVBaseObject>>& activeObjects() const { return _activeObjects; }

    void addObjectToPool(QVBaseObject* member);
    /// None when the pool has run out. The object is as it was when it came back: the caller places it.
    template <class T = QVBaseObject>
    T* getAvailableObject();
    /// Returning an object twice has no effect.
    void deactivateObject(QVBaseObject* member);

    /// The parent of the pool's objects, for the owner to put where it likes.
    Ref<SceneObject> container;

private:
    void setObjectAvailable(QVBaseObject& member);
    QVBaseObject* longestWaiting();
    void handOutLongestWaiting();
    static void reportWrongType(const QVBaseObject& member);

    int _numTotal = 0;
    std::vector<Ref<QVBaseObject>> _activeObjects;
    std::deque<Ref<QVBaseObject>> _availableObjects;
};

template <class T>
T* QVObjectPool::getAvailableObject() {
    QVBaseObject* next = longestWaiting();
    if (!next) return nullptr;
    T* typed = dynamic_cast<T*>(next);
    if (typed) {
        handOutLongestWaiting();
    } else {
        reportWrongType(*next);
    }
    return typed;
}
