#pragma once
#include "framework/vocabulary.hpp"

class GE_BaseActiveAbility;
class GE_BaseHero;

namespace playtest {

/// Sends idle heroes to meet the leading enemy, pulls the wounded out, and fires the abilities that are ready.
void leadHeroes();

/// To the nearest open ground, as a tap there would.
void orderTo(GE_BaseHero& hero, Vec3 place);
void fireAt(GE_BaseActiveAbility& ability, Vec3 place);

}  // namespace playtest
