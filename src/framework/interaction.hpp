#pragma once
#include <functional>
#include <optional>

#include "framework/base_object.hpp"
#include "framework/sound_effects.hpp"

enum class interactionPhase { none, down, up, upOutside, move, hover, all };
enum class HoverPhase { None, Enter, Over, Exit };

/// Darkens a mesh while it is pressed or pointed at.
struct QVUIInteractionHoverEffect {
    void apply(interactionPhase phase, HoverPhase hover) const;

    Ref<engine::MeshRenderer> target;
    Color defaultColor = engine::colors::white;
};

/// A touchable object's registration with its screen, and the record that its handler receives.
class QVUIInteraction {
public:
    using interactionPhase = ::interactionPhase;
    using HoverPhase = ::HoverPhase;
    using Handler = std::function<void(QVUIInteraction&)>;

    /// A release that no finger made, for the back key and other callers of button handlers. It has no object.
    static QVUIInteraction release(int intVal = 0, std::string stringVal = {});

    bool isDown() const { return currentPhase == interactionPhase::down; }
    bool isUp() const { return currentPhase == interactionPhase::up; }
    /// The usual life of a button: it swells to `pressScale` when pressed and shrinks back when released.
    /// True when it is time to act.
    bool pressButton(float pressScale) const { return pressButton(pressScale, parentObj); }
    /// The same, swelling something else in the button's place.
    bool pressButton(float pressScale, QVBaseObject* swelling) const;

    interactionPhase currentPhase = interactionPhase::none;
    interactionPhase triggerPhase = interactionPhase::none;
    HoverPhase hoverPhase = HoverPhase::None;
    bool canClick = true;
    Handler methodCall;
    int touchID = -1;
    std::string stringVal;
    int intVal = 0;
    Ref<QVBaseObject> parentObj;
    Vec3 screenPosition{1.f};
    SfxItem soundEffect;
    std::optional<QVUIInteractionHoverEffect> hoverEffect;
};

/// A handler that calls a component's method for as long as the component exists.
template <class Owner, class Method>
QVUIInteraction::Handler handlerOf(Owner* owner, Method method) {
    return [target = Ref<Owner>(owner), method](QVUIInteraction& interaction) {
        if (target) std::invoke(method, *target, interaction);
    };
}

/// Ties a screen object to something on the battlefield that it follows.
struct QVUILayoutItem {
    Ref<QVBaseObject> layoutTarget;
    Vec3 tPosition{0.f};
    Vec3 tRotation{1.f};
    Vec3 tScale{1.f};
    Ref<SceneObject> snapTarget;
    bool snapToWorldSpace = true;
};
