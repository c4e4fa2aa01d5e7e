/*
 * Turns a list of family names into one picture, in which each member becomes a cell with a label
 * and one or more images. Models and maps are placed in the scene one at a time, shot by the
 * studio's single camera and removed again, while sprites are cut from their atlas without
 * rendering. All cells are gathered before the grid is laid out, because the largest width and
 * height among them set the size of each place in it.
 */
#include "sheet/contact_sheet.hpp"

#include <algorithm>
#include <map>

#include "battle/level/level_arrangement.hpp"
#include "battle/map/ground_canvas.hpp"
#include "battle/map/world_look.hpp"
#include "engine/core/text.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "engine/resources/template.hpp"
#include "engine/resources/xml_file.hpp"
#include "engine/scene/scene.hpp"
#include "playtest/headless.hpp"
#include "sheet/lettering.hpp"

namespace {

using namespace engine;

// The two portrait sizes share a height, since arrange() takes the height of a cell from its first
// picture alone.
constexpr Resolution closeUpSize{260, 260}, playSize{110, 260}, iconSize{160, 110};
/// Pixels for each side of a ground tile: among all the maps, and when a map is asked for by name.
constexpr int smallTile = 156, largeTile = 470;
// Limits the number of columns, not the width itself: a cell wider than this still gets a column.
constexpr int widestSheet = 1920;
constexpr float tileWidth = 1024.f;
constexpr float fieldOfView = 12.f;
/// Pixels per world unit in a battle that is half zoomed in.
constexpr float playScale = 0.9f;
constexpr Color backdrop = Color::fromBytes(6, 19, 53);

// The pictures stand side by side, from the left. There must be at least one, and none may be
// taller than the first.
struct Cell {
    std::string label;
    std::vector<Image> pictures;
};

/// A camera, a sun and a floor.
class Studio {
public:
    Studio() {
        _camera.fieldOfView = fieldOfView;
        _camera.backgroundColor = backdrop;
        _sun.type = Light::Type::directional;
        _sun.object().setEulerAngles({52.f, 55.f, 0.f});
        _floor.setSharedMesh(resources::mesh("plane"));
        _floor.setSharedMaterial(Material::create("floor", resources::shader("Scenery/Ground")));
        _floor.ownMaterial().color = Color::fromBytes(190, 176, 146);
        _floor.object().setLocalScale(40000.f);
    }

    // The first picture is scaled to fit the subject. The second shows 260 / 0.9, about 289 world
    // units, from top to bottom whatever the subject, so sizes can be compared between cells.
    Cell portray(const Template& subject) {
        SceneObject& copy = subject.instantiate();
        const Bounds bounds = visibleBounds(copy);
        // Half a unit below the lowest point, or below zero for a subject that hovers: a lowest
        // point of -3 puts the floor at -3.5, one of 20 puts it at -0.5. The turn that follows is
        // about the vertical axis, so this height stays right.
        _floor.object().setPosition({0.f, std::min(0.f, bounds.min.y) - 0.5f, 0.f});
        Cell cell{subject.name()};
        copy.setEulerAngles({0.f, 145.f, 0.f});
        const Vec3 center = visibleBounds(copy).center();
        cell.pictures.push_back(shoot(center, 25.f, length(bounds.size()) * 0.95f + 1.f, closeUpSize));
        cell.pictures.push_back(shoot(center, 42.f, static_cast<float>(playSize.height) / playScale, playSize));
        copy.destroy();
        // The next cell is shot in the same scene, so this copy has to be gone by then.
        scene().destroyDoomed();
        return cell;
    }

    /// The whole map in its world's light, with a tower on each build point.
    Cell survey(const Template& map, int tilePixels) {
        SceneObject& copy = map.instantiate();
        const auto& level = *copy.get<GE_LevelArrangement>();
        const auto& scenePrototype = templates::find("startScene")->prototype();
        // A world named Desert would take its light from gameMap/desertLook.
        scenePrototype.findChild("gameMap/" + toLower(level.GetWorldName()) + "Look")->get<WorldLook>()->applyTo(_sun);
        _floor.setEnabled(false);

        GroundCanvas ground;
        Bounds tiles;
        for (const auto& tile : level.groundList) {
            ground.addTile(*tile, "", resources::shader("Scenery/Ground"));
            tiles.enclose(tile->bounds());
        }
        for (SceneObject* decal : level.getGroundDecals()) ground.addDecal(*decal);
        ground.renderGroundDecals();
        templates::find("dovavodu_hq")->instantiate(level.hqPLacement);
        for (SceneObject* marker : level.towerPlacements->children())
            templates::find("gatling1")->instantiate(marker);

        // Seen at 45 degrees, the depth of the ground shrinks to about 0.71. Three by two tiles of
        // 1024 units appear as 3072 by 1448, which makes 468 by 221 pixels at 156 for each tile.
        // The camera aims at the origin, so the map fills the frame evenly only if its tiles are
        // centred there.
        const Vec2 seen = Vec2(tiles.size().x, tiles.size().z * std::sin(radians(45.f)));
        const Vec2 pixels = seen / tileWidth * static_cast<float>(tilePixels);
        Cell cell{map.name(), {shoot(Vec3(0.f), 45.f, seen.y, {roundToInt(pixels.x), roundToInt(pixels.y)})}};
        copy.destroy();
        scene().destroyDoomed();
        return cell;
    }

private:
    // `viewHeight` is the world height that fills the picture at the distance of `center`: 100
    // units put the camera about 476 away. The angles must be set before the position, which is
    // worked out from forward(). The clip planes follow the distance, so anything nearer to the
    // camera than 0.3 of it is cut off.
    Image shoot(Vec3 center, float pitch, float viewHeight, Resolution size) {
        const float distance = viewHeight * 0.5f / std::tan(radians(fieldOfView * 0.5f));
        _camera.object().setEulerAngles({pitch, 0.f, 0.f});
        _camera.object().setPosition(center - _camera.object().forward() * distance);
        _camera.nearClip = distance * 0.3f;
        _camera.farClip = distance * 3.f;
        _camera.fixedAspect = static_cast<float>(size.width) / static_cast<float>(size.height);
        return _drawing.renderer.screenshot(size);
    }

    playtest::OffscreenDrawing _drawing;
    Camera& _camera = SceneObject::create("camera").add<Camera>();
    Light& _sun = SceneObject::create("sun").add<Light>();
    MeshRenderer& _floor = SceneObject::create("floor").add<MeshRenderer>();
};

// For models, a template is defined for each path that starts with the family, so
// models/enemies/tank becomes enemies/tank. Only if nothing is found is the family taken as the
// name of one template. Nulls are dropped, so the result may be empty.
std::vector<const Template*> templatesOf(const std::string& family) {
    std::vector<const Template*> found = templates::in(family);
    if (family.starts_with("models/"))
        for (const std::string& path : resources::list("models"))
            if (path.starts_with(family))
                found.push_back(templates::define(
                    fmt::format(R"(<template name="{0}" model="{0}"/>)", path.substr(path.find('/') + 1))));
    if (found.empty()) found.push_back(templates::find(family));
    std::erase(found, nullptr);
    return found;
}

void addSprites(std::vector<Cell>& cells, const std::string& sheet) {
    const Image atlas = Image::load(resources::root() / (sheet + ".png"));
    const XmlFile file(sheet, resources::text(sheet).value_or(""));
    for (const pugi::xml_node sprite : file.entries("SubTexture")) {
        const Region region = Region::of(sprite, atlas);
        // Small sprites are centred on a common size: one of 60 by 40 lands at 50, 35 in a picture
        // of 160 by 110. Larger ones get a picture of their own size.
        Image picture =
            filled({std::max(iconSize.width, region.width), std::max(iconSize.height, region.height)}, backdrop);
        paste(picture, (picture.width - region.width) / 2, (picture.height - region.height) / 2, atlas, region);
        cells.push_back({sprite.attribute("name").value(), {std::move(picture)}});
    }
}

void addMaps(std::vector<Cell>& cells, Studio& studio, const std::string& family) {
    for (const std::string& path : resources::list("Levels")) {
        // The substring keeps its slash, so Levels/one/lava answers to maps/lava.
        const bool named = family == "maps" + path.substr(path.rfind('/'));
        if (named || family == "maps")
            cells.push_back(studio.survey(*templates::load(path), named ? largeTile : smallTile));
    }
}

// Needs at least one cell, because the count is the upper bound of the clamp below.
Image arrange(const std::vector<Cell>& cells) {
    const Lettering lettering;
    Resolution size;
    for (const Cell& cell : cells) {
        int width = 0;
        for (const Image& picture : cell.pictures) width += picture.width;
        size = {std::max(size.width, width + 4),
                std::max(size.height, cell.pictures.front().height + Lettering::height)};
    }
    const int count = static_cast<int>(cells.size());
    // Portraits need 260 + 110 + 4 = 374 pixels, so 5 fit into 1920, and 12 of them take (12 + 4)
    // / 5 = 3 rows.
    const int columns = std::clamp(widestSheet / size.width, 1, count), rows = (count + columns - 1) / columns;
    Image sheet = filled({columns * size.width, rows * size.height}, backdrop);
    for (int i = 0; i < count; ++i) {
        int x = i % columns * size.width;
        // Rows are counted from the bottom of the image, so the first cells go into the highest
        // one. The label takes the lowest strip of a place, with the pictures above it.
        const int y = (rows - 1 - i / columns) * size.height;
        lettering.write(sheet, x + 4, y, cells[i].label);
        for (const Image& picture : cells[i].pictures) {
            paste(sheet, x, y + Lettering::height, picture, {0, 0, picture.width, picture.height});
            x += picture.width;
        }
    }
    return sheet;
}

}  // namespace

// The host is declared before the studio so that it exists when the studio creates its scene
// objects and outlives it.
Image drawContactSheet(const std::vector<std::string>& families) {
    const auto host = playtest::makeHeadlessEngine(playtest::headlessConfig());
    Studio studio;
    std::vector<Cell> cells;
    for (const std::string& family : families) {
        const std::size_t before = cells.size();
        if (family == "icons")
            for (const char* sheet : {"ui_skillIcons", "ui_weapons", "ui_armour"})
                addSprites(cells, std::string("spritesheets/") + sheet);
        else if (family.starts_with("maps"))
            addMaps(cells, studio, family);
        else if (family.starts_with("spritesheets/"))
            addSprites(cells, family);
        else
            for (const Template* subject : templatesOf(family)) cells.push_back(studio.portray(*subject));
        // Checked for each family, so one that adds nothing fails the whole sheet even if others
        // have filled it.
        if (cells.size() == before) throw std::runtime_error("there is nothing in " + family);
    }
    return arrange(cells);
}
