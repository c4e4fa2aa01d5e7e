/*
 * Supplies readers that can be handed any bytes, each with sample inputs of its own.
 * `Game::restart` builds a headless engine, brings the game to its menu and hires a team, whose
 * stored values `hired` keeps; the readers of saved records start from those. Readers of content
 * mostly lay the input over one of the game's texts with `withText`, while others write it to a
 * scratch file. They share the engine's store, scene and resources, so a `Game` must be alive, and
 * a reader has to undo what it changed.
 */
#include "support/readers.hpp"

#include <unistd.h>

#include <fstream>
#include <ranges>

#include "app/game.hpp"
#include "battle/mission/mission_loader.hpp"
#include "data/assets.hpp"
#include "data/game_data.hpp"
#include "data/hero_items.hpp"
#include "data/settings.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/render/texture.hpp"
#include "engine/resources/model.hpp"
#include "engine/resources/resources.hpp"
#include "engine/resources/template.hpp"
#include "engine/scene/scene.hpp"
#include "engine/store/save_file.hpp"
#include "engine/store/store.hpp"
#include "framework/atlas_loader.hpp"
#include "framework/bitmap_font.hpp"
#include "framework/local_storage.hpp"
#include "menu/menu_system.hpp"
#include "playtest/driver.hpp"
#include "playtest/headless.hpp"
#include "playtest/missions.hpp"
#include "screens/encyclopedia/encyclopedia.hpp"
#include "services/cloud.hpp"
#include "services/local_notifications.hpp"

namespace readers {
namespace {

namespace fs = std::filesystem;
using Data = GE_GameData;

// The engine of the living `Game`, which owns it; null before the first start and after the `Game`
// is gone.
engine::Engine* running = nullptr;

void stepFrames(int frames, float secondsEach) {
    for (int frame = 0; frame < frames; ++frame) running->step(secondsEach);
}

/// What the store held once the team of three was hired: every reader of saved records starts from it.
engine::Store::Values hired;

// Clearing first also drops keys that an input added. Only the store is put back: a caller that
// wants the loaded team to match must run `Data::loadSlot(0)` afterwards, as `readCloud` does.
void restoreHired() {
    engine::store().clear();
    for (const auto& [key, value] : hired) engine::store().set(key, value);
}

std::string stored(std::string_view key) {
    return engine::store().getString(key);
}

/// The keys of the veteran's record and of the weapons' inventory, among those.
std::string veteranKey, weaponsKey;

void hireTeam() {
    Data::loadSlot(0);
    const auto hire = [](ENUM_HeroClass heroClass, std::string_view name) {
        const Data::Hero hero = Data::createNewHero(heroClass, name);
        Data::addHeroToTeam(hero);
        Data::createDefaultWeaponForHero(*hero, true);
        Data::createDefaultArmourForHero(*hero);
        return hero;
    };
    hire(ENUM_HeroClass::engineer, "first");
    const Data::Hero veteran = hire(ENUM_HeroClass::assault, "second");
    veteran->giveXP(50'000);
    for (const char* skill : {"thickSkin", "shockWave", "berserk", "healWave"}) veteran->addSkillBySkillName(skill, 1);
    hire(ENUM_HeroClass::recon, "third");
    Data::setHeroCoins(70);
    Data::dataSave_heroTeam();
    Data::loadSlot(0);
    // A cloud that takes whatever it is sent, so that the store counts as available.
    KLD_Cloud::transport = [](const std::string&) { return true; };
    // Taken after the save above, so that the snapshot holds the whole team, its gear and the
    // coins.
    hired = engine::store().values();
    const std::string veteranRecord = veteran->serialize();
    // The veteran's key is found by its value: the entry whose text equals what the hero
    // serializes to. A change that makes a saved record differ from a fresh `serialize` ends in
    // the exception below.
    for (const auto& [key, value] : hired) {
        if (stored(key) == veteranRecord) veteranKey = key;
        if (key.ends_with("wpnInventory")) weaponsKey = key;
    }
    if (veteranKey.empty() || weaponsKey.empty()) throw std::logic_error("the hired team was not saved as expected");
}

/// Loads slot 0 from what the store holds, and uses the team as the menus and a battle would.
void useSlot() {
    // The input is read twice over: the first load takes it from the store, the save writes back
    // what the game made of it, and the last load reads that result.
    Data::loadSlot(0);
    for (const auto& [index, hero] : Data::getHeroTeam()) {
        // Only the hero with `teamIndex` 1 gains experience; the others go through the same call
        // with 0.
        hero->giveXP(hero->teamIndex == 1 ? 1000 : 0);
        hero->getHeroHealth();
        hero->serialize();
    }
    Data::dataSave_heroTeam();
    Data::loadSlot(0);
}

/// A folder of this process's own, for readers that take a file. It goes when the process ends.
const fs::path& scratch() {
    struct Folder {
        fs::path path = fs::temp_directory_path() / fmt::format("braxo-readers-{}", getpid());
        Folder() { fs::create_directories(path); }
        ~Folder() {
            // Without an error code `remove_all` would throw on failure, and an exception that
            // leaves a destructor ends the process.
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    };
    // Built on the first call and destroyed at normal exit, so every caller in the process shares
    // one folder.
    static const Folder folder;
    return folder.path;
}

// The stream is a temporary, closed by the end of its statement, so the file is complete when the
// path is returned. A subfolder in `name` must exist already, since opening a stream creates none.
fs::path writeScratch(std::string_view name, std::string_view bytes) {
    const fs::path file = scratch() / name;
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
    return file;
}

// A file that cannot be opened gives an empty string, not an error.
std::string fileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// Stands the input in for a text of the game's data while `read` runs, then puts the real one back.
void withText(const std::string& path, std::string_view input, const std::function<void()>& read) {
    const std::optional<std::string> real = engine::resources::text(path);
    engine::resources::overrideText(path, std::string(input));
    read();
    engine::resources::overrideText(path, real);
}

// Paths without a text are passed over, so the result can be shorter than the list.
std::vector<std::string> texts(std::initializer_list<std::string_view> paths) {
    std::vector<std::string> found;
    for (const std::string_view path : paths)
        if (auto text = engine::resources::text(path)) found.push_back(std::move(*text));
    return found;
}

// Runs the whole routine within one call. The engine gets no frames meanwhile, so this suits only
// routines that can finish without them.
void runToEnd(engine::Routine routine) {
    while (routine.step()) {
    }
}

// The readers of saved records.

std::vector<std::string> heroRecords() {
    std::vector<std::string> found;
    for (const auto& [key, value] : hired)
        if (engine::contains(key, "heroTeam_slot")) found.push_back(stored(key));
    return found;
}

// Only the veteran's record is replaced, so the input is loaded among two sound heroes. Restoring
// at the start as well makes the outcome independent of what ran before.
void readHeroRecord(std::string_view input) {
    restoreHired();
    engine::store().setString(veteranKey, input);
    useSlot();
    restoreHired();
}

std::vector<std::string> inventories() {
    return {stored(weaponsKey)};
}

// Takes the same path as `readHeroRecord`, with the heroes intact and the weapons' inventory
// replaced.
void readInventory(std::string_view input) {
    restoreHired();
    engine::store().setString(weaponsKey, input);
    useSlot();
    restoreHired();
}

// Saving first makes sure that the record exists and matches the settings in memory.
std::vector<std::string> settingsRecords() {
    GE_Settings::SaveData();
    return {stored("ExtraSettings")};
}

// The save in the middle writes out whatever the loader accepted. Afterwards both copies are put
// back, the stored one by `setString` and the one in memory by the second load.
void readSettings(std::string_view input) {
    const std::string real = stored("ExtraSettings");
    engine::store().setString("ExtraSettings", input);
    GE_Settings::LoadData();
    GE_Settings::SaveData();
    engine::store().setString("ExtraSettings", real);
    GE_Settings::LoadData();
}

std::vector<std::string> cloudRecords() {
    std::string cloud;
    // Keeps what would have been sent, and reports success if it was not empty. The lambda refers
    // to the local `cloud`, so it has to be replaced before this function returns.
    KLD_Cloud::transport = [&](const std::string& encoded) { return !(cloud = encoded).empty(); };
    QVLocalStorage::SaveToCloud("stamp");
    KLD_Cloud::transport = [](const std::string&) { return true; };
    return {cloud};
}

void readCloud(std::string_view input) {
    KLD_Cloud::loadCloudDataForKeySucceededEvent(0, input);
    QVLocalStorage::LoadFromCloud({});
    // A cloud record may bring values for more than the slot in use, so every slot is loaded from
    // the result. The hired team then goes back into the store before slot 0 is loaded again.
    for (int slot = 0; slot < QVLocalStorage::slotCount; ++slot) Data::loadSlot(slot);
    restoreHired();
    Data::loadSlot(0);
}

std::vector<std::string> saveFiles() {
    const fs::path folder = scratch() / "sample";
    fs::remove_all(folder);
    {
        // The inner block ends the life of `file` before `fileBytes` opens what it wrote.
        engine::SaveFile file(folder);
        file.load();
        engine::Store::Changes changes;
        for (const auto& [key, value] : hired) changes[key] = value;
        file.write(changes);
    }
    return {fileBytes(folder / "progress.db")};
}

void readSaveFile(std::string_view input) {
    const fs::path folder = scratch() / "save";
    // The folder is emptied before and after each input, so that nothing `load` may leave beside
    // progress.db reaches the next one. It must exist again before `writeScratch` can put a file
    // there.
    fs::remove_all(folder);
    fs::create_directories(folder);
    writeScratch("save/progress.db", input);
    try {
        engine::SaveFile(folder).load();
    } catch (const std::exception&) {
        // Refusing a file it cannot take is the reader's right; crashing is not.
    }
    fs::remove_all(folder);
}

// The readers of content.

std::vector<std::string> missions() {
    // The first six ordinary missions in listing order; the endless ones have a loader and a
    // reader of their own.
    std::vector<std::string> found;
    for (const std::string& path : engine::resources::list("missions"))
        if (!path.ends_with("_endless") && found.size() < 6) found.push_back(*engine::resources::text(path));
    return found;
}

// All samples are read under the tutorial's path, whichever mission they came from.
void readMission(std::string_view input) {
    withText("missions/tutorial_normal", input, [] { GE_MissionLoader().loadMission("missions/tutorial_normal"); });
}

std::vector<std::string> endlessMissions() {
    std::vector<std::string> found;
    for (const std::string& path : engine::resources::list("missions"))
        if (path.ends_with("_endless")) found.push_back(*engine::resources::text(path));
    return found;
}

void readEndlessMission(std::string_view input) {
    const std::string path = "missions/surrounded_endless";
    withText(path, input, [&] { GE_MissionLoader().loadEndlessMission(path); });
}

// The lookup runs while the table made from the input is loaded. The second `load` has to stay
// outside `withText`, where the real text is back, or later readers would work with the damaged
// table.
void readTowerTable(std::string_view input) {
    const auto load = [] { runToEnd(GE_GameData::init()); };
    withText("data/gamedata", input, [&] {
        load();
        GE_GameData::getFloatValForTower("gatling", "cost");
    });
    load();
}

/// Under new names, since the game's own are taken.
std::vector<std::string> templateFiles() {
    std::vector<std::string> files = texts({"templates/towers/energy", "templates/effects/explosions",
                                            "templates/heroes/animators", "templates/interface/hud",
                                            "templates/enemies/steamcrust/bosses"});
    // The prefix goes in just after the opening quote, so `<template name="hud"` becomes
    // `<template name="sample_hud"`. The search resumes behind that quote and cannot match the
    // same element again.
    for (std::string& file : files)
        for (const std::string_view element : {"<template name=\"", "<animator name=\""})
            for (std::size_t at = 0; (at = file.find(element, at)) != std::string::npos; at += element.size())
                file.insert(at + element.size(), "sample_");
    return files;
}

// Building a prototype goes beyond parsing and uses the last definition. Nothing here takes
// definitions back, which is why the table in `all` limits this reader to 1000 inputs per game.
void readTemplates(std::string_view input) {
    if (const engine::Template* last = engine::templates::define(input)) last->prototype();
}

std::vector<std::string> atlases() {
    return texts({"spritesheets/ui_credits", "spritesheets/ui_hud"});
}

// The unload matches the load argument for argument, so the sheet made from one input does not
// stay for the next.
void readAtlas(std::string_view input) {
    withText("spritesheets/ui_credits", input, [] {
        QVAtlasLoader::loadSheet("spritesheets/", "ui_credits", false);
        QVAtlasLoader::getSpriteNamed("gBtnListBack");
        QVAtlasLoader::unloadSheet("spritesheets/", "ui_credits", false);
    });
}

std::vector<std::string> fonts() {
    return texts({"bitmapFonts/" + std::string(BRAXOAssets::font_heading)});
}

void readFont(std::string_view input) {
    const std::string font(BRAXOAssets::font_heading);
    withText("bitmapFonts/" + font, input, [&] {
        const QVBitmapFontLoader afresh;
        QVBitmapFontLoader::loadSheet("bitmapFonts/", font);
        // Walks the 95 printable ASCII characters and passes over those for which the font gives
        // no glyph.
        for (char32_t code = ' '; code <= '~'; ++code)
            if (const auto glyph = QVBitmapFontLoader::getSpriteForKeycode(code, font)) glyph->getUVs(0);
        QVBitmapFontLoader::GetLineHeight(font);
    });
    // Runs after `withText` has put the real text back, so the three fonts are loaded from the
    // game's own data again.
    const QVBitmapFontLoader asTheGameLoadsThem;
    for (const std::string_view each : {BRAXOAssets::font_heading, BRAXOAssets::font_subHeading, BRAXOAssets::font_body})
        QVBitmapFontLoader::loadSheet("bitmapFonts/", each);
}

std::vector<std::string> encyclopediaPages() {
    std::vector<std::string> found;
    for (const std::string& path : engine::resources::list("Encyclopedia") | std::views::take(8))
        found.push_back(*engine::resources::text(path));
    return found;
}

void readEncyclopediaPage(std::string_view input) {
    // The screen is opened for the first input only and stays open for the rest; after a restart
    // the new scene lacks it, and it is opened again. The 120 frames give it two seconds to
    // appear, and `at(0)` throws if it has not.
    if (engine::scene().findAll<Encyclopedia>().empty()) {
        UI_MenuSystem::instance->openUIScreen("encyclopedia");
        stepFrames(120, 1.f / 60.f);
    }
    Encyclopedia& book = *engine::scene().findAll<Encyclopedia>().at(0);
    withText("Encyclopedia/Encyclopedia", input, [&] {
        book.GetEncyclopediaItem(nullptr);
        // These frames run inside `withText`, so page work that is spread over frames still meets
        // the input.
        stepFrames(2, 0.1f);
    });
}

// The readers of what comes from outside.

std::vector<std::string> noticeReplies() {
    return {"<notice><uid>n1</uid><title>Hello</title><delay>1</delay><count>3</count><notification/>"
            "<returndata>x</returndata><alert/><yes>Go</yes><url>https://example.org/</url></notice>"};
}

void readNoticeReply(std::string_view input) {
    KLD_LocalNotifications::Initialise("");
    runToEnd(KLD_LocalNotifications::instance->readReply(std::string(input)));
    // Clears the two keys, so that one reply's uid and count cannot affect how the next is
    // handled.
    for (const char* key : {"Notifications_UID", "Notifications_Count"}) engine::store().remove(key);
}

/// The smallest, which the fuzzer gets through fastest.
std::vector<std::string> filesIn(std::string_view folder, std::string_view extension, std::size_t count) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(engine::resources::root() / folder))
        if (entry.path().extension() == extension) files.push_back(entry.path());
    // Path breaks ties in size, since directory iteration has no fixed order and the choice would
    // otherwise vary. With fewer files than `count`, all of them are given.
    std::ranges::sort(files, {}, [](const fs::path& file) { return std::pair(fs::file_size(file), file); });
    std::vector<std::string> found;
    for (const fs::path& file : files | std::views::take(count)) found.push_back(fileBytes(file));
    return found;
}

// JPEG samples are written under the .png name too.
void readImage(std::string_view input) {
    engine::Image::load(writeScratch("image.png", input));
}

// Refusing the input is a normal result. A model that loads is also sampled, each channel halfway
// through its clip (at 1.5 for a length of 3), so that its animation data is used and not just
// parsed.
void readModel(std::string_view input) {
    const std::optional<engine::Model> model = engine::Model::load(writeScratch("model.glb", input));
    if (!model) return;
    model->findMesh("");
    for (const engine::AnimationClip& clip : model->clips)
        for (const engine::AnimationChannel& channel : clip.channels) channel.sample(clip.length / 2.f);
}

}  // namespace

// Built once and never changed, so the pointers that `find` gives stay good until the process
// exits. The samples are functions because many of them need a running game and its hired team.
const std::vector<Reader>& all() {
    static const std::vector<Reader> readers{
        {"hero_record", heroRecords, readHeroRecord},
        {"inventory", inventories, readInventory},
        {"settings", settingsRecords, readSettings},
        {"cloud", cloudRecords, readCloud},
        {"save_file", saveFiles, readSaveFile},
        {"mission", missions, readMission},
        {"endless", endlessMissions, readEndlessMission},
        {"tower_table", [] { return texts({"data/gamedata"}); }, readTowerTable},
        {"templates", templateFiles, readTemplates, 1000},
        {"atlas", atlases, readAtlas},
        {"font", fonts, readFont},
        {"encyclopedia", encyclopediaPages, readEncyclopediaPage},
        {"notice_reply", noticeReplies, readNoticeReply},
        {"image",
         [] {
             std::vector<std::string> found = filesIn("", ".png", 4);
             std::ranges::move(filesIn("", ".jpg", 1), std::back_inserter(found));
             return found;
         },
         readImage},
        {"model", [] { return filesIn("models", ".glb", 4); }, readModel},
    };
    return readers;
}

// Needs the exact name, and gives null for an unknown one.
const Reader* find(std::string_view name) {
    const auto found = std::ranges::find(all(), name, &Reader::name);
    return found == all().end() ? nullptr : &*found;
}

Game::Game() {
    restart();
}

Game::~Game() {
    _host.reset();
    running = nullptr;
}

void Game::restart() {
    // The old engine is destroyed before the new one is made; assigning directly would have both
    // alive at once, though the store and scene are reached through global functions.
    _host.reset();
    _host = playtest::makeHeadlessEngine(playtest::headlessConfig());
    running = _host.get();
    startGame();
    playtest::Driver driver(*_host);
    playtest::waitForMainMenu(driver);
    // Comes last, since it works through the loaded game's data and the new engine's store, and it
    // refreshes `hired`.
    hireTeam();
}

}  // namespace readers
