#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/math/geometry.hpp"
#include "engine/math/vector.hpp"

// What a player could see. Points are screen pixels from the bottom left.
namespace playtest {

struct Sighting {
    enum class Kind { text, sprite, touchArea, unit };

    Kind kind;
    /// The text, the sprite's name, the touchable object's name or the unit's name.
    std::string name;
    engine::Vec2 point;
    /// No other panel or wash lies in front of it.
    bool reachable;
    /// What it covers of the screen.
    engine::Rect area;
    /// The unit seen, for a unit.
    const void* unit = nullptr;
};

/// A panel, button, bar, card or popup of the interface, with all that is drawn on it.
struct InterfacePiece {
    std::string name;
    engine::Rect area;
    /// Drawn as the disc (or oval) that fills its area, as the round buttons are: the corners of the area are ground.
    bool round = false;

    bool covers(engine::Vec2 point) const;
    bool overlaps(const engine::Rect& other) const;
};

/// Empty while a switch of screens is pending.
std::string currentScreenKey();
/// All that is on the screen, in the order in which it was made.
std::vector<Sighting> lookAround();
/// Reachable things of exactly that name, or else those (sprites aside) whose name contains it.
std::vector<Sighting> findByName(std::string_view name);
bool showsText(std::string_view part);
struct PathStart {
    int path;
    engine::Vec2 point;
};

/// The pieces of the current screen's interface and those drawn over every screen, such as notices.
std::vector<InterfacePiece> interfacePieces();
/// The tip box open on the screen, where it is drawn; none when there is none, or more than one.
std::optional<InterfacePiece> shownTip();
/// Where each enemy path of the running battle starts, on the screen or beyond its edges.
std::vector<PathStart> pathStarts();
std::string describeScreen();

}  // namespace playtest
