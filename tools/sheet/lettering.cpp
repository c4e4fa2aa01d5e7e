/*
 * Copies rectangles of pixels between images in memory and builds text out of them. A font's
 * glyphs are kept as regions of its atlas. Writing a label pastes them at half size, one after
 * another.
 */
#include "sheet/lettering.hpp"

#include "engine/resources/resources.hpp"

using engine::Image;

Region Region::of(pugi::xml_node entry, const Image& atlas) {
    const int height = entry.attribute("height").as_int();
    // In an atlas 512 high, an entry 40 high that starts 10 from the top gets y = 512 - 10 - 40 =
    // 462.
    return {entry.attribute("x").as_int(), atlas.height - entry.attribute("y").as_int() - height,
            entry.attribute("width").as_int(), height};
}

Image filled(engine::Resolution size, engine::Color color) {
    Image image{size.width, size.height};
    for (int i = 0; i < size.width * size.height; ++i)
        for (const float part : {color.r, color.g, color.b, 1.f})
            image.pixels.push_back(static_cast<std::uint8_t>(part * 255.f));
    return image;
}

// Pixels that fall outside `onto` are skipped, but `region` must lie within `from`. With a shrink
// of 2, four source pixels blend onto one target pixel, each at half its alpha, so opaque ones
// cover about 94 percent. The alpha of `onto` is left as it was.
void paste(Image& onto, int x, int y, const Image& from, Region region, int shrink) {
    for (int row = 0; row < region.height; ++row) {
        for (int column = 0; column < region.width; ++column) {
            const int toX = x + column / shrink, toY = y + row / shrink;
            if (toX < 0 || toY < 0 || toX >= onto.width || toY >= onto.height) continue;
            const std::uint8_t* source = &from.pixels[((region.y + row) * from.width + region.x + column) * 4];
            std::uint8_t* target = &onto.pixels[(toY * onto.width + toX) * 4];
            const int weight = source[3] / shrink;
            for (int i = 0; i < 3; ++i)
                target[i] = static_cast<std::uint8_t>((source[i] * weight + target[i] * (255 - weight)) / 255);
        }
    }
}

Lettering::Lettering() : _atlas(Image::load(engine::resources::root() / "bitmapFonts" / "font_BRAXO_body.png")) {
    pugi::xml_document font;
    font.load_string(engine::resources::text("bitmapFonts/font_BRAXO_body").value_or("").c_str());
    for (const pugi::xpath_node& match : font.select_nodes("//char"))
        _glyphs[match.node().attribute("id").as_int()] = {Region::of(match.node(), _atlas),
                                                          match.node().attribute("yoffset").as_int()};
}

// `y` is the bottom of the line, while a glyph's drop counts from the top: one 30 high with a drop
// of 6 starts at y + 22 - 18 = y + 4. Characters without a glyph take up no room.
void Lettering::write(Image& onto, int x, int y, std::string_view text) const {
    for (const char character : text) {
        const auto glyph = _glyphs.find(character);
        if (glyph == _glyphs.end()) continue;
        const auto& [region, drop] = glyph->second;
        paste(onto, x, y + height - (drop + region.height) / 2, _atlas, region, 2);
        x += region.width / 2 + 2;
    }
}
