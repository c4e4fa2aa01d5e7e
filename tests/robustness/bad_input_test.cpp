// Every reader gets damaged copies of a real input. None may crash, hang or harm other data, and damage is reported.
#include <ranges>

#include "battle/mission/mission_loader.hpp"
#include "data/assets.hpp"
#include "data/hero_items.hpp"
#include "data/settings.hpp"
#include "data/slot_fixture.hpp"
#include "engine/core/text.hpp"
#include "engine/platform/application.hpp"
#include "engine/resources/resources.hpp"
#include "engine/resources/template.hpp"
#include "engine/scene/scene.hpp"
#include "framework/atlas_loader.hpp"
#include "framework/bitmap_font.hpp"
#include "menu/menu_system.hpp"
#include "screens/encyclopedia/encyclopedia.hpp"
#include "services/cloud.hpp"
#include "support/fuzzer.hpp"

namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

using Values = engine::Store::Values;

/// Damages a text file of the game, and expects that `read` complains of some of the copies.
void fuzzFile(const std::string& path, int rounds, const std::function<void()>& read) {
    const std::string sample = engine::resources::text(path).value_or("");
    // Each damaged copy stays in force until the next replaces it, so `read` and anything it calls
    // see the same text.
    const int reported = fuzz(sample, rounds, [&](const std::string& damaged) {
        engine::resources::overrideText(path, damaged);
        read();
    });
    // An expectation, not an assertion, so that the real text is put back below even when this
    // fails.
    EXPECT_GT(reported, 0) << path;
    engine::resources::overrideText(path, sample);
}

/// A team of three with their gear in slot 0.
class BadSave : public SlotTest {
protected:
    // The second hero gets XP and four skills so that its record has many kinds of values to
    // damage. The copy of the store comes last, after the team is saved, because restore() brings
    // back exactly what it holds.
    void SetUp() override {
        SlotTest::SetUp();
        hire(ENUM_HeroClass::engineer, "first");
        const Data::Hero veteran = hire(ENUM_HeroClass::assault, "second");
        veteran->giveXP(50'000);
        for (const char* skill : {"thickSkin", "shockWave", "berserk", "healWave"})
            veteran->addSkillBySkillName(skill, 1);
        hire(ENUM_HeroClass::recon, "third");
        Data::setHeroCoins(70);
        Data::loadSlot(0);
        Data::dataSave_heroTeam();
        sound = engine::store().values();
    }

    // Clearing first removes keys that a damaged round added. Only the store is put back: what is
    // already loaded stays as it was until a test calls loadSlot.
    void restore() {
        engine::store().clear();
        for (const auto& [key, value] : sound) engine::store().set(key, value);
    }

    /// The key of the saved text that contains `part`.
    std::string keyHolding(std::string_view part) const {
        // Goes through the sound keys but searches the text stored now, so the store must be
        // restored before this is called. The key is empty when nothing matches.
        for (const auto& [key, value] : sound)
            if (engine::contains(stored(key), part)) return key;
        return {};
    }

    // Ten frames of 0.1 s give the screen a second to build and update.
    void visit(std::string_view screen) {
        UI_MenuSystem::instance->openUIScreen(screen);
        step(10, 0.1f);
    }

    Values sound;
};

TEST_F(BadSave, ADamagedHeroCostsNoOtherHeroAndTheTeamScreenStillOpens) {
    const std::string key = keyHolding(Data::getHeroByName("second")->serialize());
    // The records of the two undamaged heroes are the yardstick for every round, so they are taken
    // before the first.
    const std::string others[] = {Data::getHeroByName("first")->serialize(), Data::getHeroByName("third")->serialize()};
    int round = 0;
    const int reported = fuzz(stored(key), 600, [&](const std::string& damaged) {
        restore();
        engine::store().setString(key, damaged);
        Data::loadSlot(0);
        // Whatever survived loading must be usable: a level within its range, and XP and health
        // that can be worked out. Only the hero at teamIndex 1 gains XP, since the records of the
        // others are compared below and must not change.
        for (const auto& [index, hero] : Data::getHeroTeam()) {
            EXPECT_THAT(hero->HeroLevel(), AllOf(Ge(1), Le(GE_HeroDataFile::maxLevel)));
            hero->giveXP(hero->teamIndex == 1 ? 1000 : 0);
            hero->getHeroHealth();
        }
        // Opening screens costs ten frames each, so it is done only in rounds 20, 40, 60 and so
        // on.
        if (++round % 20 == 0)
            for (const char* screen : {"manageTeam", "levelSelect"}) visit(screen);
        // Saving and loading again shows whether damage spreads when the team is written back.
        Data::dataSave_heroTeam();
        Data::loadSlot(0);
        for (const std::string& record : others)
            EXPECT_TRUE(std::ranges::any_of(Data::getHeroTeam(),
                                            [&](const auto& entry) { return entry.second->serialize() == record; }));
    });
    EXPECT_GT(reported, 0);
}

TEST_F(BadSave, ADamagedItemCostsNoOtherItem) {
    const Data::Hero owner = Data::getHeroByName("second"), other = Data::getHeroByName("third");
    // Read before any damage is done; the third hero's gear must come out the same in each round.
    const std::string weapon = other->getWeaponPrefabName(), armour = other->getArmourPrefabName();
    for (const std::string& item : {Data::getWeaponByID(owner->equippedWpnID)->serialize(),
                                    Data::getArmourByID(owner->equippedArmourID)->serialize()}) {
        // The rounds for the weapon leave a damaged store behind, in which the search for the
        // armour could fail.
        restore();
        const std::string key = keyHolding(item);
        const std::string inventory = stored(key);
        ASSERT_FALSE(key.empty());
        const int reported = fuzz(item, 600, [&](const std::string& damaged) {
            restore();
            // Puts the damaged text where the item stood in a copy of the inventory. The text of
            // the other items is untouched, so if one is lost, the reader lost it. The item must
            // occur in the inventory, or replace would throw.
            engine::store().setString(key, std::string(inventory).replace(inventory.find(item), item.size(), damaged));
            Data::loadSlot(0);
            EXPECT_EQ(other->getWeaponPrefabName(), weapon);
            EXPECT_EQ(other->getArmourPrefabName(), armour);
        });
        EXPECT_GT(reported, 0);
    }
}

TEST_F(BadSave, DamagedSettingsStayInTheirRanges) {
    // Puts the settings into the store, so that there is a real text to damage.
    GE_Settings::SaveData();
    const int reported = fuzz(stored("ExtraSettings"), 1000, [](const std::string& damaged) {
        engine::store().setString("ExtraSettings", damaged);
        GE_Settings::LoadData();
        EXPECT_THAT(GE_Settings::MusicVolume, AllOf(Ge(0.f), Le(1.f)));
        // Both are whole-number choices from 0 to 3, checked together.
        EXPECT_THAT((std::array{GE_Settings::GoreAmount, GE_Settings::LightingQuality}),
                    testing::Each(AllOf(Ge(0), Le(3))));
    });
    EXPECT_GT(reported, 0);
}

TEST_F(BadSave, ADamagedCloudSaveIsRefusedWithoutATraceOrGivesSlotsThatLoad) {
    std::string cloud;
    // Stands in for the network: it keeps the encoded save in `cloud` and reports success only if
    // that is not empty.
    KLD_Cloud::transport = [&](const std::string& encoded) { return !(cloud = encoded).empty(); };
    ASSERT_TRUE(QVLocalStorage::SaveToCloud("stamp"));
    GE_Settings::SaveData();
    // Taken again because the settings have been saved since SetUp; the last check of each round
    // looks up their key and would throw without it.
    sound = engine::store().values();

    const int reported = fuzz(cloud, 400, [&](const std::string& damaged) {
        restore();
        // Hands over the damaged save as if a download had just succeeded.
        KLD_Cloud::loadCloudDataForKeySucceededEvent(0, damaged);
        if (!QVLocalStorage::LoadFromCloud({})) {
            // Refusing must be all or nothing: a store with some keys already written would differ
            // here.
            EXPECT_EQ(engine::store().values(), sound);
        }
        for (int slot = 0; slot < QVLocalStorage::slotCount; ++slot) Data::loadSlot(slot);
        // The player's settings must survive in either case, even when the cloud save is accepted.
        EXPECT_EQ(engine::store().values().at("ExtraSettings"), sound.at("ExtraSettings"));
    });
    EXPECT_GT(reported, 0);
}

using BadContent = GameTest;

TEST_F(BadContent, AMissionThatYieldsNothingSaysWhy) {
    fuzzFile("missions/tutorial_normal", 500, [] {
        GE_MissionLoader loader;
        // No waves and no faults is allowed only if the damage removed every "<wave " from the
        // text. Otherwise the loader has dropped waves without a word.
        if (loader.loadMission("missions/tutorial_normal").empty() && loader.faultCount() == 0) {
            EXPECT_THAT(*engine::resources::text("missions/tutorial_normal"),
                        testing::Not(testing::HasSubstr("<wave ")));
        }
    });
    // For the endless missions it is enough that some damaged copies are reported.
    for (const std::string& path : engine::resources::list("missions"))
        if (path.ends_with("_endless")) fuzzFile(path, 100, [&] { GE_MissionLoader().loadEndlessMission(path); });
}

TEST_F(BadContent, TheTowerTableLoadsToTheEndOrReportsAFailure) {
    fuzzFile("data/gamedata", 150, [] {
        int percent = 0;
        // Loading runs in steps and `percent` keeps the last progress it gave. A table that breaks
        // off leaves it under 100, and then the failure must speak of damage.
        for (engine::Routine loading = GE_GameData::init(); loading.step();) percent = loading.value();
        if (percent < 100) {
            EXPECT_THAT(engine::application::failure(), testing::HasSubstr("damaged"));
        } else {
            // A table loaded to the end must also give usable numbers; a cost of NaN or infinity
            // would fail here.
            EXPECT_TRUE(std::isfinite(GE_GameData::getFloatValForTower("gatling", "cost")));
        }
    });
}

TEST_F(BadContent, ADamagedAtlasLeavesTheOtherSheetsAlone) {
    const std::string sample = *engine::resources::text("spritesheets/ui_credits");
    const QVAtlasLoader::Sprite bystander = QVAtlasLoader::getSpriteNamed("gBtnListBack");
    const engine::TexturePtr keptInMemory = engine::resources::texture("spritesheets/ui_credits");
    // Without this, an atlas that had never held the bystander could pass by comparing two empty
    // sprites.
    ASSERT_TRUE(bystander);
    fuzzFile("spritesheets/ui_credits", 1000, [&] {
        QVAtlasLoader::loadSheet("spritesheets/", "ui_credits", false);
        // Each round unloads what it loaded, so the check after it also covers an unload that
        // takes too much with it.
        QVAtlasLoader::unloadSheet("spritesheets/", "ui_credits", false);
        EXPECT_EQ(QVAtlasLoader::getSpriteNamed("gBtnListBack"), bystander);
    });
}

TEST_F(BadContent, ADamagedFontGivesOnlyGlyphsThatCanBeDrawn) {
    const std::string font(BRAXOAssets::font_heading);
    const engine::TexturePtr keptInMemory = engine::resources::texture("bitmapFonts/" + font);
    fuzzFile("bitmapFonts/" + font, 300, [&] {
        const QVBitmapFontLoader afresh;
        QVBitmapFontLoader::loadSheet("bitmapFonts/", font);
        // Goes through the 95 printable ASCII characters. A damaged font may lack some of them,
        // but those it does give must have usable coordinates.
        for (char32_t code = ' '; code <= '~'; ++code) {
            const auto glyph = QVBitmapFontLoader::getSpriteForKeycode(code, font);
            if (!glyph) continue;
            // The sum is NaN or infinite if either part is, so one test covers both.
            for (const Vec2 uv : glyph->getUVs(0)) ASSERT_TRUE(std::isfinite(uv.x + uv.y));
        }
    });
}

TEST_F(BadContent, DamagedTemplatesBuildWhatTheyCan) {
    for (const char* file :
         {"enemies/steamcrust/bosses", "towers/energy", "effects/explosions", "heroes/animators", "interface/hud"}) {
        const std::string sample = engine::resources::text(std::string("templates/") + file).value_or("");
        int built = 0;
        fuzz(sample, 100, [&](const std::string& damaged) {
            // The number of templates before this copy is loaded; dropping that many leaves just
            // the ones it added.
            const std::size_t known = engine::templates::in("fuzzed").size();
            // Each copy gets a path of its own from `built`, so that it adds templates instead of
            // standing in for an earlier copy.
            const std::string path = fmt::format("templates/fuzzed/{}/{}", file, ++built);
            engine::resources::overrideText(path, damaged);
            engine::templates::load(path);
            for (const engine::Template* added : engine::templates::in("fuzzed") | std::views::drop(known))
                added->prototype();
        });
    }
    // Five files at 100 rounds make 500, so the copies must yield more than one template each on
    // average.
    EXPECT_GT(engine::templates::in("fuzzed").size(), 500u);
    // With all those damaged templates registered, the real game must still start.
    play("tap \"START GAME\"\nuntil text EMPTY");
}

TEST_F(BadContent, ADamagedPageLeavesTheEncyclopediaUsable) {
    GE_GameData::loadSlot(0);
    UI_MenuSystem::instance->openUIScreen("encyclopedia");
    // The screen has to be open before the book is looked up, as at(0) throws when there is none.
    play("until screen encyclopedia\nwait 1");
    Encyclopedia& book = *engine::scene().findAll<Encyclopedia>().at(0);
    fuzzFile("Encyclopedia/Encyclopedia", 100, [&] {
        book.GetEncyclopediaItem(nullptr);
        step(2, 0.1f);
    });
    // The real text is back by now, so the same open book must recover and lead from a topic back
    // to the list.
    book.GetEncyclopediaItem(nullptr);
    play("wait 1\ntap TOWERS\nwait 1\ntap gBtnListBack\nuntil text TOPICS");
}

}  // namespace
