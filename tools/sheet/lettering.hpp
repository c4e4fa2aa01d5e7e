#pragma once
#include <map>
#include <pugixml.hpp>

#include "engine/math/color.hpp"
#include "engine/platform/display.hpp"
#include "engine/render/texture.hpp"

/// Pixels of an image, counted from its bottom left.
struct Region {
    int x, y, width, height;

    /// From an entry of a sheet or font, which counts from the top.
    static Region of(pugi::xml_node entry, const engine::Image& atlas);
};

engine::Image filled(engine::Resolution size, engine::Color color);
/// Blends onto what is there, at one `shrink`th of the size.
void paste(engine::Image& onto, int x, int y, const engine::Image& from, Region region, int shrink = 1);

/// Writes labels in the game's body font.
class Lettering {
public:
    static constexpr int height = 22;

    Lettering();
    void write(engine::Image& onto, int x, int y, std::string_view text) const;

private:
    struct Glyph {
        Region region;
        int drop;
    };

    engine::Image _atlas;
    std::map<int, Glyph> _glyphs;
};
