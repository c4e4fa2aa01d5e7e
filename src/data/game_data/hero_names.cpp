/*
 * Builds hero names from a first name and a surname, each drawn from a list that loadHeroNames
 * must have filled. A list can deal its names like a pack of cards, without repeats until it runs
 * out, or draw freely from the whole.
 */
#include <fmt/core.h>

#include "data/game_data.hpp"
#include "data/game_data/text_resources.hpp"
#include "engine/core/random.hpp"
#include "framework/tools.hpp"

namespace {

/// The chance that a hero's first name is not one of his class's own.
constexpr float genericNameChance = 0.33f;

class NameList {
public:
    bool load(std::string_view list) {
        _all = text_resources::lines(fmt::format("text/names/{}", list));
        // Drops names left over from an earlier load, so the next unique pick refills from the new
        // list.
        _remaining.clear();
        return !_all.empty();
    }

    std::string pick(bool unique) {
        if (!unique) return QVTools::getRandomElementFromList(_all);
        // With three names, three unique picks give each once and the fourth starts a new round.
        // Free picks take nothing out of this round.
        if (_remaining.empty()) _remaining = _all;
        const auto picked = _remaining.begin() + MathLib::randomIntFromArray(_remaining);
        std::string name = std::move(*picked);
        _remaining.erase(picked);
        return name;
    }

private:
    std::vector<std::string> _all;
    std::vector<std::string> _remaining;
};

NameList _heroSurnameList;
NameList _genericHeroNameList;
std::array<NameList, allHeroClasses.size()> _classHeroNameLists;

NameList& namesOf(ENUM_HeroClass heroClass) {
    return _classHeroNameLists[static_cast<int>(heroClass)];
}

}  // namespace

bool GE_GameData::loadHeroNames() {
    return _heroSurnameList.load("surnames") && _genericHeroNameList.load("generic") &&
           std::ranges::all_of(allHeroClasses,
                               [](ENUM_HeroClass each) { return namesOf(each).load(heroClassName(each)); });
}

std::string GE_GameData::generateHeroName(ENUM_HeroClass inClass, bool inUnique) {
    // A draw of 0.5 takes a name of the class, one of 0.2 a generic name. Without a real class
    // there is no list to index, so the generic one is used.
    const bool fitsClass = isRealHeroClass(inClass) && engine::random().value() > genericNameChance;
    const std::string firstName = (fitsClass ? namesOf(inClass) : _genericHeroNameList).pick(inUnique);
    return firstName + ' ' + _heroSurnameList.pick(inUnique);
}
