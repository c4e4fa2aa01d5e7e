/*
 * Checks how text is laid out from a bitmap font and how sprites are cut from an atlas. Both
 * fixtures register a small sheet as a text resource before they load it, since the loader reads
 * that text. The font tests then set words with show() and compare line positions; the atlas tests
 * look sprites up by name and compare frames and corners.
 */
#include <gmock/gmock.h>

#include "data/assets.hpp"
#include "engine/resources/resources.hpp"
#include "framework/atlas_loader.hpp"
#include "framework/bitmap_font.hpp"
#include "framework/sprite_string.hpp"
#include "menu/menu_fixture.hpp"
#include "support/vector_matchers.hpp"

using testing::ElementsAre;

/// With a font whose "x" is 10 units wide and 16 high, whose space advances 6, and whose lines are 33 apart.
class SpriteText : public MenuTest {
protected:
    // Sizes in the sheet come out halved: x is 20 by 32 there and 10 by 16 in the text. The next
    // letter starts at 12, so xx measures 22; the xoffset of 9 and the xadvance of 99 play no
    // part.
    void SetUp() override {
        MenuTest::SetUp();
        engine::resources::overrideText("bitmapFonts/plain", R"(<font><common lineHeight="64"/><page file="font_BRAXO_body.png"/>
            <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="10"/>
            <char id="120" x="0" y="0" width="20" height="32" xoffset="9" yoffset="0" xadvance="99"/></font>)");
        QVBitmapFontLoader::loadSheet("bitmapFonts/", "plain");
    }

    QVSpriteString& show(std::string_view words, TextStyle style = {.font = "plain"}) { return *screen->createTextIn(nullptr, "text", words, style); }

    /// The left end, height and width of each line.
    static std::vector<Vec3> linesOf(const QVSpriteString& text) {
        std::vector<Vec3> lines;
        for (const auto* line : text.object().findAllInChildren<QVSpriteStringLine>()) lines.emplace_back(line->lx(), line->ly(), line->w());
        return lines;
    }
};

TEST_F(SpriteText, WrapsWholeWordsAndAlignsEachLine) {
    // The leading space is dropped: x, two spaces of 6 and x make 12 + 12 + 10 = 34.
    EXPECT_THAT(linesOf(show(" x  x\nx?x")), ElementsAre(Vec3(0, 0, 34), Vec3(0, -33, 22))) << "a character that the font lacks takes no room";
    // On one line this would take 24 + 6 + 34 = 64, over the 60 allowed.
    EXPECT_THAT(linesOf(show("xx xxx", {.font = "plain", .lineWidth = 60.f})), ElementsAre(Vec3(0, 0, 22), Vec3(0, -33, 34)));
    // Right alignment puts each line's left end at minus its width; bottom puts the last line at 0
    // and the first 33 above it.
    EXPECT_THAT(linesOf(show("xx\nx", {"plain", {}, stringAlignment::right, stringVerticalAlignment::bottom})), ElementsAre(Vec3(-22, 33, 22), Vec3(-10, 0, 10)));
    EXPECT_THAT(linesOf(show("xx\nx", {"plain", {}, stringAlignment::center, stringVerticalAlignment::center})), ElementsAre(Vec3(-11, 16.5f, 22), Vec3(-5, -16.5f, 10)));
}

TEST_F(SpriteText, ALineWithoutGlyphsHasNoHeight) {
    EXPECT_EQ(show("").h(), 0.f);
    QVSpriteString& text = show("x\n");
    // Half of the 16 high x lies above the first line's centre. The empty second line adds its
    // distance of 33 but no height, so the bottom edge is at -33.
    EXPECT_EQ(text.h(), 8.f + 33.f);
    EXPECT_EQ(text.borderBottom(), -33.f);
    text.setString("", "plain", engine::colors::white);
    EXPECT_EQ(Vec2(text.w(), text.h()), Vec2(0.f));
}

TEST_F(SpriteText, IsRebuiltOnlyWhenItsWordsChange) {
    QVSpriteString& text = show("10", {.font = BRAXOAssets::font_body});
    const Ref glyph = text.object().findInChildren<QVFontCharacterSprite>();
    // 12.7 is held to 10, the text already shown, so the red is not applied and the glyph stays.
    // Below, -3.9 is cut to -3, a new text with new glyphs.
    text.SetDigitSequence(12.7f, BRAXOAssets::font_body, engine::colors::red, 0, 10);
    step();
    EXPECT_EQ(meshOf(*glyph).colors().front(), engine::colors::white);
    text.SetDigitSequence(-3.9f, BRAXOAssets::font_body, engine::colors::red, -5, 5);
    step();
    EXPECT_EQ(text.currentString(), "-3");
    EXPECT_FALSE(glyph);
}

// A button on a menu that closes goes on updating its label until the frame ends.
TEST_F(SpriteText, ATextEndedWithItsParentCanBeSetAgainInTheSameFrame) {
    QVBaseObject& panel = *screen->createCustomObject<QVBaseObject>("panel");
    QVSpriteString& text = *screen->createTextIn(&panel, "text", "xx\nx", {.font = "plain"});
    panel.destruct();
    // Going from two lines to one drops lines that the panel's end has already covered; ending
    // them twice would leave the note in the log.
    text.setString("x", "plain", engine::colors::white);
    step();
    EXPECT_FALSE(logged(QVBaseObject::doubleDestructNote));
}

TEST_F(SpriteText, EachOfTheGamesFontsCanSetEveryBriefingInAColumn) {
    for (const std::string_view font : {BRAXOAssets::font_heading, BRAXOAssets::font_subHeading, BRAXOAssets::font_body}) {
        for (const auto& level : GE_GameData::getCampaignLevels()) {
            const QVSpriteString& text = show(level->levelDescription + ' ' + level->bulletinMessage, {.font = font, .lineWidth = 400.f});
            EXPECT_GT(text.lineCount(), 1);
            EXPECT_LE(text.w(), 400.f) << font << ' ' << level->prefabName;
        }
    }
    EXPECT_FALSE(logged("no sprite exists for keycode"));
}

class Atlases : public MenuTest {
protected:
    /// On the texture of the credits' sheet, which is not loaded here.
    static void load(std::string_view images) {
        engine::resources::overrideText("spritesheets/test", "<TextureAtlas imagePath='ui_credits.png'>" + std::string(images) + "</TextureAtlas>");
        QVAtlasLoader::loadSheet("spritesheets/", "test", false);
    }

    static std::string image(std::string_view name) { return "<SubTexture name='" + std::string(name) + "' x='0' y='0' width='8' height='8'/>"; }

    static int framesOf(std::string_view name) {
        const auto sprite = QVAtlasLoader::getSpriteNamed(name);
        return sprite ? sprite->totalFrames : 0;
    }
};

TEST_F(Atlases, NumberedImagesJoinIntoAnimationsUntilTheSheetIsUnloaded) {
    expectError("malformed SubTexture");
    load(image("art/run_f0001") + image("run_f0002") + image("run_f0003") + image("big_run_f0001") + image("big_run_f0002") + "<SubTexture name='broken' x='?'/>" + image("elf0001"));
    // The folder is dropped from art/run_f0001, and that image answers to run alone, while
    // run_f0002 also keeps its own name. The two images of big_run stay unjoined. Finding elf0001
    // shows that loading goes on past the broken entry.
    for (const auto& [name, frames] : {std::pair{"run", 3}, {"run_f0001", 0}, {"run_f0002", 1}, {"big_run", 1}, {"broken", 0}, {"elf0001", 1}}) EXPECT_EQ(framesOf(name), frames) << name;
    QVAtlasLoader::unloadSheet("spritesheets/", "test", false);
    EXPECT_EQ(framesOf("run"), 0);
}

TEST_F(Atlases, ATrimmedImageKeepsItsPlaceInItsFrame) {
    load("<SubTexture name='trimmed' x='0' y='0' width='60' height='40' frameX='-10' frameY='-30' frameWidth='100' frameHeight='80'/>");
    const auto sprite = QVAtlasLoader::getSpriteNamed("trimmed");
    // The frame's centre is at 50, 40 and the image starts 10 from its left and 30 from its top:
    // left is 10 - 50 = -40, top is 40 - 30 = 10.
    EXPECT_THAT(sprite->getVertices(0), ElementsAre(Vec3(-40, 10, 0), Vec3(20, 10, 0), Vec3(-40, -30, 0), Vec3(20, -30, 0)));
    EXPECT_EQ(sprite->getUVs(0).front(), Vec2(0.f, 1.f));
}

TEST_F(Atlases, AnAnimationHoldsLoopsOrEndsAfterItsLastFrame) {
    load(image("run_f0001") + image("run_f0002") + image("run_f0003"));
    std::array<Ref<QVBaseObject>, 3> runners;
    // Each step adds 0.51 of a frame: five steps give 2.55, still the third frame, and the sixth
    // gives 3.06, past the end.
    for (auto& runner : runners) (runner = screen->createSpriteNamed("run"))->setFramerate(0.51f);
    const auto& [holding, looping, ending] = runners;
    looping->loopAnimation = true;
    ending->autoDestruct = true;
    step(5);
    EXPECT_EQ(ending->currentFrame(), 2);
    step();
    EXPECT_EQ(holding->currentFrame(), 2);
    EXPECT_EQ(looping->currentFrame(), 0);
    EXPECT_FALSE(ending);
}
