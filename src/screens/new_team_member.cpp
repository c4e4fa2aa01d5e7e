#include "screens/new_team_member.hpp"

#include "battle/game_controller.hpp"
#include "data/code_names.hpp"
#include "data/game_data.hpp"
#include "engine/core/random.hpp"
#include "engine/core/reset_hook.hpp"
#include "engine/core/text.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "framework/local_storage.hpp"
#include "framework/sound_manager.hpp"
#include "framework/time.hpp"
#include "framework/tools.hpp"
#include "heroes/active_ability.hpp"
#include "heroes/hero.hpp"
#include "menu/unit_facts.hpp"
#include "screens/common/arrangement.hpp"
#include "screens/common/unit_display.hpp"
#include "services/achievements.hpp"

using namespace layout;
using NewTeamMember = UI_Screen_NewTeamMember;

namespace {

/// By class: those who join late are given a start.
constexpr std::array startingXp{0, 0, 0, 3000, 3000, 4000, 6100};
/// The upright line between what the class is and who the recruit is.
constexpr float dividerX = 75.f;
constexpr float descriptionScale = 1.3f;
/// The recruit stands beside his name where the screen is wide enough, turning at this many degrees a second.
constexpr float modelTurnSpeed = 25.f;
constexpr float leastModelRoom = 110.f;
/// The room that the recruit is given beside CONTINUE as well as beside his name, and the least that will do.
constexpr float tallModelRoom = 200.f;
constexpr float leastTallModelRoom = 150.f;
constexpr float largestModelScale = 3.2f;
/// About a hero's height at scale 1.
constexpr float modelHeight = 62.f;

/// `UNUSED` once the hero has been recruited.
ENUM_HeroClass _pendingClass = ENUM_HeroClass::engineer;
const engine::ResetHook forgetClass([] { _pendingClass = ENUM_HeroClass::engineer; });

bool isTaken(const std::string& name) {
    return std::ranges::any_of(GE_GameData::getHeroTeam(),
                               [&](const auto& entry) { return entry.second->heroName == name; });
}

void playGreeting() {
    const auto* chatter = BRAXOAssets::instance->heroChatter.find(heroClassName(_pendingClass));
    const auto* greetings = chatter ? chatter->find("greeting") : nullptr;
    if (greetings && !greetings->empty()) QVSoundManager::instance->playSoundByName(greetings->front());
}

TextStyle leftColumnText(const QVBaseObject& frame, float scale = 1.f) {
    return wrapped(body(blue), (frame.w2() + dividerX - 40.f) / scale);
}

}  // namespace

void NewTeamMember::SetPendingUnlock(ENUM_HeroClass pendingUnlock) {
    _pendingClass = pendingUnlock;
}

void NewTeamMember::openScreen() {
    BRAXOAssets::LoadHeroViewTextures();
    UI_Screen_BaseBRAXOMenuScreen::openScreen();
}

void NewTeamMember::closeScreen() {
    BRAXOAssets::UnloadHeroViewTextures();
    UI_Screen_BaseBRAXOMenuScreen::closeScreen();
}

void NewTeamMember::createScreenArrangement() {
    createBaseElementsWithScreenTitle("NEW HERO", true, false);
    _btnBack->setVisible(false);
    _heroName.clear();
    _nameRandomizeTimer = 1.f;
    _didGreeting = false;

    auto& frame =
        makePanel(*this, nullptr, "ScreenFrame",
                  {.title = "A NEW HERO HAS BEEN UNLOCKED", .size = {width() - 2.f * side, GetFullPanelHeight()}});
    frame.setLy(bottomBorder() + frame.h2() + vertical);
    if (!isRealHeroClass(_pendingClass)) return;

    createClassRow(frame);
    const float belowLabel = createClassLabel(frame);
    addText(*this, frame, "classDescriptionTitle", GE_GameData::getClassDescription(_pendingClass),
            leftColumnText(frame, descriptionScale), {10.f - frame.w2(), -0.05f * frame.h2(), 0.f})
        .object()
        .setLocalScale(descriptionScale);
    const float crossY = createNameAndButtons(frame, belowLabel);
    addUprightDivider(*this, frame, "Vert Divider", belowLabel + frame.h2(), blue,
                      {dividerX, 0.5f * (belowLabel - frame.h2()), 0.f});
    createFirstAbility(frame,
                       addDivider(*this, frame, "crossDivider", frame.w(), blue, {0.f, crossY, 0.f}).lBorderBottom());
    Transition::triggerTransitions = true;
}

void NewTeamMember::createClassRow(const QVBaseObject& frame) {
    for (const ENUM_HeroClass heroClass : allHeroClasses) {
        QVBaseObject& box = addSprite(*this, frame, names::sprite("gNewHeroLockBox"));
        moveToLocal(box, static_cast<float>(static_cast<int>(heroClass) - 3) * (box.w() + 10.f), 180.f);
        tint(box, heroClass == _pendingClass ? orange : blue * BRAXOAssets::gcol_transparency50);
        if (heroClass <= _pendingClass) addSprite(*this, box, cellPortraitOf(heroClass), {0.f, 0.f, -1.f});
        if (heroClass != _pendingClass) continue;

        QVBaseObject& pointer = addSprite(*this, box, names::sprite("gDividerVertThick"), {0.f, -90.f, 0.f});
        pointer.object().setLocalScale({2.f, 56.f / pointer.h(), 1.f});
        tint(pointer, orange);
    }
}

/// Returns the height of its lower edge.
float NewTeamMember::createClassLabel(const QVBaseObject& frame) {
    const std::string name = engine::toUpper(heroClassName(_pendingClass));
    auto& label = makeBar(*this, &frame, "classLabel", {names::sprite("gTitleBar"), name, {frame.w(), 0.f}});
    label.centerTextVertically();
    moveToLocal(label, 0.f, 0.115f * frame.h2());
    addDivider(*this, frame, "Class Divider", frame.w(), blue, {0.f, label.lBorderTop(), 0.f});
    return label.lBorderBottom();
}

/// Returns the height of the line between the two buttons.
float NewTeamMember::createNameAndButtons(const QVBaseObject& frame, float belowLabel) {
    QVBaseObject& shuffle = makeButton(*this, &frame, "SHUFFLE NAME", blue, {1.5f, 1.f});
    QVBaseObject& confirm = makeButton(*this, &frame, "CONTINUE", orange, {2.f, 1.5f}, BRAXOAssets::font_heading);
    // Where the column is wide enough, the recruit stands its whole height beside both buttons, and they share one
    // line; otherwise he stands beside the name and its button, above the line to CONTINUE.
    const float middle = 0.5f * (frame.w2() + dividerX);
    const float tallX = std::max(std::min(middle, frame.w2() - 2.f * side - tallModelRoom - confirm.w2()),
                                 dividerX + side + confirm.w2());
    const bool tall = frame.w2() - 2.f * side - tallX - confirm.w2() >= leastTallModelRoom;
    const float confirmY = confirm.h2() - frame.h2() + 30.f;
    const float crossY = confirmY + confirm.h2() + 30.f;
    const float x = tall ? tallX : nameColumnX(frame, shuffle.w2(), belowLabel - crossY);

    _heroNameObj =
        &addText(*this, frame, "heroName", "HERO NAME", centred(subHeading(blue)), {x, -0.125f * frame.h2(), 0.f});
    moveToLocal(shuffle, x, _heroNameObj->ly() - shuffle.h() - 20.f);
    setObjectInteraction(&shuffle, interactionPhase::all, handlerOf(this, &NewTeamMember::randomizeName),
                         sfx().sfx_uiShuffle);
    moveToLocal(confirm, tall ? x : middle, confirmY);
    setObjectInteraction(&confirm, interactionPhase::all, handlerOf(this, &NewTeamMember::proceed),
                         sfx().sfx_uiPositive);

    if (tall) {
        const float left = confirm.lBorderRight() + side;
        createRecruitModel(frame, left, belowLabel, -frame.h2());
        // A shuffled name may be as wide as the lists allow; it keeps to its side of the recruit.
        _nameRoom = 2.f * std::min(x - dividerX - side, left - x);
    } else {
        // Beside the name and its button, the cell's whole height above the line to CONTINUE. His glow may come
        // nearer the button than the frame's edge comes to him.
        const float left = shuffle.lBorderRight() + QVUIScreenBase::_innerPaddingSide;
        createRecruitModel(frame, left, belowLabel, crossY);
        // A shuffled name may be as wide as the lists allow; where he stands, it keeps to its side of him.
        const float right = _recruitModel ? left : frame.w2();
        _nameRoom = 2.f * (std::min(x - dividerX, right - x) - side);
    }
    return crossY;
}

/// The name and its button stand in the middle of their column. Where that leaves the recruit less room beside the
/// button than the cell's height asks for, as on a 4:3 screen, they step aside for him, as far as the column allows.
float NewTeamMember::nameColumnX(const QVBaseObject& frame, float buttonHalfWidth, float cellHeight) {
    const float middle = 0.5f * (frame.w2() + dividerX);
    const float tallest = std::min(largestModelScale * modelHeight,
                                   (cellHeight - 2.f * innerVertical) / (1.f + unit_display::plinthDrop));
    const float wanted = std::max(leastModelRoom, unit_display::plinthWidth * tallest);
    const float besideModel = frame.w2() - 2.f * side - wanted - buttonHalfWidth;
    const float leftmost = dividerX + side + buttonHalfWidth;
    if (frame.w2() - 2.f * side - leftmost - buttonHalfWidth < leastModelRoom) return middle;
    return std::clamp(besideModel, std::min(leftmost, middle), middle);
}

void NewTeamMember::createRecruitModel(const QVBaseObject& frame, float left, float top, float bottom) {
    // Clear of the frame by a little more than the frame is clear of the screen.
    const float right = frame.w2() - side - QVUIScreenBase::_innerPaddingSide;
    const float room = top - bottom - 2.f * innerVertical;
    if (right - left < leastModelRoom || room < leastModelRoom) return;
    // Only a wide screen has room for the model, so making it must draw nothing from the game's chance.
    const engine::KeepRandom keepChance;
    const auto* prefab = BRAXOAssets::instance->getHeroTransformByName(heroClassName(_pendingClass));
    _recruitModel = createTypedObjectFromPrefab<GE_BaseHero>(prefab);
    if (!_recruitModel) return;
    GE_BaseHero& model = *_recruitModel;
    model.isInUI = true;
    // Named, so that making it draws no name from the lists the recruit's own comes from.
    model.datafile = GE_GameData::createNewHero(_pendingClass, "recruit");
    model.equipClassDefaults();

    QVBaseObject& glow =
        addSprite(*this, frame, names::sprite("gCellBurst"), {0.5f * (left + right), 0.5f * (top + bottom), -0.5f});
    glow.object().setLocalScale({(right - left) / glow.w(), room / glow.h(), 1.f});
    tint(glow, blue);
    // His disc, below and around his feet, stays within the room too.
    const float scale = std::min({largestModelScale, room / ((1.f + unit_display::plinthDrop) * modelHeight),
                                  (right - left) / (unit_display::plinthWidth * modelHeight)});
    model.object().setLocalScale(scale);
    // In front of the frame, whose glass would dim it.
    // Upright in the middle of the room, where it is taller than he is.
    const float shown = (1.f + unit_display::plinthDrop) * modelHeight * scale;
    const float feet = 0.5f * (top + bottom - shown) + unit_display::plinthDrop * modelHeight * scale;
    pin(&model, frame, {0.5f * (left + right), feet, -200.f});
    unit_display::exhibit(model, unit_display::restingTurn);
    model.update();
    keepBelow(model, frame.y() + top - innerVertical);
    // A hero with his gear stands taller and wider than the height that he was sized by, and his disc, which grows
    // with what is drawn of him, would then reach past his room to the frame's edge: he is made as small as his room
    // asks, and stood in its middle again with his disc.
    const engine::Bounds drawn = engine::visibleBounds(model.object());
    const float height = drawn.max.y - drawn.min.y;
    const float width = std::max(unit_display::plinthWidth * height, drawn.max.x - drawn.min.x);
    const float total = (1.f + unit_display::plinthDrop) * height;
    if (height > 0.f && (width > right - left || total > room)) {
        const float shrink = std::min((right - left) / width, room / total);
        model.object().setLocalScale(model.object().localScale() * shrink);
        const float lower = model.y() - (model.y() - drawn.min.y) * shrink;
        const float wanted = frame.y() + 0.5f * (top + bottom - total * shrink) + unit_display::plinthDrop * height * shrink;
        model.object().setLocalPosition(model.object().localPosition() + Vec3(0.f, wanted - lower, 0.f));
    }
    unit_display::standOnPlinth(*this, frame, model);
}

void NewTeamMember::createFirstAbility(const QVBaseObject& frame, float top) {
    const auto ability = GE_GameData::getActiveAbilityByName(GE_GameData::GetFirstAbilityName(_pendingClass), false);
    const float left = 10.f - frame.w2();
    QVBaseObject& icon = addSprite(*this, frame, ability->getSkillIcon());
    icon.object().setLocalScale(0.75f);
    moveToLocal(icon, left + icon.w2(), top - icon.h2() - 10.f);
    addText(*this, frame, "classDescriptionTitle", QVTools::ToUpperFromCamelCase(ability->skillName), subHeading(blue),
            {icon.lBorderRight() + 10.f, icon.ly(), 0.f});
    addText(*this, frame, "classDescriptionTitle", ability->getSkillDescription(), leftColumnText(frame),
            {left, icon.lBorderBottom() - 15.f, 0.f});
}

void NewTeamMember::update() {
    UI_Screen_BaseBRAXOMenuScreen::update();
    if (_recruitModel) _recruitModel->object().rotate({0.f, modelTurnSpeed * QVTime::deltaTime, 0.f});
    if (!isRealHeroClass(_pendingClass) || !_heroNameObj) return;
    _nameRandomizeTimer -= QVTime::deltaTime;
    const bool settled = _nameRandomizeTimer <= 0.f;
    if (settled && _nameResting) return;
    _nameResting = settled;
    drawName(settled);
    if (settled && !std::exchange(_didGreeting, true)) playGreeting();
}

/// Never the name of a team mate: a dead hero is revived by his name.
void NewTeamMember::drawName(bool isFinal) {
    do {
        _heroName = GE_GameData::generateHeroName(_pendingClass, isFinal);
    } while (isTaken(_heroName));
    _heroNameObj->object().setLocalScale(1.f);
    _heroNameObj->setString(engine::toUpper(_heroName), BRAXOAssets::font_heading, blue);
    // The longest names of the lists are wider than the column of a narrow screen.
    if (_heroNameObj->w() > _nameRoom) _heroNameObj->object().setLocalScale(_nameRoom / _heroNameObj->w());
}

void NewTeamMember::randomizeName(const QVUIInteraction& interaction) {
    if (interaction.isUp() && _nameRandomizeTimer <= 0.f) _nameRandomizeTimer = 0.5f;
}

void NewTeamMember::proceed(const QVUIInteraction& interaction) {
    if (!interaction.isUp() || !isRealHeroClass(_pendingClass)) return;
    if (_heroName.empty()) drawName(false);
    recruit();
    if (std::exchange(_pendingClass, ENUM_HeroClass::UNUSED) == ENUM_HeroClass::engineer) {
        GE_Main::instance->setCurrentMap("tutorial");
        GE_Main::instance->setLevelNum(0);
        goTo("loading", "game_normal");
    } else {
        Transition::triggerTransitions = false;
        goTo("missionView");
    }
}

void NewTeamMember::recruit() {
    const int classIndex = static_cast<int>(_pendingClass);
    const HeroRecord hero = GE_GameData::createNewHero(_pendingClass, _heroName);
    GE_GameData::createDefaultWeaponForHero(*hero, true);
    GE_GameData::createDefaultArmourForHero(*hero);
    if (startingXp[classIndex] > 0) hero->giveXP(startingXp[classIndex]);
    GE_GameData::addHeroToTeam(hero);
    GE_GameData::dataSave_heroTeam();
    GE_GameData::setHeroSlotsUnlocked(classIndex + 1, false);
    AchievementManager::AchievementUnlockAllClasses(classIndex + 1);
    QVLocalStorage::saveAll();
}
