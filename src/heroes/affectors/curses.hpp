#pragma once
#include "data/code_names.hpp"
#include "heroes/affectors/affector.hpp"

// Affectors that their host would rather be without.

/// Homing weapons reach a marked unit from anywhere, cloaked or not.
class GE_UnitAffector_Mark final : public GE_BaseUnitAffector {
public:
    /// Of a mark that is renewed every frame.
    static constexpr float automaticLifespan = 0.5f;

    GE_UnitAffector_Mark() : GE_BaseUnitAffector("mark", Span::timed) {}
    void onAffectorAdded(GE_BaseUnit& host) override;
    void updateAffector() override;
};

/// The host crawls, keeps no hero or tower as its target, and takes more damage.
class CripplingAffector : public GE_BaseUnitAffector {
public:
    void onAffectorAdded(GE_BaseUnit& host) override;
    void updateAffector() override;
    float interceptDMG(float dmg, dmgType, GE_BaseUnit*) override { return dmg * (1.f + crippleAmount); }

    float crippleAmount = 0.1f;

protected:
    CripplingAffector(std::string_view name, std::string_view icon)
        : GE_BaseUnitAffector(name, Span::timed), _icon(icon) {}

private:
    std::string_view _icon;
};

class GE_UnitAffector_Cripple final : public CripplingAffector {
public:
    GE_UnitAffector_Cripple() : CripplingAffector("cripple", names::sprite("gSkillIconCripplingBlast")) {}
};

class GE_UnitAffector_Ruin final : public CripplingAffector {
public:
    GE_UnitAffector_Ruin() : CripplingAffector("ruin", names::sprite("gSkillIconRuin")) {}
};

class GE_UnitAffector_Hacked final : public GE_BaseUnitAffector {
public:
    GE_UnitAffector_Hacked() : GE_BaseUnitAffector("hacked", Span::timed) {}
    void onAffectorAdded(GE_BaseUnit& host) override;
};

/// Weakens the host's weapon, by half at most.
class GE_UnitAffector_Sabotage final : public GE_BaseUnitAffector {
public:
    GE_UnitAffector_Sabotage() : GE_BaseUnitAffector("sabotage", Span::timed) {}
    void updateAffector() override;
};

/// A new slow replaces the old one, even a stronger one.
class GE_UnitAffector_Slow final : public GE_BaseUnitAffector {
public:
    GE_UnitAffector_Slow() : GE_BaseUnitAffector("slow", Span::timed) {}
    void updateAffector() override;

    float slowAmount = 1.f;
};
