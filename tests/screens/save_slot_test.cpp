/*
 * Works on three saved games that differ in hero and coins, and checks that deleting, wiping,
 * cheating and restoring touch the right slot. The cloud tests replace the transport with a string
 * held by the fixture and give the service's answers by hand, so they decide when an answer comes
 * and whether a save is accepted. The last tests cover malformed time stamps and the notices about
 * damaged progress. Reading a slot with savedIn also loads it, which some steps rely on.
 */
#include "screens/save_slots/save_slot.hpp"

#include <fstream>

#include "menu_screens.hpp"
#include "screens/dormant/dormant_screens.hpp"
#include "services/cloud.hpp"
#include "support/temporary_folder.hpp"

using playtest::showsText;
using SaveSlot = UI_Screen_SaveSlot;

class SaveSlotTest : public MenuScreenTest {
protected:
    // The third game is saved last, so its slot is the active one when a test begins.
    void SetUp() override {
        MenuScreenTest::SetUp();
        saveGame(0, "Ann", 111);
        saveGame(1, "Bob", 222);
        saveGame(2, "Cy", 333);
    }
};

TEST_F(SaveSlotTest, DeletingOneGameLeavesTheOthersAlsoAfterARestart) {
    play(R"(tap "START GAME"
            wait 1
            tap gBtnTrashcan number 1
            tap CANCEL
            tap gBtnTrashcan number 2
            tap DELETE
            until text EMPTY 2)");
    // The deletion has to be on disk, not just in memory, to outlast this.
    restart();
    boot();
    EXPECT_EQ(savedIn(0), "Ann, 111");
    EXPECT_EQ(savedIn(1), "0");
    EXPECT_EQ(savedIn(2), "Cy, 333");

    // The check above has left Cy's slot loaded. The new game in the emptied slot must not take
    // him over, so its team has one hero and not two.
    play("tap \"START GAME\"\n tap EMPTY\n until screen storyIntro 2\n tap 99 99\n tap SKIP\n tap CONTINUE");
    EXPECT_EQ(GE_GameData::getHeroTeam().size(), 1) << "nobody comes along from the slot that was loaded before";
    EXPECT_EQ(savedIn(2), "Cy, 333");
}

TEST_F(SaveSlotTest, GamesOfAnOutdatedVersionAreWiped) {
    // Opening the save slot screen compares this number with the game's own and clears the three
    // slots, each of which then reads "0".
    QVLocalStorage::setGlobalFloat("gameVersion", 0.5f);
    open<SaveSlot>("saveSlot");
    EXPECT_EQ(savedIn(0) + savedIn(1) + savedIn(2), "000");
}

TEST_F(SaveSlotTest, BackingOutOfTheDifficultyChoiceKeepsAGameWithHeroes) {
    open<SaveSlot>("saveSlot");
    open<UI_Screen_Difficulty>("difficulty");
    play("key back\n until screen saveSlot 2");
    EXPECT_EQ(savedIn(0), "Ann, 111");
}

TEST_F(SaveSlotTest, CheatsDoNotCarryAnotherGameIntoTheFirstSlot) {
    auto* cheats = UI_MenuSystem::instance->addUIScreen<UI_Screen_DevMenu>("cheats");
    for (const auto cheat : {&UI_Screen_DevMenu::lotsOfCash, &UI_Screen_DevMenu::lotsOfXP}) {
        // Loaded anew before each cheat, so that both start from the third game. Their effect
        // belongs in the first slot, where 111 coins and a million more make 1000111, while the
        // third keeps its 333.
        GE_GameData::loadSlot(2);
        (cheats->*cheat)(QVUIInteraction::release());
    }
    EXPECT_EQ(savedIn(0), "Ann, 1000111");
    EXPECT_EQ(savedIn(2), "Cy, 333");
}

class CloudPopupTest : public SaveSlotTest {
protected:
    void connect() {
        // Takes the place of the upload. It refers back to the fixture, so a test can refuse saves
        // through `accepts` or read what was stored in `cloud`.
        KLD_Cloud::transport = [this](const std::string& records) {
            if (accepts) cloud = records;
            return accepts;
        };
    }

    // Leaves the popup waiting: nothing comes back until the test answers or reports a failure.
    void ask(std::string_view button) {
        open<SaveSlot>("saveSlot").OnBtnCloudPress(QVUIInteraction::release());
        play(fmt::format("tap \"{}\"", button));
    }

    // Hands over a copy, because the transport may assign `cloud` while the answer is being
    // handled.
    void answer() { KLD_Cloud::loadCloudDataForKeySucceededEvent(0, std::string(cloud)); }

    std::string cloud;
    bool accepts = true;
};

TEST_F(CloudPopupTest, ASaveComesBackAndADamagedOneChangesNothing) {
    connect();
    ask("SAVE TO CLOUD");
    // Saving reads the cloud first, so this request needs an answer too before anything is
    // written.
    answer();
    play("until text \"SAVE SUCCESSFUL\" 2\n tap OK");

    // Overwrites Bob's slot, so that finding him there again can only be the work of the restore.
    saveGame(1, "Dot", 5);
    ask("RESTORE FROM CLOUD");
    answer();
    play("tap REPLACE");
    EXPECT_EQ(savedIn(1), "Bob, 222");

    expectError("no usable save");
    // A time stamp without any game behind it. The replacement is confirmed, yet the slot must
    // keep Bob.
    cloud = "cloudTimeStamp~2020.1.1 0:0:0~";
    ask("RESTORE FROM CLOUD");
    answer();
    play("tap REPLACE\n until text DAMAGED 2");
    EXPECT_EQ(savedIn(1), "Bob, 222");
}

TEST_F(CloudPopupTest, FailuresAreReportedAsSuch) {
    connect();
    ask("SAVE TO CLOUD");
    // Here reading fails, so the save must stop before it reaches the transport. In the second
    // half reading succeeds and the transport refuses, which has a message of its own.
    KLD_Cloud::loadSnapshotFailedEvent("offline");
    play("until text \"COULD NOT READ\" 2\n tap OK");
    EXPECT_EQ(cloud, "") << "what could not be read must not be overwritten";

    accepts = false;
    expectError("did not take the save");
    ask("SAVE TO CLOUD");
    answer();
    play("until text \"COULD NOT SAVE\" 2");
}

TEST_F(CloudPopupTest, ALastMomentAnswerCountsAndALateOneIsDropped) {
    connect();
    ask("RESTORE FROM CLOUD");
    // An answer after 9.5 s still counts. The next request gets none and must time out within 11
    // s; the answer that follows it may neither store anything nor change the message.
    wait(9.5f);
    answer();
    play("until text \"NO CLOUD SAVES\" 1\n tap OK\n tap \"SAVE TO CLOUD\"\n until text \"TIMED OUT\" 11");
    answer();
    wait(1.f);
    EXPECT_EQ(cloud, "");
    EXPECT_TRUE(showsText("TIMED OUT"));
}

TEST(CloudStamp, AMalformedOneIsTheStartOf2013) {
    const auto fallback = SaveSlot::GetDateTimeFromId("2013.1.1 0:0:0");
    for (const char* stamp : {"", "a b", "2020.13.1 0:0:0", "2020.1 5:5"})
        EXPECT_EQ(SaveSlot::GetDateTimeFromId(stamp), fallback) << stamp;
    // From midnight on the 1st to 5:00 on the 3rd is 2 days and 5 hours, and the text keeps only
    // the largest unit.
    EXPECT_EQ(SaveSlot::FormatTimeSpan(SaveSlot::GetDateTimeFromId("2013.1.3 5:0:0") - fallback), "2 days");
}

using SaveNotice = MenuScreenTest;

TEST_F(SaveNotice, TroubleWithTheSavedProgressIsToldOnTheTitleOneNoticeAtATime) {
    const TemporaryFolder saves;
    config.saveFolder = saves.path;
    restart();
    boot();
    saveGame(0, "Ann", 111);
    restart();
    // The damage is done between two restarts, so the next game to start finds 4096 bytes of x in
    // place of its progress. Ann can then come back only from the copy.
    std::ofstream(saves.path / "progress.db", std::ios::binary) << std::string(4096, 'x');
    restart();
    boot();
    // Reported while the first notice is still due, so the two have to queue: this one may appear
    // only after the first is closed with OK.
    engine::store().tell({.file = "elsewhere", .done = "Something else went wrong.", .meaning = "It means little."});

    play("until text \"SAVED PROGRESS\"");
    EXPECT_TRUE(showsText((saves.path / "progress.db").string()));
    EXPECT_TRUE(showsText("restored from the copy made at"));
    play("tap OK\nuntil text \"Something else went wrong.\"\ntap OK\nwait 1");
    EXPECT_FALSE(showsText("SAVED PROGRESS"));
    EXPECT_EQ(savedIn(0), "Ann, 111");
    expectError("is damaged");
}
