// The hero and ability cards, their hotkeys, and the panel that mourns a hero.
#include <algorithm>

#include "battle/game_controller.hpp"
#include "battle/game_map.hpp"
#include "battle/orders/orders.hpp"
#include "battle/unit_manager.hpp"
#include "data/code_names.hpp"
#include "data/game_data.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "framework/mesh_util.hpp"
#include "heroes/active_ability.hpp"
#include "heroes/hero.hpp"
#include "hud/cards/ability_card.hpp"
#include "hud/cards/hero_card.hpp"
#include "hud/cards/hq_cards.hpp"
#include "hud/gameplay_screen.hpp"
#include "hud/overlay_effects.hpp"
#include "menu/cells/dead_cell.hpp"
#include "menu/layout.hpp"

using namespace layout;

namespace {

constexpr float cardMargin = 10.f;
constexpr float cardGap = 5.f;
constexpr float portraitScale = 0.8f;
constexpr float abilityGap = 15.f;
/// The lock in the socket of a second ability that the hero has not learnt: smaller and dimmer than a card's icon.
constexpr float emptySocketLockScale = 0.55f;
constexpr Color emptySocketLockTint{0.55f, 0.65f, 0.82f, 0.8f};
constexpr std::string_view lockIcon = names::sprite("gIconInGameLock");
constexpr float doubleTapSeconds = 0.5f;
constexpr int tapsForBigHead = 10;
constexpr float bigHeadSeconds = 10.f;
constexpr float heroDiedDepth = -400.f;

GE_SubSys_UnitManager& units() {
    return *GE_SubSys_UnitManager::instance;
}

bool hasLivingHero(const UIO_HeroCard& card) {
    return card.heroUnit && !card.heroUnit->isDead();
}

void addToSelection(const UIO_HeroCard& card) {
    // A drag can cross the same card many times; a hero who is already selected gets no second
    // order.
    if (hasLivingHero(card) && !card.heroUnit->isSelected) orders::carryOut(orders::Select{card.heroUnit, true});
}

/// Which of its hero's abilities the card shows.
int indexOf(const UIO_ActiveAbilityCard& card) {
    // The orders name an ability by its hero and this index, so the second ability gives 1.
    // Without a hero the result is -1; an ability that is not in the hero's list gives the list's
    // length.
    if (!card.ability->heroUnit) return -1;
    const auto& abilities = card.ability->heroUnit->getActiveAbilities();
    return static_cast<int>(std::ranges::find(abilities, card.ability) - abilities.begin());
}

void tintSweeps(QVBaseObject& card, Color color) {
    card.object().forEachInTree([color](SceneObject& part) {
        // Parts are found by the end of their name, so a sweep that is renamed in the prefab
        // silently keeps its colour.
        if (part.name().ends_with("Sweep")) QVMeshUtil::setMeshColorOnObject(part, color);
    });
}

/// Shows what an ability does while the pointer rests on its card, unless another one is armed.
void previewOnHover(UIO_ActiveAbilityCard& card, HoverPhase hover, bool mayBegin) {
    const auto& prepped = units().getPreppedAbility();
    // This is also true when the armed ability is the card's own, so moving the pointer off the
    // card ends a mere preview but never disarms an ability.
    const bool anotherIsArmed = prepped && prepped->activeEffectIsPrepped;
    if (hover == HoverPhase::Enter && mayBegin) {
        if (!anotherIsArmed) units().prepAbility(card.ability, true);
        tintSweeps(card, orange);
    } else if (hover == HoverPhase::Exit) {
        if (prepped && !anotherIsArmed) units().clearPreppedAbility();
        tintSweeps(card, white);
    }
}

}  // namespace

// Must run before addHeroAbilityCards, which reaches the card through hero->heroCard and places
// the abilities by its portrait.
void UI_Screen_Gameplay::addHeroCard(GE_BaseHero* hero) {
    ResetZStack(hudDepth);
    auto& card = dynamic_cast<UIO_HeroCard&>(*createObjectFromPrefab(BRAXOAssets::instance->ui_heroPortrait));
    hero->heroCard = &card;
    card.heroUnit = hero;

    QVBaseObject& portrait = *createSpriteNamed(hero->datafile->getPortraitSprite());
    portrait.object().setParent(card.portraitGraphicContainer);
    portrait.LPZ();
    portrait.object().setLocalScale(portraitScale);
    card.heroPortraitsprite = &portrait;
    card.setFrame();

    card.setX(leftBorder() + card.w2() + cardMargin);
    // _cardYStack holds the height taken by the cards above. With h() of 100 and a portrait h2()
    // of 40, the first card lies 65 below the top border and the second, after a step of 105, 170
    // below it.
    card.setY(topBorder() - cardMargin - card.h() + portrait.h2() - _cardYStack + cardGap);
    _cardYStack += card.h() + cardGap;
    // The size is read before the card joins the list, so the number passed is the index that the
    // card is about to have: 0 for the first.
    setObjectInteraction(&card, interactionPhase::all, handlerOf(this, &UI_Screen_Gameplay::selectHeroFromPortait),
                         SfxItem(), 1.f, "", static_cast<int>(_heroCards.size()));
    _heroCards.emplace_back(&card);
}

void UI_Screen_Gameplay::addHeroAbilityCards(GE_BaseHero* hero) {
    for (const auto& ability : hero->getActiveAbilities()) addAbilityCard(*hero, ability);
    // Comes after the loop, since the lock depends on which of the two card slots the abilities
    // have filled.
    lockTheEmptySocket(*hero->heroCard);
}

void UI_Screen_Gameplay::lockTheEmptySocket(UIO_HeroCard& heroCard) {
    // The card's frame has a socket for each of the two abilities. One that no ability fills would read as a card
    // that failed to show, so it says that it is not open yet.
    const UIO_ActiveAbilityCard* first = heroCard.abilityCardA.get();
    // Without a first card there is nothing to measure the position from, and with a second one no
    // socket is empty. The lock goes where addAbilityCard would have put the second card.
    if (!first || heroCard.abilityCardB) return;
    QVBaseObject& lock =
        addSprite(*this, heroCard, lockIcon, {first->lx(), first->ly() + first->h() + abilityGap, -2.f});
    lock.object().setLocalScale(emptySocketLockScale);
    tint(lock, emptySocketLockTint);
}

void UI_Screen_Gameplay::addAbilityCard(GE_BaseHero& hero, std::shared_ptr<GE_BaseActiveAbility> ability) {
    UIO_HeroCard& heroCard = *hero.heroCard;
    auto& card = pin(createCustomObject<UIO_ActiveAbilityCard>("ability"), heroCard, {0.f, 0.f, -2.f});
    card.setFrame();
    card.ability = std::move(ability);
    card.cardOwner = &hero;

    // Read before the slot is filled below, as it decides both the height and the slot. With h2()
    // of 30 and a portrait top of 40, the first card lies at 85; with h() of 60, the second lies
    // at 160.
    const bool isFirst = !heroCard.abilityCardA;
    const float firstY = heroCard.heroPortraitsprite->lBorderTop() + card.h2() + abilityGap;
    card.setLy(isFirst ? firstY : firstY + card.h() + abilityGap);
    (isFirst ? heroCard.abilityCardA : heroCard.abilityCardB) = &card;

    constexpr Vec3 overDial{0.f, 0.f, -20.f};
    card.effectIcon = &addSprite(*this, card, card.ability->getSkillIcon(), overDial);
    card.effectIcon->object().setLocalScale(UIO_ActiveAbilityCard::iconScale);
    card.cancelIcon = &addSprite(*this, card, names::sprite("gAbilityIconCancel"), overDial);
    card.cancelIcon->setVisible(false);

    // An ability that needs a target is only prepared by a press and waits for the target; any
    // other fires at once.
    if (card.ability->requiresTarget)
        setObjectInteraction(&card, interactionPhase::all, handlerOf(this, &UI_Screen_Gameplay::prepAbility),
                             BRAXOAssets::sfx().sfx_useAbility);
    else
        setObjectInteraction(&card, interactionPhase::all, handlerOf(this, &UI_Screen_Gameplay::executeAbility),
                             BRAXOAssets::sfx().sfx_uiNegative);
}

void UI_Screen_Gameplay::updateHeroCardLooks() {
    for (const Ref<UIO_HeroCard>& card : _heroCards) {
        // The order is the priority: a selected hero's card looks selected even while it is
        // pressed.
        if (card->heroUnit && card->heroUnit->isSelected)
            card->setSelected();
        else if (card->isCurrentlyDown)
            card->setDownState();
        else
            card->setDeselected();
    }
}

void UI_Screen_Gameplay::setSelectedHeroUI(GE_BaseHero& hero) {
    if (hero.heroCard) hero.heroCard->setSelected();
}

void UI_Screen_Gameplay::selectHeroFromPortait(const QVUIInteraction& interaction) {
    if (GE_Main::instance->isPaused() || interaction.currentPhase == interactionPhase::hover) return;
    auto* card = dynamic_cast<UIO_HeroCard*>(interaction.parentObj.get());
    if (!card) return engine::log::error("selectHero failed > calling object is not UIO_HeroCard.");

    const bool alive = hasLivingHero(*card);
    // Only a living hero's card can start a drag. Any event on a card that is not a press clears
    // _portraitObjDown, and with it the drag that handleMoved would pass to dragSelect.
    card->isCurrentlyDown = alive && interaction.isDown();
    _portraitObjDown = card->isCurrentlyDown ? card : nullptr;
    if (alive && interaction.isUp()) tapPortrait(*card);
    if (interaction.currentPhase == interactionPhase::upOutside) card->setDeselected();
}

// A tap selects the hero alone, and a slow second tap clears the selection. A second tap within
// half a second moves the camera to the hero instead and leaves the selection from the first tap
// standing.
void UI_Screen_Gameplay::tapPortrait(UIO_HeroCard& card) {
    countTapsForBigHead(card);
    const bool doubleTap = _timeSinceLastPortraitTap < doubleTapSeconds && _lastTappedItem.get() == &card;
    if (doubleTap) GE_GameMap::instance->targetCameraOnUnit(card.heroUnit, 1.f);

    // Judged before any order changes the selection. A hero selected along with others does not
    // count, so a tap narrows the group down to that hero.
    const bool wasOnlyOne = card.heroUnit->isSelected && units().getSelectedUnits().size() <= 1;
    if (!wasOnlyOne)
        orders::carryOut(orders::Select{card.heroUnit});
    else if (!doubleTap)
        orders::carryOut(orders::Select{});

    _lastTappedItem = &card;
    _timeSinceLastPortraitTap = 0.f;
}

void UI_Screen_Gameplay::countTapsForBigHead(UIO_HeroCard& card) {
    // A run starts anew when another card is tapped or the ten seconds, set at the run's first
    // tap, are over.
    if (_lastHeroCardSelected.get() != &card || _bigHeadTimer <= 0.f) {
        _lastHeroCardSelected = &card;
        _consecSelectionTimes = 0;
        _bigHeadTimer = bigHeadSeconds;
    }
    // The equality makes the mode start once in a run: the tenth tap calls it, the eleventh does
    // not.
    if (++_consecSelectionTimes == tapsForBigHead) GE_GameMap::BigHeadMode(card.heroUnit);
}

bool UI_Screen_Gameplay::handleMoved(Vec3 tVec, Vec3 tPosition) {
    if (_deadHeroFrame) _deadHeroFrame->RotateHero(tVec);
    if (_portraitObjDown) dragSelect(tPosition);
    return UI_Screen_BaseBRAXOMenuScreen::handleMoved(tVec, tPosition);
}

void UI_Screen_Gameplay::dragSelect(Vec3 screenPoint) {
    const auto hit =
        engine::raycast(screenCamera()->screenPointToRay(Vec2(screenPoint)), engine::infinity, engine::Layer::QVUI);
    // The hit object's name is the key to its interaction, and that leads back to the card. A miss
    // at any step leaves card null and ends the search.
    const auto* touched = hit ? _interactions.find(hit->object->name()) : nullptr;
    const auto* card = touched ? dynamic_cast<const UIO_HeroCard*>((*touched)->parentObj.get()) : nullptr;
    if (!card || card == _portraitObjDown.get() || !hasLivingHero(*card)) return;
    // The card where the drag began joins only now that another living hero's card is reached, so
    // a finger that slips a little on one portrait changes nothing.
    addToSelection(*_portraitObjDown);
    addToSelection(*card);
}

void UI_Screen_Gameplay::prepAbility(const QVUIInteraction& interaction) {
    QVBaseObject* pressed = interaction.parentObj;
    // Supply cards of the HQ share this handler. Their other phases fall through to the next cast,
    // which fails and returns.
    if (auto* supply = dynamic_cast<UIO_HQInventoryCard*>(pressed); supply && interaction.isUp())
        return units().prepAbility(supply->ability, false);
    auto* card = dynamic_cast<UIO_ActiveAbilityCard*>(pressed);
    if (!card) return;

    if (interaction.isUp()) {
        const auto& selected = units().getSelectedUnits();
        // If another unit leads the selection, it is cleared before the ability is prepared. Only
        // the first selected unit is compared.
        if (!selected.empty() && selected.front().get() != card->cardOwner.get()) orders::carryOut(orders::Select{});
        orders::carryOut(orders::Prepare{card->ability->heroUnit, indexOf(*card)});
    }
    previewOnHover(*card, interaction.hoverPhase, true);
}

void UI_Screen_Gameplay::executeAbility(const QVUIInteraction& interaction) {
    auto* card = dynamic_cast<UIO_ActiveAbilityCard*>(interaction.parentObj.get());
    if (!card) return;

    GE_BaseActiveAbility& ability = *card->ability;
    // A release counts only when timerP() is exactly 1, and the ability must still have its hero,
    // whose position goes into the order.
    if (interaction.isUp() && card->timerP() == 1.f && ability.heroUnit) {
        if (orders::carryOut(
                orders::Fire{ability.heroUnit, indexOf(*card), ability.heroUnit->position(), interaction.screenPosition}))
            ability.canclePrep();
        tintSweeps(*card, white);
        // Runs whether or not the order was carried out, so that the preview begun by hovering
        // does not linger.
        units().clearPreppedAbility();
    }
    // Unlike in prepAbility, the preview may begin only once timerP() has reached 1; leaving the
    // card restores the white sweep at any time.
    previewOnHover(*card, interaction.hoverPhase, card->timerP() >= 1.f);
}

// Plays a release on the card, so that a key takes the same path as a finger. heroIndex counts
// from 0 in the order in which the hero cards were added.
void UI_Screen_Gameplay::HeroAbilityHotkey(int heroIndex, bool abilityA) {
    // A popup's wash stops touches, but not keys.
    if (GE_Main::instance->isPaused() || _deadHeroFrame || _pendingDeadHero) return;
    if (heroIndex < 0 || heroIndex >= std::ssize(_heroCards)) return;
    UIO_ActiveAbilityCard* card = abilityA ? _heroCards[heroIndex]->abilityCardA : _heroCards[heroIndex]->abilityCardB;
    if (!card || card->timerP() != 1.f) return;

    QVUIInteraction press = QVUIInteraction::release();
    press.parentObj = card;
    if (card->ability->requiresTarget) return prepAbility(press);
    // A key press has no place on the screen, so the order gets the mouse position instead.
    press.screenPosition = Vec3(engine::input::mousePosition(), 0.f);
    executeAbility(press);
}

void UI_Screen_Gameplay::OpenHeroDiedPanel(HeroRecord record) {
    engine::log::info(">>> open hero died panel");
    OverlayManager::instance->ToggleFastForward(false);
    // Time stops before the check for touches, so the battle also stands still while the panel
    // waits.
    GE_Main::instance->engineTimeScaleMultiplier = 0.f;
    discard(_deadHeroFrame);
    // The panel's button acts on a release, so a finger already down could close it unread. The
    // record is kept for a later call, and nothing is built yet.
    if (!engine::input::touches().empty()) {
        _pendingDeadHero = std::move(record);
        return;
    }
    _pendingDeadHero.reset();
    _deadHeroFrame = createCustomObject<UIO_BaseDeadCell>("Dead hero");
    _deadHeroFrame->BuildDeadPanel(record, engine::toUpper(record->heroName) + " WAS KILLED",
                                   GE_GameData::GetRandomHeroDiedMessage(), BRAXOAssets::gcol_uiRed,
                                   BRAXOAssets::gcol_deepRed, handlerOf(this, &UI_Screen_Gameplay::closeHeroDiedPopup),
                                   "CONTINUE", "", -1);
    _deadHeroFrame->setLz(heroDiedDepth);
}

void UI_Screen_Gameplay::closeHeroDiedPopup(const QVUIInteraction& interaction) {
    if (!interaction.isUp()) return;
    // Opening the panel set this to 0, so every way of closing it must pass through here or the
    // battle stays frozen. Fast forward has a multiplier of its own, which this leaves alone.
    GE_Main::instance->engineTimeScaleMultiplier = 1.f;
    discard(_deadHeroFrame);
    _pendingDeadHero.reset();
}

void UI_Screen_Gameplay::reviveHero(const QVUIInteraction& interaction) {
    // The purchase is tried only on a release. If it fails, the panel stays up and time stays
    // stopped.
    if (interaction.isUp() && buyRevive(interaction.stringVal)) closeHeroDiedPopup(interaction);
}
