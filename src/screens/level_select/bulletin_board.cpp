/*
 * Builds the bulletin panel under the campaign progress frame, with a lead story above and a
 * smaller line at the foot, and swaps either text on demand. A divider sits just over the foot
 * line and is moved whenever that line changes.
 */
#include "data/code_names.hpp"
#include "data/game_data.hpp"
#include "engine/core/log.hpp"
#include "screens/common/arrangement.hpp"
#include "screens/level_select/level_select.hpp"

using namespace layout;
using LevelSelect = UI_Screen_LevelSelect;

namespace {

constexpr float dividerGap = 14.f;
constexpr float crestWidth = 290.f;
/// The lead story is set larger than the line at the foot.
constexpr float leadScale = 1.25f;

}  // namespace

// The campaign progress frame and the level frame must exist first: one gives the top edge and the
// horizontal place, the other the width.
void LevelSelect::createBulletinBoard(float bottom) {
    const float top = _campaignProgressFrame->borderBottom();
    const std::string title = "DOVAVODU" + GE_GameData::TM + " BULLETIN";
    auto& board = makePanel(*this, nullptr, "Bulletin Frame",
                            {.title = title, .size = {_levelFrame->w(), top - bottom - vertical}});
    moveTo(board, _campaignProgressFrame->x(), top - board.h2() - innerVertical);
    _bulletinFrame = &board;

    TextStyle style = wrapped(body(blue), board.w() - 2.f * side);
    const float left = side - board.w2();
    // Wrapped at the line width divided by the scale, so that the enlarged text fills the same
    // width: 500 is set at 400 and drawn at 500.
    _bulletinBody = &addText(*this, board, "bulletinBody", GE_GameData::getBulletinCopy(),
                             wrapped(style, style.lineWidth / leadScale), {left, board.h2() - 80.f, 0.f});
    _bulletinBody->object().setLocalScale(leadScale);
    // Aligned to its bottom, the foot line grows upward as it wraps, so the divider is placed from
    // its top edge.
    style.vertAlignment = stringVerticalAlignment::bottom;
    _bulletinPropaganda = &addText(*this, board, "bulletinPropaganda", GE_GameData::GetRandomBulletinExtra(), style,
                                   {left, 20.f - board.h2(), 0.f});
    _bulletinDivider = &addDivider(*this, board, "Bulletin Divider", board.w(), blue,
                                   {0.f, _bulletinPropaganda->lBorderTop() + dividerGap, 0.f});
    addFaintSprite(*this, board, names::sprite("gCompanyCrest"), crestWidth).setLy(-0.3f * board.h2());
    slideInFromRight(*_bulletinBody);
    slideInFromRight(*_bulletinPropaganda);
}

void LevelSelect::RandomBulletinMessage() {
    engine::log::info("Bulletin body changed");
    // The counter moves on only while there is a body to change.
    if (_bulletinBody)
        _bulletinBody->setString(GE_GameData::getDebugBulletinCopy(++bulletinIncrement), BRAXOAssets::font_body, blue);
}

void LevelSelect::RandomBulletinNews() {
    GE_GameData::GenerateNewBulletinSeeds();
    showExtraLine("Bulletin extra changed (random News)", GE_GameData::GetRandomBulletinExtra());
}

void LevelSelect::RandomBulletinPropaganda() {
    GE_GameData::GenerateNewBulletinSeeds();
    showExtraLine("Bulletin extra changed (random Propaganda)", GE_GameData::GetRandomBulletinPropaganda());
}

// Unlike the two above, this draws no new bulletin seeds first.
void LevelSelect::RandomDeadHeroBuletin() {
    showExtraLine("Bulletin extra changed (random dead hero message)", GE_GameData::GetRandomHeroDiedMessage());
}

void LevelSelect::showExtraLine(std::string_view logLine, std::string_view text) {
    engine::log::info("{}", logLine);
    if (!_bulletinPropaganda) return;
    _bulletinPropaganda->setString(text, BRAXOAssets::font_body, blue);
    // A text with more or fewer lines has its top edge elsewhere. The divider is built along with
    // the foot line, so the test above covers both.
    _bulletinDivider->setLy(_bulletinPropaganda->lBorderTop() + dividerGap);
}
