#pragma once
#include "heroes/hero.hpp"

/// Differs from other heroes only in its numbers and its skills.
class GE_Hero_Assault final : public GE_BaseHero {
public:
    GE_Hero_Assault();
};
