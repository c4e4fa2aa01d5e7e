/*
 * Gives affectors their shared lifecycle: adding stores the host, each update runs down the
 * lifespan and moves the icon, and removal destroys the visuals. Overrides call the base version
 * of onAffectorAdded() before they set an icon, because placing the icon reads affectedUnit. An
 * icon belongs either to the map or to the gameplay screen, and that choice decides both who
 * creates it and how it is moved.
 */
#include "heroes/affectors/affector.hpp"

#include "battle/game_map.hpp"
#include "data/code_names.hpp"
#include "framework/time.hpp"
#include "hud/gameplay_screen.hpp"
#include "units/unit.hpp"

void GE_BaseUnitAffector::onAffectorAdded(GE_BaseUnit& host) {
    affectedUnit = &host;
}

void GE_BaseUnitAffector::updateAffector() {
    constexpr float discDegreesPerSecond = 25.f;
    if (autoExpire) effectLifespan -= QVTime::deltaTime;
    if (_spriteIcon) moveIcon();
    if (!_spriteBack) return;
    _circleRotation += QVTime::deltaTime * discDegreesPerSecond;
    // The angle is accumulated in a field and set outright. At 25 degrees per second, a full turn
    // takes 14.4 seconds.
    _spriteBack->object().setLocalEulerAngles({0.f, 0.f, -_circleRotation});
}

void GE_BaseUnitAffector::removeAffector() {
    if (visualEffect) visualEffect->destruct();
    if (_spriteIcon) _spriteIcon->destruct();
    // With the references cleared, a second call finds nothing to destroy.
    visualEffect = nullptr;
    _spriteIcon = nullptr;
    _spriteBack = nullptr;
}

void GE_BaseUnitAffector::setAffectorIcon(std::string_view spriteName, IconLayer layer, Mood mood) {
    constexpr float iconScale = 0.68f;
    constexpr Vec3 towardCamera{45.f, 0.f, 0.f};
    constexpr Vec3 behindIcon{0.f, 0.f, 5.f};

    _iconIsOnUILayer = layer == IconLayer::screen;
    const auto create = [&](std::string_view name) {
        return _iconIsOnUILayer ? UI_Screen_Gameplay::instance->createSpriteNamed(name)
                                : GE_GameMap::instance->createSpriteNamed(name);
    };
    _spriteIcon = create(spriteName);
    if (!_spriteIcon) return;
    SceneObject& icon = _spriteIcon->object();
    icon.setLocalScale(iconScale);
    icon.setPosition(iconPosition());
    icon.rotate(towardCamera);

    _spriteBack = create(mood == Mood::harmful ? names::sprite("gAffectorNeg") : names::sprite("gAffectorPos"));
    if (!_spriteBack) return;
    // Attached after the icon has been scaled and tilted, so the disc takes on both through its
    // parent and needs only a local offset.
    _spriteBack->object().setParentKeepingLocal(&icon);
    _spriteBack->object().setLocalPosition(behindIcon);
}

void GE_BaseUnitAffector::setAffectorIcon(const engine::Template* icon, IconLayer layer) {
    _iconIsOnUILayer = layer == IconLayer::screen;
    _spriteIcon = _iconIsOnUILayer ? UI_Screen_Gameplay::instance->createObjectFromPrefab(icon)
                                   : GE_GameMap::instance->createObjectFromPrefab(icon);
    // This overload makes no disc, so updateAffector() returns before the spin.
    if (_spriteIcon) _spriteIcon->object().setPosition(iconPosition());
}

void GE_BaseUnitAffector::moveIcon() {
    if (_iconIsOnUILayer) {
        // A screen icon follows the host's hit point and is placed by the screen, while a map icon
        // is set directly in world space.
        UI_Screen_Gameplay::instance->updateHUDItemLocationOnMapItem(affectedUnit->hitPoint(), _spriteIcon, Vec3(0.f),
                                                                     false, false, false);
    } else {
        _spriteIcon->object().setPosition(iconPosition());
    }
}

Vec3 GE_BaseUnitAffector::iconPosition() const {
    return affectedUnit->position() + affectedUnit->GetAffectorIconHeight();
}
