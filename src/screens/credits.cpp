/*
 * Stacks the credits from an XML text downward in one container and rolls them by moving that
 * container. `_yStack` falls as entries are appended and ends as the lower limit of `_scrollPos`,
 * so the entries must be complete before the roll runs. Each frame `update` applies the player's
 * drag or wheel first and lets `rollOn` act only when that has come to rest. After the end and a
 * pause the screen returns to the main menu.
 */
#include "screens/credits.hpp"

#include "data/code_names.hpp"
#include "data/game_data/text_resources.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/application.hpp"
#include "framework/time.hpp"
#include "menu/menu_system.hpp"
#include "screens/common/arrangement.hpp"
#include "screens/common/web_links.hpp"
#include "services/achievements.hpp"

using namespace layout;
using Credits = UI_Screen_Credits;

namespace {

constexpr float rollTop = 250.f;
constexpr float _scrollSpeed = 100.f;
constexpr float rollDepth = -50.f;
// The travel that divides a tap on a logo from a drag of the roll.
constexpr float longestTap = 20.f;

}  // namespace

void Credits::openScreen() {
    // Loaded before the base class opens the screen, so that the logos' sprites find their
    // textures.
    BRAXOAssets::LoadCreditsTextures();
    UI_Screen_BaseBRAXOMenuScreen::openScreen();
}

void Credits::closeScreen() {
    BRAXOAssets::UnloadCreditsTextures();
    UI_Screen_BaseBRAXOMenuScreen::closeScreen();
}

void Credits::createScreenArrangement() {
    UI_MenuSystem::instance->showMaskLayer(true);
    // Must be reset before `addEntries`, which stacks downward from it.
    _yStack = rollTop;
    _scrollPos = 0.f;
    _scrollStartDelay = 1.5f;
    _scrollEndDelay = 5.f;
    createBaseElementsWithScreenTitle("CREDITS", false, false);

    auto& frame = makePanel(*this, nullptr, "credsFrame",
                            {names::sprite("gFrame"), {}, {width() - 2.f * side, GetFullPanelHeight()}});
    frame.object().setPosition({0.f, bottomBorder() + frame.h2() + vertical, -25.f});
    setObjectInteraction(&frame, interactionPhase::all, handlerOf(this, &Credits::SlideCredits));

    _creditsContainer = createCustomObject("credsContentContainer");
    _creditsContainer->setZ(rollDepth);
    addEntries();
    // Done once the entries are in the container, so that they move with it.
    moveToMaskLayer(*_creditsContainer);
    for (const float direction : {1.f, -1.f}) {
        QVBaseObject& mask = makeMask(*this, nullptr, {width(), 500.f});
        // One mask above and one below, each reaching 3 inside the frame's edge.
        mask.object().setPosition({0.f, frame.y() + direction * (frame.h2() + mask.h2() - 3.f), -100.f});
    }
    Transition::TemplatePanelPopup({&frame.object()});
}

void Credits::addEntries() {
    pugi::xml_document document;
    // With no text `_yStack` stays at `rollTop`: the roll has no length, and the screen leaves
    // after its two delays.
    if (!text_resources::readXml(document, "text/credits")) return;
    for (const pugi::xml_node entry : document.document_element().children()) {
        const std::string_view kind = entry.name();
        const std::string_view title = entry.attribute("title").value();
        std::vector<CreditsLogo> logos;
        std::vector<std::string> names;
        for (const pugi::xml_node logo : entry.children("logo"))
            logos.push_back({logo.child_value(), std::string(webLinks().home)});
        for (const pugi::xml_node name : entry.children("name"))
            names.push_back(text_resources::withCompanyName(name.child_value()));

        // An entry of another kind adds nothing.
        if (kind == "logos") AddLogo(title, logos);
        if (kind == "names") AddCreditsContent(title, names);
        if (kind == "space") AddSpace(entry.attribute("height").as_float());
    }
}

void Credits::AddLogo(std::string_view title, const std::vector<CreditsLogo>& logos) {
    if (!title.empty()) addLine("musicByMsg", title, BRAXOAssets::font_heading, 150.f);
    for (const CreditsLogo& logo : logos) {
        QVBaseObject& sprite = addSprite(*this, *_creditsContainer, logo.name);
        // The first logo is recognised by its address, so the loop must go by reference. It stands
        // 40 below the title, later ones 100 below each other.
        append(sprite, &logo == &logos.front() ? 40.f : 100.f);
        if (!logo.url.empty())
            setObjectInteraction(&sprite, interactionPhase::all, handlerOf(this, &Credits::ExternalLink),
                                 sfx().sfx_uiSubtleClick, 1.5f, logo.url);
    }
}

void Credits::AddCreditsContent(std::string_view title, const std::vector<std::string>& contents) {
    if (!title.empty()) addLine("title", title, BRAXOAssets::font_heading, 60.f);
    for (std::size_t i = 0; i < contents.size(); ++i)
        if (!contents[i].empty())
            addLine(fmt::format("contents {}", i), contents[i], BRAXOAssets::font_body, i == 0 ? 30.f : 10.f);
}

void Credits::addLine(std::string_view name, std::string_view text, std::string_view font, float gap) {
    // Wrapped to the panel's width, so a long text grows in height, which `append` then takes into
    // account.
    append(addText(*this, *_creditsContainer, name, text, wrapped(centred({font, blue}), width() - 2.f * side)), gap);
}

void Credits::append(QVBaseObject& entry, float gap) {
    // The gap lies above the entry. From 100, with a gap of 10 and a height of 20, the centre is
    // at 80 and the next entry starts from 70.
    entry.setLy(_yStack - entry.h2() - gap);
    _yStack = entry.lBorderBottom();
}

void Credits::update() {
    UI_Screen_BaseBRAXOMenuScreen::update();
    // Renewed for as long as the roll is held, so it waits half a second after the release.
    if (_scroll.isHeld()) _scrollStartDelay = 0.5f;
    _scroll.slowDown();
    _scrollPos -= _scroll.speed();
    if (!_scroll.isHeld() && std::abs(_scroll.speed()) < 0.01f) rollOn();
    // Limits come last, after both the player's scroll and the roll. At the lower limit, say
    // -1000, the container is at 1000 and the last entry's bottom at 0.
    _scrollPos = std::min(std::max(_scrollPos, _yStack), rollTop);
    _creditsContainer->setY(-_scrollPos);
}

void Credits::rollOn() {
    // One stage a frame: wait, roll, wait at the end, leave. Scrolling back from the end leads to
    // rolling again. At 100 a second, 1000 takes 10 seconds.
    if (_scrollStartDelay > 0.f) {
        _scrollStartDelay -= QVTime::deltaTime;
    } else if (_scrollPos > _yStack) {
        _scrollPos -= _scrollSpeed * QVTime::deltaTime;
    } else if (_scrollEndDelay > 0.f) {
        _scrollEndDelay -= QVTime::deltaTime;
        // The exchange grants the achievement at the first frame of the end, and only if no drag
        // has set the flag before.
        if (!std::exchange(_creditsScrolled, true)) AchievementManager::AchievementWatchedCredits();
    } else {
        goBackHandler();
    }
}

void Credits::goBackHandler() {
    goTo("mainMenu");
}

bool Credits::handleMoved(Vec3 tVec, Vec3 tPosition) {
    _scroll.drag(tVec);
    // Movement up to `longestTap` still counts as leaving the credits untouched.
    if (_scroll.distance() > longestTap) _creditsScrolled = true;
    return UI_Screen_BaseBRAXOMenuScreen::handleMoved(tVec, tPosition);
}

bool Credits::handleMouseWheel(float wDelta, Vec3) {
    _scroll.fling(wDelta * -32.f);
    return false;
}

void Credits::ExternalLink(const QVUIInteraction& interaction) {
    // Passed on first, so a drag that begins on a logo scrolls as well, and its distance is known
    // to the test below. The link opens on release only.
    SlideCredits(interaction);
    if (!interaction.isUp() || _scroll.distance() >= longestTap) return;
    engine::application::openUrl(interaction.stringVal);
    _scrollStartDelay = 1.f;
}
