// The entry of one unit: its model, which can be turned, its description and its numbers.
#include "data/code_names.hpp"
#include "engine/core/text.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "framework/tools.hpp"
#include "menu/widgets/panel.hpp"
#include "menu/widgets/primary_stat_frame.hpp"
#include "screens/common/arrangement.hpp"
#include "screens/encyclopedia/encyclopedia.hpp"
#include "screens/encyclopedia/page_measures.hpp"
#include "units/unit.hpp"

using namespace layout;

namespace {

constexpr float contentDepth = -600.f;
/// In front of the page's content, as a model stands in front of its panel, so that the glow behind a hero's disc
/// stays behind him.
constexpr float modelDepth = -200.f;
constexpr float backdropDepth = -10.f;
constexpr float textMargin = 10.f;
constexpr std::string_view unknownValue = "???";

}  // namespace

// Places the model first, then blackens it if undiscovered, then lays out the touch area, the
// description and, on request, the stats. A null unit ends it after the depth reset, and
// _inspectedUnit keeps its former value.
void Encyclopedia::Create3DView(GE_BaseUnit* unit, std::string_view description, bool discovered, bool overrideScale,
                                bool displayStats) {
    _uiScreen->ResetZStack(contentDepth);
    if (!unit) return;
    _inspectedUnit = unit;
    placeExhibit(*unit, overrideScale);
    if (!discovered) silhouette(*unit);

    const Vec2 size(_entryContent->w(), _entryContent->h());
    // An object without a picture takes the touches for turning the model. In an entry 1000 high
    // it sits 225 above the middle, with an area 400 high and 95% of the width.
    auto& handle =
        pin(_uiScreen->createCustomObject<QVBaseObject>("HeroRotater"), *_entryContent, {0.f, 0.225f * size.y, 10.f});
    _uiScreen->setObjectInteraction(&handle, interactionPhase::all, handlerOf(this, &Encyclopedia::UnitRotate),
                                    areaOf(handle, size * Vec2(0.95f, 0.4f)));

    createDescription(description);
    if (displayStats) createStats(*unit, discovered);
}

// Parents the unit to the entry, stops it moving and gives it a pose and a place. With fitToFrame
// the model is sized to the upper part of the entry; otherwise it keeps its scale and a fixed
// height.
void Encyclopedia::placeExhibit(GE_BaseUnit& unit, bool fitToFrame) {
    SceneObject& model = unit.object();
    model.setParent(&_entryContent->object());
    unit.canMove = false;
    unit.isInUI = true;
    // One update settles its pose, so that it is measured as it will be seen.
    unit.update();
    if (fitToFrame) {
        // Starts the fit from the world's origin, so that where the unit was created plays no part
        // in the centre that comes back.
        model.setPosition(Vec3(0.f));
        const Vec3 center =
            QVTools::Fit3DModelToFrame(model, 0.7f * _entryContent->w(), 0.6f * _entryContent->h2(), false);
        model.setLocalPosition({center.x, 0.23f * _entryContent->h() - center.y, center.z});
    } else {
        model.setLocalPosition({0.f, 48.f, 0.f});
    }
    // Comes after both branches, because each of them also writes the depth through its local
    // position.
    unit.setZ(_entryContent->z() + modelDepth);
    unit_display::exhibit(unit, lastRotation);
    // Only a model that was not fitted can reach up into the title bar, since its scale is fixed
    // by the caller.
    if (!fitToFrame) keepBelow(unit, _entryFrame->borderTop() - encyclopedia::titleBarHeight);
}

// Inactive parts are included, so that one switched on later does not show its real material.
void Encyclopedia::silhouette(GE_BaseUnit& unit) {
    for (auto* part : unit.object().findAllInChildren<engine::MeshRenderer>(engine::Search::includeInactive))
        part->setSharedMaterial(BRAXOAssets::instance->mat_unit_undicovered);
}

// Only notes whether the press is held; the model itself is not turned here.
void Encyclopedia::UnitRotate(const QVUIInteraction& interaction) {
    _unitRotated = interaction.isDown();
}

void Encyclopedia::createDescription(std::string_view description) {
    constexpr float dividerY = 15.f;
    const float width = _entryContent->w();
    constexpr float descriptionScale = encyclopedia::textScale;
    // The wrapping width is divided by the scale that is applied afterwards: at scale 0.5, a width
    // of 600 wraps at 1160 units, which take up 580 on the page.
    auto& text = addText(*_uiScreen, *_entryContent, "Text", description,
                         wrapped(body(blue), (width - 2.f * textMargin) / descriptionScale),
                         {textMargin - width * 0.5f, 0.f, 0.f});
    text.object().setLocalScale(descriptionScale);
    const QVBaseObject& divider = addDivider(*_uiScreen, *_entryContent, "divider", width, blue, {0.f, dividerY, 0.f});

    QVBaseObject& backdrop = addSprite(*_uiScreen, *_entryContent, names::sprite("gCellBurst"));
    // The backdrop fills the space from the divider up to the title bar, stretched separately in
    // width and height.
    const float height = _entryFrame->borderTop() - divider.y() - encyclopedia::titleBarHeight;
    backdrop.object().setLocalScale({width / backdrop.w(), height / backdrop.h(), 1.f});
    // The half height is read after scaling, which puts the backdrop's lower edge exactly on the
    // divider.
    backdrop.setLy(dividerY + backdrop.h2());
    backdrop.setZ(backdropDepth);
}

void Encyclopedia::createStats(GE_BaseUnit& unit, bool discovered) {
    std::vector<unit_display::Stat> stats = unit_display::combatStats(unit);
    if (!discovered)
        for (unit_display::Stat& stat : stats)
            stat.value = std::string(unknownValue) + (stat.value.ends_with('%') ? "%" : "");

    UIO_SlicedPanel& heading =
        makeStrip(*_uiScreen, _entryContent, "attackTitle", "STATS", _entryContent->w() - 2.f * innerSide, blue);
    // Counts on table rows as high as the heading. With 4 rows of 40, a spacing of 10 and a half
    // height of 500, the heading's centre lies at 20 + 10 + 160 - 500 = -310, which leaves 170
    // below it for the rows and the spacing.
    const float rowsHeight = static_cast<float>(stats.size()) * heading.h();
    heading.object().setLocalPosition({0.f, heading.h2() + innerVertical + rowsHeight - _entryContent->h2(), 0.f});
    unit_display::createStatTable(*_uiScreen, heading, stats);

    auto& plate = *_uiScreen->createCustomObject<UIO_PrimaryStatFrame>("Primary Stats Frame");
    // InitFrame has to come before the pinning, which reads the plate's height to set it above the
    // heading.
    plate.InitFrame(_entryContent, &unit, discovered);
    pin(&plate, *_entryContent, {0.f, heading.lBorderTop() + plate.h2() + innerVertical, 0.f});
    unit_display::createHealthReadout(*_uiScreen, *_entryContent,
                                      discovered ? engine::toText(unit.maxHealth()) : unknownValue);
}

QVBaseObject& Encyclopedia::createStatItemRow(const QVBaseObject& parentObj, float baseLY, std::string_view icon,
                                              std::string_view itemName, std::string_view itemVal, Color inColor) {
    return unit_display::createStatItemRow(*_uiScreen, parentObj, baseLY, icon, itemName, itemVal, inColor);
}
