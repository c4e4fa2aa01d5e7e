/*
 * Fills the wait before a mission, or before another screen, with a report that types itself in.
 * Every line takes its place and its delay from two running totals, and records how far the
 * terminal must reach once it appears. Updates compare those records with the time elapsed to
 * lengthen the terminal, and turn the planet alongside. The screen's own timer then either starts
 * the mission or goes to the screen named in its context. The overlay camera's depth is borrowed
 * while the screen is open and put back when it closes.
 */
#include "screens/loading_interstitial.hpp"

#include "battle/game_controller.hpp"
#include "battle/game_map.hpp"
#include "data/code_names.hpp"
#include "data/game_data.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/text.hpp"
#include "engine/render/camera.hpp"
#include "engine/resources/template.hpp"
#include "framework/time.hpp"
#include "menu/menu_system.hpp"
#include "screens/common/arrangement.hpp"
#include "screens/mission_view.hpp"

using namespace layout;
using Display = UIO_PendingLevelDisplay;
using Interstitial = UI_Screen_LoadingInterstitial;

namespace {

constexpr float secondsShown = 4.f;
/// The planet is drawn by the battle's overlay camera, which at this depth comes after the menus.
constexpr float overMenus = 10.f;
constexpr float planetDegreesPerSecond = 5.f;
constexpr Vec3 _planetRot{1.f, 0.7f, 0.1f};
constexpr float dramaticPause = 0.7f;
/// The darkened backdrop reads as murk under a faint emblem, so a wash evens it and a terminal frames the report.
constexpr float washOpacity = 0.8f;
constexpr float terminalMargin = 24.f;
constexpr float textIndent = 50.f;
constexpr float washDepth = -1.2f;
constexpr float terminalDepth = -1.5f;
/// Its entrance (a panel's, begun this late) ends as the first line starts to type in.
constexpr float terminalArrives = 0.4f;

// Each entry pairs a weather line with its matching wifi line, so one draw picks both and the
// report keeps the same number of lines.
constexpr std::array<const char*, 2> forecasts[] = {
    {"WEATHER: CLOUDY WITH A CHANCE OF RAIN", "WIFI: PATCHY"},
    {"WEATHER: CLEAR. GOOD BEACH WEATHER", "WIFI: A-OK"},
    {"WEATHER: GIB STORM INBOUND", "WIFI: NO CHANCE"},
};

}  // namespace

std::string Display::GetWorldName(GROUND_TEXTURE groundTexture) {
    return engine::toUpper(engine::enumName(groundTexture));
}

void Display::initDisplay() {
    const std::string& level = UI_Screen_MissionView::pendingLevel().prefabName;
    // The level's texture number also serves as the world: it picks the planet and is cast to
    // GROUND_TEXTURE for the name, so these numberings have to stay in step.
    const int world = BRAXOAssets::instance->GetTextureByName(level);
    _shownSince = engine::clock::realTime();
    makeWatermark(*_uiScreen, *this, level, 896.f);
    createPlanet(world);
    createReport(static_cast<GROUND_TEXTURE>(world));
    // Comes after the report because its width is that of the widest line and its first height
    // comes from the first line's record.
    createTerminal();
}

void Display::createTerminal() {
    const Vec2 screen(QVUIScreenBase::width(), QVUIScreenBase::height());
    auto& wash = makePanel(*_uiScreen, this, "wash",
                           {names::sprite("gWhiteOut"), {}, screen * 1.1f, deepBlue.withAlpha(washOpacity)});
    wash.object().setPosition({0.f, 0.f, washDepth});

    // From just below the top of the screen to a margin under the first line; it grows as the others come in, so
    // that it never stands empty.
    const float top = QVUIScreenBase::topBorder() - vertical;
    const Vec2 size(_widestLine + 2.f * terminalMargin, _lines.front().reach - vertical);
    _terminal = &makePanel(*_uiScreen, this, "terminal", {names::sprite("gFrame"), {}, size, blue});
    // The frame's left edge lies 50 - 24 = 26 units inside the screen, which leaves the text its
    // margin.
    _terminal->object().setPosition(
        {QVUIScreenBase::leftBorder() + textIndent - terminalMargin + size.x / 2.f, top - size.y / 2.f, terminalDepth});
    Transition::TemplatePanel(terminalArrives, {&_terminal->object()});
}

void Display::growTerminal() {
    if (!_terminal) return;
    const auto shownFor = static_cast<float>(engine::clock::realTime() - _shownSince);
    // Delays rise from line to line, so the last one that is due also reaches furthest. With
    // delays of 0.5, 0.6 and 0.7, at 0.65 seconds the second line decides. Before any is due, the
    // first line's reach holds.
    float reach = _lines.front().reach;
    for (const LineShown& line : _lines)
        if (line.delay <= shownFor) reach = line.reach;
    _terminal->extendDown(reach - vertical);
}

void Display::createPlanet(int world) {
    const engine::Template* prefab = GE_GameData::GetPlanetPrefab(world);
    // A world without a planet leaves `_planet` null; update() then still grows the terminal and
    // skips the turning.
    if (!prefab) return;
    const SceneObject& camera = GE_GameMap::instance->mapCamera->object();
    _planet = &prefab->instantiate(&object());
    _planet->setPosition(camera.position() + camera.forward() * 1750.f + camera.right() * 100.f);
    _planet->setLocalScale(2.f);
    // The layer is set on the children too, so that the whole planet is drawn by the overlay
    // camera.
    _planet->setLayerRecursively(engine::Layer::HUDOL);
}

void Display::createReport(GROUND_TEXTURE world) {
    const std::string rule(48, '-');
    CreateString("CONNECTING..........");
    CreateString("OPENING TRANS-DIMENSIONAL RIFT...");
    CreateString("LOCATING DESTINATION...", true);
    CreateString(rule);
    CreateString(GetWorldName(world) + " DIMENSION LOCATED. RIFT OPEN");
    CreateString(rule, true);
    // Only the delay grows, so the pause leaves no gap on the screen: the next line starts 0.1 +
    // 0.7 = 0.8 seconds after the last.
    _delayStack += dramaticPause;
    CreateString("BRIEF: DESTROY PROBABLE THREAT");
    CreateString(fmt::format("CONTRACT VALUE: ${},000,000,000", engine::random().range(10, 100)));
    // The bound handed over is the number of entries, so the draw has to stay below it to be a
    // valid index.
    for (const char* line : forecasts[engine::random().range(0, static_cast<int>(std::size(forecasts)))])
        CreateString(line);
    CreateString("TIME FRAME: ASAP", true);
    _delayStack += dramaticPause;
    CreateString("ARE YOU READY?");
}

void Display::CreateString(std::string_view inString, bool trailingLineSpace) {
    auto& line = addText(*_uiScreen, *this, "text", inString, body());
    _widestLine = std::max(_widestLine, line.stringWidth());
    moveTo(line, QVUIScreenBase::leftBorder() + textIndent, QVUIScreenBase::topBorder() - _ystack);
    Transition::TemplateTextSlide(line.object(), 0.001f, _delayStack);
    // Recorded before the totals move on, so that it describes this line and not the next one.
    _lines.push_back({_delayStack, _ystack + line.stringHeight() + 5.f + terminalMargin});
    _ystack += (line.stringHeight() + 5.f) * (trailingLineSpace ? 2.f : 1.f);
    _delayStack += 0.1f;
}

void Display::update() {
    growTerminal();
    if (!_planet) return;
    // Scaling by the frame time keeps the speed independent of the frame rate: four seconds turn
    // the planet by 20 degrees. The axis is normalised because a rotation needs one of unit
    // length.
    const Quat turn = engine::aroundAxis(planetDegreesPerSecond * QVTime::deltaTimeUI, engine::normalized(_planetRot));
    _planet->setLocalRotation(_planet->localRotation() * turn);
}

void Interstitial::init(QVCoreSystem* parentSystem) {
    UI_Screen_BaseBRAXOMenuScreen::init(parentSystem);
    instance = this;
}

void Interstitial::openScreen() {
    UI_Screen_BaseBRAXOMenuScreen::openScreen();
    // The old depth is kept for closeScreen, which relies on this having run: otherwise it would
    // write back the initial 0.
    _hudOLDepth = std::exchange(GE_GameMap::instance->HUDOLCamera->depth, overMenus);
}

void Interstitial::closeScreen() {
    UI_Screen_BaseBRAXOMenuScreen::closeScreen();
    GE_GameMap::instance->HUDOLCamera->depth = _hudOLDepth;
}

void Interstitial::createScreenArrangement() {
    UI_MenuSystem::instance->CreateBG();
    auto* display = createCustomObject<Display>("PendingDisplay");
    display->object().setLocalPosition({0.f, 0.f, -2.f});
    display->initDisplay();
    _pendingContinuation = readCustomInputVal();
    _pendingTimer = 0.f;
    // Holds the back key off until the next screen has opened.
    UI_MenuSystem::instance->setLoading(true);
}

void Interstitial::update() {
    UI_Screen_BaseBRAXOMenuScreen::update();
    _pendingTimer += QVTime::deltaTimeUI;
    if (_pendingTimer <= secondsShown) return;
    _pendingTimer = 0.f;
    // Taken into a local, so the key stays valid through the change of screen, whatever becomes of
    // the member.
    const std::string continuation = std::exchange(_pendingContinuation, {});
    if (continuation == "game_normal") return startMission();
    goTo(continuation);
}

void Interstitial::startMission() {
    // The textures are loaded and the menu's backdrop is taken down before the controller is told
    // to start the mission.
    BRAXOAssets::LoadMissionTextures();
    UI_MenuSystem::instance->DestructBG(false);
    GE_Main& controller = *GE_Main::instance;
    if (!controller.endlessMode) engine::log::info("did start");
    controller.startMissionOnSelectedLevel(controller.endlessMode ? "endless" : "normal");
}
