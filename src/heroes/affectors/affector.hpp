#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "data/game_const.hpp"
#include "framework/vocabulary.hpp"

class GE_BaseUnit;
class QVBaseObject;

/// A status effect on one unit, which hosts at most one of each name.
class GE_BaseUnitAffector {
public:
    enum class ENUM_AffectorEventType { death, updateTotalTargets, findAbnormalAggressionTarget };

    GE_BaseUnitAffector() = default;
    virtual ~GE_BaseUnitAffector() = default;

    virtual void onAffectorAdded(GE_BaseUnit& host);
    /// The host removes the affector after the update that takes its lifespan below 0.
    virtual void updateAffector();
    virtual void removeAffector();
    /// Returns the damage that the host goes on with.
    virtual float interceptDMG(float dmg, dmgType, GE_BaseUnit* /*source*/) { return dmg; }
    virtual void interceptEvent(ENUM_AffectorEventType) {}

    std::string affectorName = "unnamed_affector";
    Ref<GE_BaseUnit> affectedUnit;
    Ref<QVBaseObject> visualEffect;
    int effectRank = 1;
    float effectLifespan = 0.f;
    /// Without it the lifespan never runs down.
    bool autoExpire = false;

protected:
    enum class Span { timed, permanent };
    enum class IconLayer { map, screen };
    enum class Mood { helpful, harmful };

    GE_BaseUnitAffector(std::string_view name, Span span) : affectorName(name), autoExpire(span == Span::timed) {}

    /// A sprite on a spinning disc above the host.
    void setAffectorIcon(std::string_view spriteName, IconLayer layer, Mood mood);
    void setAffectorIcon(const engine::Template* icon, IconLayer layer);
    float rank() const { return static_cast<float>(effectRank); }

    Ref<QVBaseObject> _spriteIcon;

private:
    void moveIcon();
    Vec3 iconPosition() const;

    Ref<QVBaseObject> _spriteBack;
    float _circleRotation = 0.f;
    bool _iconIsOnUILayer = false;
};

template <class Affector>
std::shared_ptr<Affector> makeAffector(float lifespan, int rank = 1) {
    auto affector = std::make_shared<Affector>();
    affector->effectLifespan = lifespan;
    affector->effectRank = rank;
    return affector;
}
