#pragma once
#include <optional>

#include "framework/interaction.hpp"
#include "framework/vocabulary.hpp"

class QVBaseObject;
class QVUIScreenBase;
class UIO_HQHealthBar;

/// The bottom right of the battle screen: the HQ's logo in its health ring, and the fast-forward button above it.
class HQCorner {
public:
    /// All of it stays hidden until `reveal`.
    void create(QVUIScreenBase& screen, QVUIInteraction::Handler onLogo, QVUIInteraction::Handler onFastForward);
    void reveal();
    void showFastForward(bool held);
    /// In interface units, the two buttons with their rings; none while they are hidden.
    std::optional<engine::Rect> area() const;

    /// Also raises the warning sign when the HQ's health is low.
    void flashDamage();
    void fadeDamageFlash();
    void expireWarning();

private:
    Ref<QVBaseObject> _hqLogoOuter;
    Ref<QVBaseObject> _ffLogoOuter;
    Ref<QVBaseObject> _ffLogoRing;
    Ref<QVBaseObject> _hqWarning;
    /// 1 right after a hit, falling to 0.
    float _hqDMGTimer = 0.f;
    double timeHQDamageFlashAnimationUntil = 0;
};
