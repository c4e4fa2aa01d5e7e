#pragma once
#include "framework/vocabulary.hpp"

/// The light of a muzzle or of a rocket's flame.
struct WeaponLightSettings {
    /// Declares the template fields for a class that has a member `lightSettings`.
    template <class Owner>
    static void describeIn(engine::Fields<Owner>& fields);

    /// A new light under `parent`, shining, in `color` unless that is overridden.
    engine::Light& createLight(SceneObject& parent, Color color) const;
    void shine(SceneObject* newTarget);
    /// One frame without a shot.
    void fade();

    bool useLight = true;
    /// The lowest lighting quality at which the light exists.
    int lightImportance = 0;
    float lightIntensity = 2.f;
    float lightRange = 100.f;
    bool overrideColor = false;
    Color lightOverrideColor = engine::colors::white;
    /// Seconds of fading after a shot.
    float lightSustain = 0.f;
    /// A second, smaller light shines on the target.
    bool lightOnEnemy = false;

    Ref<engine::Light> light;
    Ref<engine::Light> enemyLight;
    Ref<SceneObject> target;
    float currentLightSustain = 0.f;

private:
    void followTarget() const;
};

template <class Owner>
void WeaponLightSettings::describeIn(engine::Fields<Owner>& fields) {
    const auto declare = [&](std::string_view name, auto member) {
        fields.optional(
            name, [member](Owner & owner) -> auto& { return owner.lightSettings.*member; });
    };
    declare("useLight", &WeaponLightSettings::useLight);
    declare("lightIntensity", &WeaponLightSettings::lightIntensity);
    declare("lightRange", &WeaponLightSettings::lightRange);
    declare("overrideColor", &WeaponLightSettings::overrideColor);
    declare("lightOverrideColor", &WeaponLightSettings::lightOverrideColor);
    declare("lightSustain", &WeaponLightSettings::lightSustain);
    declare("lightOnEnemy", &WeaponLightSettings::lightOnEnemy);
}
