/*
 * Checks menu widgets by the geometry, colours and text they end up showing. Filled sprites are
 * sampled at points around a circle, panels by the columns and bounds of their meshes, and
 * counters by the text on screen. The rating frame and the XP bar are driven with chosen frame
 * times, because their edge cases depend on where a frame happens to end. Most widgets are created
 * empty on the fixture's screen and then set up by a call of their own, which has to come before
 * anything is measured.
 */
#include "framework/time.hpp"
#include "menu/cells/xp_gain_cell.hpp"
#include "menu/menu_fixture.hpp"
#include "menu/widgets/currency_clip.hpp"
#include "menu/widgets/filled_sprite.hpp"
#include "menu/widgets/notification_circle.hpp"
#include "menu/widgets/panel.hpp"
#include "menu/widgets/rating_frame.hpp"

using playtest::showsText;
using FillType = UIO_FilledSprite::FillType;
using WidgetTest = MenuTest;

namespace {

// Looks for a triangle that has the point strictly on the right of all three of its sides. That
// holds only for triangles wound clockwise with y up: for (0,0), (0,1), (1,0) and the point (0.25,
// 0.25) the sides give -0.25, -0.5 and -0.25. A point on an edge gives 0 and does not count, nor
// does a triangle wound the other way.
bool covers(const engine::Mesh& mesh, Vec2 point) {
    const auto side = [&](std::uint32_t from, std::uint32_t to) {
        return cross(mesh.vertices()[to] - mesh.vertices()[from], Vec3(point, 0.f) - mesh.vertices()[from]).z;
    };
    const std::vector<std::uint32_t>& corners = mesh.indices();
    // Indices are taken in threes, so their number must be a multiple of three.
    for (std::size_t at = 0; at < corners.size(); at += 3)
        if (side(corners[at], corners[at + 1]) < 0.f && side(corners[at + 1], corners[at + 2]) < 0.f &&
            side(corners[at + 2], corners[at]) < 0.f)
            return true;
    return false;
}

/// Eight points near the rim, one in each eighth, clockwise from the top.
std::string coveredEighths(const engine::Mesh& mesh, float radius) {
    std::string pattern;
    for (int eighth = 0; eighth < 8; ++eighth) {
        // The points lie at 20, 65, 110 degrees and so on. That keeps them at least 20 degrees
        // from the multiples of 45 where the radial cases end, so rounding at an edge cannot flip
        // a mark. Sine for x and cosine for y make the angle start at the top and run clockwise.
        const float angle = engine::radians(45.f * static_cast<float>(eighth) + 20.f);
        pattern += covers(mesh, Vec2(std::sin(angle), std::cos(angle)) * radius) ? '#' : '.';
    }
    return pattern;
}

}  // namespace

TEST_F(WidgetTest, AFilledSpriteShowsItsShareAndKeepsItsTint) {
    // For example, a horizontal quarter fills x below -0.25 of the width. With points at 0.45 of
    // the width, those at 245 and 290 degrees have x near -0.41 and -0.42 and are covered, while
    // the one at 335 degrees, near -0.19, is not. An amount of 1.7 must act as a full sprite.
    const struct {
        FillType type;
        float amount;
        bool invert;
        std::string_view shown;
    } cases[] = {
        {FillType::Horizontal, 0.25f, false, ".....##."}, {FillType::Horizontal, 0.25f, true, ".##....."},
        {FillType::Vertical, 0.5f, false, "..####.."},    {FillType::Radial360, 0.375f, true, "###....."},
        {FillType::Radial360, 0.125f, false, ".......#"}, {FillType::Radial360, 0.875f, true, "#######."},
        {FillType::Radial360, 1.7f, false, "########"},   {FillType::Radial180, 0.5f, false, "....####"},
        {FillType::Radial180, 0.5f, true, "####...."},    {FillType::Radial90, 0.5f, false, ".####..."},
        {FillType::Radial90, 0.5f, true, "#....###"},
    };
    auto& sprite = *screen->createCustomSprite<UIO_FilledSprite>("gSkillPointsCircle");
    layout::tint(sprite, layout::orange);
    // One sprite goes through all the cases, so each Fill must replace the shape left by the one
    // before.
    for (const auto& [type, amount, invert, shown] : cases) {
        sprite.Fill(type, amount, invert);
        const engine::Mesh& mesh = meshOf(sprite);
        EXPECT_EQ(coveredEighths(mesh, 0.45f * sprite.w()), shown) << static_cast<int>(type) << ' ' << amount;
        // Compares the number of colours as well as their values: one orange entry for each
        // vertex.
        EXPECT_EQ(mesh.colors(), std::vector(mesh.vertices().size(), layout::orange));
    }
    // Nothing to show means that the renderer is switched off.
    sprite.Fill(FillType::Radial360, 0.f, true);
    EXPECT_FALSE(sprite.object().get<engine::MeshRenderer>()->enabled());
}

TEST_F(WidgetTest, PanelsKeepTheirCornersWhateverTheirSize) {
    // Gathers the x of the vertices on the top edge in mesh order, so the expected lists depend on
    // that order and on no column appearing twice. The exact comparison needs the top vertices to
    // lie at h2() to the last bit.
    const auto columnsOf = [](const UIO_SlicedPanel& panel) {
        std::vector<float> columns;
        for (const Vec3 vertex : meshOf(panel).vertices())
            if (vertex.y == panel.h2()) columns.push_back(vertex.x);
        return columns;
    };
    auto& sliced = *screen->createCustomObject<UIO_SlicedPanel>("sliced");
    sliced.initObject("gFrameWithTitle", "", 400.f, 300.f, layout::blue);
    sliced.object().setLocalScale(2.f);
    EXPECT_EQ(sliced.w(), 400.f);
    // The corners stay 50 wide and the middle takes the other 300. The scale of 2 set above must
    // not enter into the width or the vertices.
    EXPECT_THAT(columnsOf(sliced), testing::ElementsAre(-200.f, -150.f, 150.f, 200.f));

    auto& tiled = *screen->createCustomObject<UIO_TiledPanel>("tiled");
    tiled.initObject("gFrameWithTitle", "", 250.f, 250.f, layout::blue);
    // Of 250, the corners take 100, and the 150 between them is filled by three tiles of 50
    // instead of one stretched piece.
    EXPECT_THAT(columnsOf(tiled), testing::ElementsAre(-125.f, -75.f, -25.f, 25.f, 75.f, 125.f));

    auto& bar = *screen->createCustomObject<UIO_StretchedPanel>("bar");
    bar.initObject("gTitleBar", "TITLE", 300.f, 999.f, layout::blue);
    // The height asked for, 999, gives way to 44; only the width is followed.
    EXPECT_EQ(meshOf(bar).bounds().size(), Vec3(300.f, 44.f, 0.f));
    EXPECT_EQ(bar.objTitle()->ly(), 0.f);
}

TEST_F(WidgetTest, APanelExtendedDownKeepsItsTopItsTitleAndItsTint) {
    auto& panel = *screen->createCustomObject<UIO_SlicedPanel>("panel");
    panel.initObject("gFrameWithTitle", "TITLE", 300.f, 100.f, layout::orange);
    const auto drawn = [&] { return engine::visibleBounds(panel.object()); };
    // Measured before the panel grows, since the old top edge is what the new bounds are checked
    // against.
    const engine::Bounds before = drawn();
    const float titleY = panel.objTitle()->y();

    panel.extendDown(250.f);
    EXPECT_EQ(panel.h(), 250.f);
    EXPECT_FLOAT_EQ(drawn().max.y, before.max.y);
    EXPECT_FLOAT_EQ(drawn().min.y, before.max.y - 250.f);
    EXPECT_FLOAT_EQ(panel.objTitle()->y(), titleY);
    EXPECT_EQ(meshOf(panel).colors(), std::vector(meshOf(panel).vertices().size(), layout::orange));
}

TEST_F(WidgetTest, CountersIgnoreASecondSetUpAndZero) {
    // Fewer coins than the price of 1500, which is what turns the coin sprite red below.
    GE_GameData::setHeroCoins(1200);
    auto& clip = *screen->createCustomObject<UIO_CurrencyClip>("price");
    clip.setCurrencyDisplay(1500, 0, true, true);
    // Must change nothing: the text checked next is still that of the first call.
    clip.setCurrencyDisplay(7, 7, true, true);
    EXPECT_TRUE(showsText("1,500"));
    EXPECT_EQ(meshOf(*clip.object().findNamed("customObj_currencyClip_Coins")->get<QVBaseObject>()).colors().front(),
              engine::colors::red);

    UIO_NotificationCircle& badge =
        *screen->setNotificationOnObject(screen->createSpriteNamed("gBtnBack"), 0, true, true);
    // A count of 0 builds no parts at all; they come with the first real value.
    EXPECT_TRUE(badge.object().children().empty());
    // 12,000 is shown as 9999, and the 0 that follows must not replace it.
    badge.SetValue(12'000);
    badge.SetValue(0);
    EXPECT_TRUE(showsText("9999"));
}

TEST_F(WidgetTest, AStarWhoseScaleHitsExactlyOneStillLands) {
    int landings = 0;
    auto& frame = *screen->createCustomObject<UIO_RatingFrame>("rating");
    frame.InitRatingFrame(480.f, 3, layout::blue, true, [&](int) { ++landings; });
    // No sum of ordinary frame times is sure to hit it, so the frame is driven by hand.
    SceneObject& last = *frame.object().children().back();
    // The first frame jumps to just under 0.9 s in one go. After that each frame adds the gap to
    // the next float, the smallest step that time can take, so the scale creeps up on 1 and cannot
    // leap over it.
    for (float time = std::nextafter(0.9f, 0.f); last.localScale().x < 1.f; time = std::nextafter(time, 1.f)) {
        QVTime::deltaTime = last.localScale().x == 0.f ? time : time - std::nextafter(time, 0.f);
        frame.update();
    }
    EXPECT_EQ(landings, 1);
    // More ordinary frames must not report the same landing again.
    wait(1.f);
    EXPECT_EQ(landings, 1);
}

TEST_F(WidgetTest, TheXpBarRunsOncePerLevelAndStopsAtTheTrueProgress) {
    const auto hero = recruit(ENUM_HeroClass::assault);
    // The mean of two levels' XP values, so that the last pass of the bar should end part of the
    // way along, not at a full or empty bar.
    const int gain = (GE_HeroDataFile::getXpFromLevel(2) + GE_HeroDataFile::getXpFromLevel(3)) / 2;
    hero->giveXP(gain);
    auto& cell = *screen->createCustomObject<UIO_HeroXpGainCell>("xp");
    cell.initGridCell(hero, layout::blue, 486.f, gain);

    // Long frames, which overshoot the end of each pass.
    step(17, 0.09f);
    EXPECT_TRUE(showsText("LVL 2"));
    step(60, 0.09f);
    EXPECT_TRUE(showsText("LVL 3"));
    const std::vector<SceneObject*>& parts = cell.object().findNamed("customObj_XpGainPanel")->children();
    // The fill is found by its place, second from the end, so a part added behind it in the panel
    // breaks this lookup.
    const SceneObject& fill = *parts[parts.size() - 2];
    EXPECT_NEAR(fill.localScale().x, hero->calculateProgressToNextLevel(), 1e-5f);
}
