#pragma once
#include "framework/vocabulary.hpp"

class QVBaseObject;
class UIO_FilledSprite;

/// A ring round a card that empties with its unit's health.
class HealthRing {
public:
    /// The ring starts full.
    void create(QVBaseObject& card, float scale);
    void show(float health);
    void remove();

private:
    Ref<UIO_FilledSprite> _healthBar;
};
