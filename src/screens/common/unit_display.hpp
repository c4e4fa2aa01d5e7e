#pragma once
#include "framework/screen_base.hpp"

class GE_BaseHero;
class GE_BaseUnit;
class GE_HeroDataFile;

/// Real units as exhibits in the menus, and the tables of their statistics.
namespace unit_display {

/// The turn at which an exhibit is first shown, in degrees from facing the player.
inline constexpr float restingTurn = -35.f;

/// A hero with his record's equipment and skills, who neither moves nor fights.
GE_BaseHero& createHero(QVUIScreenBase& screen, const std::shared_ptr<GE_HeroDataFile>& record);
/// Turns a unit toward the player and a little from above, for the interface's camera and out of its touches' way.
void exhibit(GE_BaseUnit& unit, float turn);
/// A holo-disc with a contact shadow under an exhibit's feet, and a glow behind it, in `panel` and behind the model.
/// Called once the model has its place and its equipment. A fallen hero's disc is switched off: dim, and unlit.
/// Returns what it made, for a transition to take along with the model.
std::vector<SceneObject*> standOnPlinth(QVUIScreenBase& screen, const QVBaseObject& panel, GE_BaseUnit& unit,
                                        bool switchedOff = false);
/// Drains a model of its colour and light, as a fallen hero's card is greyed. It keeps his look from then on.
void showFallen(GE_BaseUnit& unit);
/// The disc is this wide, and reaches this far below the feet, for each unit of the model's height.
inline constexpr float plinthWidth = 0.85f;
inline constexpr float plinthDrop = 0.08f;

struct Stat {
    std::string_view label;
    std::string value;
};
std::string wholeNumber(float value);
/// Range, critical chance, splash and speed. A unit without a weapon has 0 for the first three.
std::vector<Stat> combatStats(const GE_BaseUnit& unit);

/// One row whose top lies at `baseLY`. An empty icon or value is none; a `customWidth` of 0 is the parent's.
QVBaseObject& createStatItemRow(QVUIScreenBase& screen, const QVBaseObject& parentObj, float baseLY,
                                std::string_view icon, std::string_view itemName, std::string_view itemVal, Color color,
                                float xInset = 0.f, float customWidth = 0.f);
/// One row for each, hanging from the heading.
std::vector<QVBaseObject*> createStatTable(QVUIScreenBase& screen, const QVBaseObject& heading,
                                           const std::vector<Stat>& stats);
/// The heart and number in the top left corner of a titled panel. Returns the heart.
QVBaseObject& createHealthReadout(QVUIScreenBase& screen, const QVBaseObject& panel, std::string_view health);

}  // namespace unit_display
