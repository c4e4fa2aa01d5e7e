/*
 * Checks at compile time that a sprite or clip name written in the code stands in one table. The
 * functions in code_names build the entries and note the line of each; those in names look a name
 * up through code_names::find and hand back the table's own text as a C string. The lookups are
 * consteval, so they cost nothing while the game runs, and a failed one stops the build. Text,
 * kind and start must all agree for a match.
 */
#pragma once
// The names of sprites and sound clips that the code writes itself, in one table that the game and the lint both
// link. The code writes a name as names::sprite("gFrameFilled"), which does not compile unless the name is in this
// table; the lint looks every entry of the table up among the content and reports the line of one it cannot find.
#include <source_location>
#include <string_view>

#include "engine/resources/content_name.hpp"

namespace code_names {

// One name in the table. The functions below fill it by position, so a change to the order of its
// fields must be made in their braces too.
struct Entry {
    std::string_view text;
    // Part of the match in find, so a clip's name passed to names::sprite does not compile,
    // although its text is in the table.
    engine::ContentKind kind;
    /// The code completes the name, so it only begins one, as "gSkillIcon" does a skill's icon.
    bool start = false;
    // Where the entry is written in this header, counted from 1; 0 means that no line was given.
    unsigned line = 0;
};

// The default argument is evaluated where sprite is called, so it holds the entry's line in the
// table. Asking for the location inside the body would give the same line for each entry. The
// table therefore passes only the text.
consteval Entry sprite(std::string_view text, std::source_location where = std::source_location::current()) {
    return {text, engine::ContentKind::sprite, false, where.line()};
}
// Differs from sprite only in setting start, which keeps beginnings apart from whole names:
// gSkillIcon is found by names::spriteStart and refused by names::sprite.
consteval Entry spriteStart(std::string_view text, std::source_location where = std::source_location::current()) {
    return {text, engine::ContentKind::sprite, true, where.line()};
}
consteval Entry clip(std::string_view text, std::source_location where = std::source_location::current()) {
    return {text, engine::ContentKind::clip, false, where.line()};
}

// Each entry needs a line of its own, since two on one line would carry the same number. One name
// may begin another, as gFrame does gFrameFilled, because find compares whole texts.
inline constexpr Entry table[] = {
    sprite("gAbilityIconCancel"),
    sprite("gAffectorNeg"),
    sprite("gAffectorPos"),
    sprite("gBG"),
    sprite("gBarLeadingEdge"),
    sprite("gBox"),
    sprite("gBriefingRating"),
    sprite("gBriefingStats"),
    sprite("gBringIt"),
    sprite("gBtnBack"),
    sprite("gBtnClose"),
    sprite("gBtnCornerTeamSelect"),
    sprite("gBtnCredits"),
    sprite("gBtnEncyc"),
    sprite("gBtnForum"),
    sprite("gBtnListBack"),
    sprite("gBtnListClose"),
    sprite("gBtnListNext"),
    sprite("gBtnOptions"),
    sprite("gBtnReplay"),
    sprite("gBtnSocialA"),
    sprite("gBtnSocialB"),
    sprite("gBtnTrashcan"),
    sprite("gCellBurst"),
    sprite("gCoinGoldIcon"),
    sprite("gCompanyCrest"),
    sprite("gDividerHorThick"),
    sprite("gDividerVertThick"),
    sprite("gEmptySlot"),
    sprite("gEndlessStar"),
    sprite("gEndlessStarLarge"),
    sprite("gEndlessStar_f0002"),
    sprite("gEquippedItemBurst"),
    sprite("gFastForwardIcon"),
    sprite("gFrame"),
    sprite("gFrameFilled"),
    sprite("gFrameUnderlay"),
    sprite("gFrameWithThinTitle"),
    sprite("gFrameWithTitle"),
    sprite("gGemIcon"),
    sprite("gGroundStretch"),
    sprite("gGroundTile"),
    sprite("gHQLogoHealth"),
    sprite("gHQLogoHealthEmpty"),
    sprite("gHQLogoInner"),
    sprite("gHQLogoOuter"),
    sprite("gHQWarning"),
    sprite("gHQWarningLarge"),
    sprite("gHealthIcon"),
    sprite("gHero"),
    sprite("gHeroBackGlow"),
    sprite("gHeroCellPortraitAssault"),
    sprite("gHeroCellPortraitBombardier"),
    sprite("gHeroCellPortraitEngineer"),
    sprite("gHeroCellPortraitRecon"),
    sprite("gHeroCellPortraitRocketeer"),
    sprite("gHeroCellPortraitSaboteur"),
    sprite("gHeroCellPortraitScientist"),
    sprite("gHeroCellPortraitUnknown"),
    sprite("gHeroPlinth"),
    sprite("gHeroPortraitLight"),
    sprite("gHeroSideFrame"),
    sprite("gHorde"),
    sprite("gHudMsgPanel"),
    sprite("gIconEnergy"),
    sprite("gIconEnergyResist"),
    sprite("gIconFire"),
    sprite("gIconFireResist"),
    sprite("gIconImpact"),
    sprite("gIconImpactResist"),
    sprite("gIconInGameLock"),
    sprite("gIconLevelLock"),
    sprite("gIconNotFound"),
    sprite("gIconUpgrade"),
    sprite("gItemEquippedMark"),
    sprite("gItemOwnedMark"),
    sprite("gItemRow"),
    sprite("gLoadingLogo"),
    sprite("gLogo"),
    sprite("gManIcon"),
    sprite("gMedal"),
    sprite("gMedalLocked"),
    sprite("gMoneyCapsuleFrame"),
    sprite("gNewHeroLockBox"),
    sprite("gNotificationCircle"),
    sprite("gNotificationCircleWide"),
    sprite("gOptionsHollowButton"),
    sprite("gOptionsMusicSlider"),
    sprite("gOptionsMusicSliderBar"),
    sprite("gPanDragHint"),
    sprite("gPrimaryStatFrameLeft"),
    sprite("gPrimaryStatFrameRight"),
    sprite("gRadialFullCircle"),
    sprite("gRadialProgressQuarter"),
    sprite("gRadialProgressQuarterEmpty"),
    sprite("gRatingStar"),
    sprite("gRatingStarLarge"),
    sprite("gRatingStar_f0002"),
    sprite("gRectangularBtnA"),
    sprite("gRectangularBtnB"),
    sprite("gRectangularBtnOrange"),
    sprite("gRectangularBtnTrain"),
    sprite("gRocketTrailMini"),
    sprite("gSelectionRing"),
    sprite("gShopItemBottom"),
    sprite("gShopItemGlass"),
    sprite("gShopItemSide"),
    sprite("gSkillIconAntiAir"),
    sprite("gSkillIconAutomark"),
    sprite("gSkillIconBackstab"),
    sprite("gSkillIconBerserk"),
    sprite("gSkillIconCripplingBlast"),
    sprite("gSkillIconDeadshot"),
    sprite("gSkillIconHackWave"),
    sprite("gSkillIconNotFound"),
    sprite("gSkillIconRuin"),
    sprite("gSkillIconUltratower"),
    sprite("gSkillPointsCircle"),
    sprite("gSkillTreeItem"),
    sprite("gSkillTreeItemAA"),
    sprite("gSkillTreeItemNoLine"),
    sprite("gSoldierDown"),
    sprite("gSpinner"),
    sprite("gSplatter"),
    sprite("gSplodeMiniWhite"),
    sprite("gTFFrameDollar"),
    sprite("gTFFrameMain"),
    sprite("gTFFrameSkull"),
    sprite("gTRPause"),
    sprite("gTitleBar"),
    sprite("gTitleBarThin"),
    sprite("gToonPuff"),
    sprite("gTowerBuildFrameBlue"),
    sprite("gTowerBuildRepairIcon"),
    sprite("gTowerBuildSellIcon"),
    sprite("gTowerBuildSmallBtn"),
    sprite("gTutorialTipbox"),
    sprite("gTutorialTipbox_B"),
    sprite("gUnitDisplayBG"),
    sprite("gUnitHealthBar"),
    sprite("gUnitHealthBarEmpty"),
    sprite("gUnlockToast"),
    sprite("gWhiteOut"),
    sprite("gWhiteSquare"),
    sprite("gWorldIconHL"),
    sprite("gWorldIconRO"),
    sprite("gWorldIconSC"),
    spriteStart("gEnemyIcon_"),
    spriteStart("gHeroCellPortrait"),
    spriteStart("gHeroPortrait"),
    spriteStart("gMapStrip"),
    spriteStart("gMapView"),
    spriteStart("gSkillIcon"),
    clip("abilityReadyC"),
    clip("complex2"),
    clip("hero_death"),
    clip("hqdeath"),
    clip("installPointOpen"),
    clip("music_aftermath"),
    clip("music_intro"),
    clip("music_menu"),
    clip("repair_gun"),
    clip("satcannon"),
    clip("towerRepair"),
    clip("tower_broken"),
};

/// The file that holds the table, as the lint names it.
inline constexpr std::string_view file = "src/data/code_names.hpp";

// Returns the pointer to the table's text, not to the argument's. The entries are made from string
// literals, so the characters end in a null and last as long as the program, and callers may keep
// the pointer.
consteval const char* find(std::string_view text, engine::ContentKind kind, bool start) {
    for (const Entry& entry : table)
        if (entry.text == text && entry.kind == kind && entry.start == start) return entry.text.data();
    // A call that reaches a throw is no constant expression, and a consteval call must be one, so
    // the compiler rejects the line that used the name. Nothing is thrown at run time.
    throw "the name is not in the table of the code's names";
}

}  // namespace code_names

namespace names {

/// A sprite's whole name.
consteval const char* sprite(std::string_view text) {
    return code_names::find(text, engine::ContentKind::sprite, false);
}
/// The start of sprite names that the code completes.
consteval const char* spriteStart(std::string_view text) {
    // Takes exactly the beginning that the table holds: gMapView is accepted, but gMapVie and
    // gMapView1 are not. The completed name is not checked here.
    return code_names::find(text, engine::ContentKind::sprite, true);
}
// A clip's whole name. It has no counterpart for beginnings, as the clip entries all have start
// false.
consteval const char* clip(std::string_view text) {
    return code_names::find(text, engine::ContentKind::clip, false);
}

}  // namespace names
