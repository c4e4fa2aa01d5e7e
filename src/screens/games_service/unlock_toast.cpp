#include "screens/games_service/unlock_toast.hpp"

#include <algorithm>

#include "data/code_names.hpp"
#include "engine/core/clock.hpp"
#include "engine/render/camera.hpp"
#include "framework/sound_manager.hpp"
#include "menu/layout.hpp"
#include "menu/menu_screen.hpp"
#include "menu/menu_system.hpp"
#include "services/achievements.hpp"

using namespace layout;

namespace {

constexpr float shownSeconds = 3.5f;
constexpr float slideSeconds = 0.25f;
constexpr float toastDepth = -900.f;
constexpr float topMargin = 6.f;
/// Leaves room for the medal.
constexpr float textInset = 82.f;
/// Kept between the plate and the title or the purse.
constexpr float sideMargin = 12.f;
/// Smaller than this, the plate would be hard to read, and it goes under the title bar instead.
constexpr float smallestScale = 0.7f;
constexpr float titleBarHeight = 60.f;
/// The longest a plate waits for what it would hide to pass, in case something stays there.
constexpr float longestWait = 6.f;

/// Where the plate rests and how large it is: always at the top centre, in the title bar if the room between the
/// screen's title and its purse (or, in battle, between the hero cards and the wave button) reaches across the middle
/// wide enough for it, else just below the bar, and below whatever sign stands under the bar in the middle.
struct Berth {
    Vec2 centre;
    float scale = 1.f;
    /// Below the bar it unrolls downward from the bar's edge, since sliding in from the top would cross the bar.
    bool belowBar = false;
};

const UI_Screen_BaseBRAXOMenuScreen* currentScreen() {
    return dynamic_cast<const UI_Screen_BaseBRAXOMenuScreen*>(UI_MenuSystem::instance->getCurrentScreen());
}

Berth berthFor(const QVBaseObject& plate) {
    const UI_Screen_BaseBRAXOMenuScreen* screen = currentScreen();
    const float top = QVUIScreenBase::topBorder() - topMargin;
    const auto room = screen ? screen->freeTitleBar() : std::nullopt;
    if (!room) return {{0.f, top - plate.h2()}, 1.f};
    // The room is measured from the middle, to whichever side is nearer; it may not reach the middle at all.
    const float halfRoom = std::min(-room->left, room->right) - sideMargin;
    const float scale = std::min({1.f, halfRoom / plate.w2(), (top - room->bottom) / plate.h()});
    if (scale >= smallestScale) return {{0.f, top - plate.h2() * scale}, scale};
    float below = std::min(top - titleBarHeight, room->bottom - topMargin);
    if (room->middleBottom) below = std::min(below, *room->middleBottom - topMargin);
    return {{0.f, below - plate.h2()}, 1.f, true};
}

/// A popup over the screen has a header of its own, which the plate would cover, so an unlock waits until it is
/// closed.
bool popupIsOpen() {
    const UI_Screen_BaseBRAXOMenuScreen* screen = currentScreen();
    return UI_MenuSystem::instance->modalPopup || (screen && screen->showsPanel());
}

/// Something that the screen keeps in sight lies where the plate would rest, as the ring of a drop still on its way
/// does in battle: it is gone in a few seconds, and the plate waits for it rather than hide it.
bool hidesWhatIsKeptInSight(const engine::Bounds& rest) {
    const UI_Screen_BaseBRAXOMenuScreen* screen = currentScreen();
    if (!screen) return false;
    return std::ranges::any_of(screen->keptInSight(), [&rest](const engine::Bounds& kept) {
        return kept.min.x < rest.max.x && rest.min.x < kept.max.x && kept.min.y < rest.max.y &&
               rest.min.y < kept.max.y;
    });
}

}  // namespace

void UnlockToast::update() {
    if (popupIsOpen()) {
        // Shown again from the start once the popup has closed.
        if (_plate) _waiting.push_front(_shown);
        return discard(_plate);
    }
    if (!_plate && !_waiting.empty()) showNext();
    if (!_plate) return;
    _plate->object().setLocalScale(1.f);
    const Berth berth = berthFor(*_plate);
    const Vec2 half = Vec2(_plate->w2(), _plate->h2()) * berth.scale;
    _rest = {Vec3(berth.centre - half, 0.f), Vec3(berth.centre + half, 0.f)};
    // What it would hide may come after it, as the drops of a mission that it opens with do: it then gives way at once,
    // and comes again from the start.
    if (_waited <= longestWait && hidesWhatIsKeptInSight(_rest)) {
        _waited += engine::clock::unscaledDelta();
        _age = 0.f;
        _plate->object().setActive(false);
        if (_showing.get() == this) _showing = nullptr;
        return;
    }
    _plate->object().setActive(true);
    if (!std::exchange(_announced, true)) QVSoundManager::instance->playSoundObj(BRAXOAssets::sfx().sfx_uiNotice);
    _age += engine::clock::unscaledDelta();
    if (_age > shownSeconds) return discard(_plate);

    const float hidden = 1.f - engine::clamp01(std::min(_age, shownSeconds - _age) / slideSeconds);
    _showing = this;
    if (berth.belowBar) {
        const float shown = 1.f - hidden * hidden;
        const float top = berth.centre.y + _plate->h2() * berth.scale;
        _plate->object().setPosition({berth.centre.x, top - _plate->h2() * berth.scale * shown, toastDepth});
        _plate->object().setLocalScale({berth.scale, berth.scale * shown, berth.scale});
    } else {
        const float rise = QVUIScreenBase::topBorder() - berth.centre.y + _plate->h2() * berth.scale;
        _plate->object().setPosition({berth.centre.x, berth.centre.y + hidden * hidden * rise, toastDepth});
        _plate->object().setLocalScale(berth.scale);
    }
    // On whichever layer is drawn last.
    const bool masked = UI_MenuSystem::instance->uiCam_maskLayers->isLive();
    _plate->object().setLayerRecursively(masked ? engine::Layer::QVUIMask : engine::Layer::QVUI);
}

std::optional<engine::Bounds> UnlockToast::plateOnTheScreen() {
    if (!_showing || !_showing->_plate) return std::nullopt;
    const Vec3 corner{QVUIScreenBase::rightBorder(), QVUIScreenBase::topBorder(), 0.f};
    const float scale = QVUIScreenBase::uiScale();
    return engine::Bounds{(_showing->_rest.min + corner) * scale, (_showing->_rest.max + corner) * scale};
}

void UnlockToast::showNext() {
    const auto all = AchievementManager::definitions();
    _shown = _waiting.front();
    _waiting.pop_front();
    const auto achievement = std::ranges::find(all, _shown, &AchievementManager::Definition::id);
    if (achievement == all.end()) return;

    _age = 0.f;
    _waited = 0.f;
    _announced = false;
    _plate = &pin(_parentSystem->createSpriteNamed(names::sprite("gUnlockToast")), *this);
    QVBaseObject& medal = pin(_parentSystem->createSpriteNamed(names::sprite("gMedal")), *_plate, {0.f, 0.f, -1.f});
    medal.setLx(textInset / 2.f - _plate->w2());
    addLine("ACHIEVEMENT UNLOCKED", BRAXOAssets::font_body, blue, 16.f);
    addLine(achievement->title, BRAXOAssets::font_subHeading, orange, -10.f);
}

void UnlockToast::addLine(std::string_view text, std::string_view font, Color color, float y) {
    pin(_parentSystem->createCustomObject<QVSpriteString>("line"), *_plate, {textInset - _plate->w2(), y, -1.f})
        .setString(text, font, color);
}
