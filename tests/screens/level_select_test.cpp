/*
 * Gives campaign levels star ratings, opens the level select screen and checks which levels it
 * offers and where its list comes to rest. The fixture saves a fresh game first, so a test starts
 * with nothing rated. Access is read from the number of level buttons, and scrolling from the
 * borders of the row headers against the panel that is the rows' parent. The layout checks wait 2
 * s before they measure, so that the list is at rest.
 */
#include "screens/level_select/level_select.hpp"

#include "data/level_info.hpp"
#include "engine/scene/scene.hpp"
#include "menu/lists/list_item.hpp"
#include "menu/widgets/panel.hpp"
#include "menu_screens.hpp"

class LevelSelectTest : public MenuScreenTest {
protected:
    void SetUp() override {
        MenuScreenTest::SetUp();
        saveGame(0, "Annabel", 0);
    }

    static void rate(int level, int stars) {
        GE_GameData::setCampaignLevelRecord(GE_GameData::getCampaignLevels()[level]->prefabName, stars, false);
    }

    // Rebuilds the list as campaign or endless levels and returns how many of them can be played,
    // counted by their buttons.
    int openLevels(bool endless) {
        open<UI_Screen_LevelSelect>("levelSelect").BuildLevelList(endless);
        step(1);
        return static_cast<int>(engine::scene().findAll<UIO_LevelSelectBtn>().size());
    }
};

TEST_F(LevelSelectTest, TheCampaignIsOpenToOnePastTheFurthestLevelPassed) {
    EXPECT_EQ(openLevels(false), 1);
    // Rates the fifth level while the four before it stay unrated. Levels 0 to 4 and the one after
    // them are then open, which makes 6.
    rate(4, 1);
    EXPECT_EQ(openLevels(false), 6);
    QVLocalStorage::setInt("unlockOverride", 1);
    EXPECT_EQ(openLevels(false), std::ssize(GE_GameData::getCampaignLevels()));
}

TEST_F(LevelSelectTest, AnEndlessLevelOpensWithItsLastStar) {
    const int needed = GE_GameData::getEndlessLevels()[1]->starsToUnlock;
    // Spreads single stars over the levels, three to each, one short of the goal. If 5 are needed,
    // the loop takes level 0 up to 3 stars and level 1 to 1 star; the call after the check raises
    // level 1 to 2 stars, the fifth.
    for (int star = 0; star < needed - 1; ++star) rate(star / 3, star % 3 + 1);
    EXPECT_EQ(openLevels(true), 1);
    rate((needed - 1) / 3, (needed - 1) % 3 + 1);
    EXPECT_EQ(openLevels(true), 2);
}

TEST_F(LevelSelectTest, AFinishedCampaignOpensWithItsLastRowOnTheFramesFloor) {
    const auto& levels = GE_GameData::getCampaignLevels();
    for (int level = 0; level < std::ssize(levels); ++level) rate(level, 3);
    openLevels(false);
    wait(2.f);
    float lowest = engine::infinity;
    for (const UIO_ListItem* row : engine::scene().findAll<UIO_ListItem>())
        lowest = std::min(lowest, row->headerObj->borderBottom());
    // The rows share one parent, which carries the sliced panel that frames them.
    const auto& frame = *engine::scene().findAll<UIO_ListItem>().front()->object().parent()->get<UIO_SlicedPanel>();
    constexpr float rowSpacing = 7.f;
    EXPECT_NEAR(lowest, frame.borderBottom() + rowSpacing, 1.f);
}

// Whatever the latest level, the list comes to rest with no row cut by the frame's top, and with the next level to play
// in view.
TEST_F(LevelSelectTest, TheListOpensOnWholeRowsWithTheNextLevelInView) {
    const int levels = static_cast<int>(GE_GameData::getCampaignLevels().size());
    // -1 rates nothing. Ratings stay from one round to the next, so a smaller value after a larger
    // one would still open at the larger.
    for (const int furthest : {-1, 0, 1, 3, 9, 15, levels - 3, levels - 1}) {
        SCOPED_TRACE(furthest);
        for (int level = 0; level <= furthest; ++level) rate(level, 2);
        openLevels(false);
        wait(2.f);
        const auto rows = engine::scene().findAll<UIO_ListItem>();
        const auto& frame = *rows.front()->object().parent()->get<UIO_SlicedPanel>();
        // Rows are taken to stand in level order. With 3 as the furthest, row 4 comes next; after
        // the last level there is no further row, so the last one is used.
        const UIO_ListItem& next = *rows[static_cast<std::size_t>(std::min(furthest + 1, levels - 1))];
        EXPECT_LE(next.headerObj->borderTop(), frame.borderTop());
        EXPECT_GE(next.headerObj->borderBottom(), frame.borderBottom());
        for (const UIO_ListItem* row : rows) {
            const auto& header = *row->headerObj;
            // The masks that hide rows beyond the frame overlap its edges by this much.
            constexpr float maskOverlap = 5.f;
            // A row counts as showing once it reaches more than 5 units into the frame. With the
            // frame's top at 300, a header from 290 to 330 shows and fails the check, while one
            // from 296 to 336 is left to the mask. Rows cut at the bottom are allowed.
            const bool showing = header.borderBottom() < frame.borderTop() - maskOverlap &&
                                 header.borderTop() > frame.borderBottom() + maskOverlap;
            if (showing) {
                EXPECT_LE(header.borderTop(), frame.borderTop()) << row->object().name();
            }
        }
    }
}
