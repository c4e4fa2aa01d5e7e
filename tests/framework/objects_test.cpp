/*
 * Drives the framework's pool, dynamic mesh, clock and sound manager frame by frame through the
 * menu fixture, then checks the text and model-fitting tools by their results. The pause
 * multiplier on GE_Main is shared state: the tests set it directly, and it takes effect one frame
 * later, so the number of steps after a change matters.
 */
#include <gmock/gmock.h>

#include "data/settings.hpp"
#include "engine/resources/template.hpp"
#include "framework/dynamic_mesh.hpp"
#include "framework/object_pool.hpp"
#include "framework/sound_manager.hpp"
#include "framework/time.hpp"
#include "framework/tools.hpp"
#include "battle/game_controller.hpp"
#include "menu/menu_fixture.hpp"
#include "support/vector_matchers.hpp"

using Objects = MenuTest;

TEST_F(Objects, APoolHandsOutTheLongestWaitingAndTakesEachBackOnce) {
    QVObjectPool pool;
    for (int count = 0; count < 3; ++count) pool.addObjectToPool(screen->createCustomObject("member"));
    QVBaseObject* first = pool.getAvailableObject();
    QVBaseObject* second = pool.getAvailableObject();
    // With members A, B and C, A and B are out and C waits. Returning B, A and A again queues C,
    // B, A: three available, not four. C is then taken, and B, A and null follow.
    for (QVBaseObject* returned : {second, first, first}) returned->destruct();
    step();
    EXPECT_FALSE(first->object().activeSelf());
    EXPECT_EQ(pool.numAvailable(), 3);
    pool.getAvailableObject();
    for (QVBaseObject* next : {second, first, static_cast<QVBaseObject*>(nullptr)}) EXPECT_EQ(pool.getAvailableObject(), next);
}

TEST_F(Objects, TrianglesFadeUntilTheirLifeRunsOut) {
    QVBaseObject* holder = screen->createDynamicMesh("lines", nullptr);
    // The corner is set to the lifespan, so the front vertex tells later which triangle survived.
    for (const float lifespan : {0.5f, 10.f})
        holder->getDynamicMeshObj()->addTriangle({{Vec3(lifespan)}, {engine::colors::white}, lifespan, 0.5f});
    using Indices = std::vector<std::uint32_t>;
    // The vertex and colour lists keep their full length; the index list has three entries for each triangle the
    // frame began with, and 0 for those that expired.
    for (const Indices& drawn : {Indices{0, 1, 2, 3, 4, 5}, Indices{0, 1, 2, 0, 0, 0}, Indices{0, 1, 2}}) {
        step();
        EXPECT_EQ(meshOf(*holder).indices(), drawn);
    }
    EXPECT_EQ(meshOf(*holder).vertices().size(), 18000u);
    // The survivor moved to the front with its corners and its twice faded colours.
    EXPECT_EQ(meshOf(*holder).vertices().front(), Vec3(10.f));
    EXPECT_EQ(meshOf(*holder).colors().front().a, 0.25f);
    // A triangle added behind the survivor is indexed after it.
    holder->getDynamicMeshObj()->addTriangle({{Vec3(2.f)}, {engine::colors::white}, 10.f, 0.5f});
    step();
    EXPECT_EQ(meshOf(*holder).indices(), (Indices{0, 1, 2, 3, 4, 5}));
}

TEST_F(Objects, FrameTimesAreCappedAndTheInterfacesRunOnInAPause) {
    step(1, 0.5f);
    EXPECT_FLOAT_EQ(QVTime::deltaP, 5.9976f);
    EXPECT_FLOAT_EQ(QVTime::delta10, 0.59976f);
    EXPECT_EQ(QVTime::delta50, 1.f);
    GE_Main::instance->pauseTimeScaleMultiplyer = 0.f;
    // The first frame still runs at the old scale; the second is paused. Then even the delta named
    // unscaled is 0, and the interface's goes on.
    step(2);
    EXPECT_EQ(QVTime::deltaP, 0.f);
    EXPECT_EQ(QVTime::deltaTimeUnscaled, 0.f);
    EXPECT_FLOAT_EQ(QVTime::delta25UI, 0.5f);
}

class Sounds : public MenuTest {
protected:
    static QVSoundManager& sounds() { return *QVSoundManager::instance; }
    static QVSoundObj* click() { return sounds().getSoundObjByName("UI Sounds_1"); }
};

TEST_F(Sounds, ALoopPlaysWhileAnAttachedObjectLivesAndRestsDuringAPause) {
    const std::array users{screen->createCustomObject("a"), screen->createCustomObject("b")};
    for (QVBaseObject* user : users) sounds().startAttachedLoop(user, click(), 1.f);
    users[0]->destruct();
    // The sound ends within this time when played once, as the completion test shows, so playing
    // on means it loops, for the one user left.
    wait(5.f);
    EXPECT_TRUE(click()->aSource.isPlaying());

    for (const float pause : {0.f, 1.f}) {
        GE_Main::instance->pauseTimeScaleMultiplyer = pause;
        step(2);
        EXPECT_EQ(click()->aSource.isPlaying(), pause > 0.f);
    }
    sounds().startAttachedLoop(users[1], click(), 1.f);
    EXPECT_TRUE(click()->aSource.isPlaying());
    // The second user was not destructed by hand; opening the screen anew is what ends its loop.
    screen->openScreen();
    step(2);
    EXPECT_FALSE(click()->aSource.isPlaying());
}

TEST_F(Sounds, ACompletionIsReportedOnceAndTheEffectsSwitchSparesMusic) {
    std::vector<std::string> ended;
    sounds().attachSoundCompleteCallback(sounds().playSoundObj(click()), screen->createCustomObject("listener"), [&](const std::string& name) { ended.push_back(name); });
    step();
    EXPECT_THAT(ended, testing::IsEmpty());
    wait(5.f);
    EXPECT_THAT(ended, testing::ElementsAre("UI Sounds_1"));

    // Switched off after the play above, which would otherwise have returned null and left nothing
    // to attach the callback to.
    GE_Settings::SoundEffects = false;
    EXPECT_EQ(sounds().playSoundObj(click()), nullptr);
    sounds().setMusic("music_horror", true);
    EXPECT_TRUE(sounds().getSoundObjByName("music_horror")->aSource.isPlaying());
    EXPECT_FALSE(sounds().getSoundObjByName("music_menu")->aSource.isPlaying());
}

// A one-shot waits for the least time between one-shots of its sound, counted in game time, which a pause holds.
TEST_F(Sounds, OneShotsOfASoundAreSpacedByGameTime) {
    QVSoundObj& sound = *click();
    const auto playsOnce = [&] {
        // Moves the timer off the 0 that an earlier play left, or a refused call could pass for a
        // play. The amount is too small to matter against 0.02.
        sound.oneShotTimer += 1e-6f;  // a play sets it to 0
        sounds().playSoundObj(&sound, true);
        return sound.oneShotTimer == 0.f;
    };
    step();
    ASSERT_TRUE(playsOnce());
    step();  // a sixtieth of a second, short of the 0.02 between one-shots
    EXPECT_FALSE(playsOnce());
    // With the frame before, this makes 2/60, about 0.033 s, so the next play is due before the
    // pause begins.
    step();
    GE_Main::instance->pauseTimeScaleMultiplyer = 0.f;
    step();  // the pause holds from the next frame
    EXPECT_TRUE(playsOnce());
    step(10);
    EXPECT_FALSE(playsOnce());
    GE_Main::instance->pauseTimeScaleMultiplyer = 1.f;
    // The first of these frames is still paused, and the other two give about 0.033 s, past the
    // 0.02.
    step(3);
    EXPECT_TRUE(playsOnce());
    // Long after, as from the start, the next one plays at once, however many frames went by.
    step(200);
    EXPECT_TRUE(playsOnce());
    EXPECT_TRUE(sounds().getSoundObjByName("UI Sounds_2")->oneShotTimer >= 0.02f);
}

using Tools = EngineTest;

TEST_F(Tools, ChangeTheCaseOfWordsAndSentences) {
    // Capitals and digits get a space before them, as does the raised first letter, hence the
    // leading space; the space already there is not doubled.
    EXPECT_EQ(QVTools::ToSpaceSeparatedStringFromCamelCase("aHarken HQ2"), " A Harken H Q 2");
    // Raises the first letter of a word even behind a digit, and leaves capitals further in as
    // they are.
    EXPECT_EQ(QVTools::ToCapitalCase("big 3rd heavyGunner"), "Big 3Rd HeavyGunner");
    // A full stop starts a sentence only when a space follows, so 1.5 does not.
    EXPECT_EQ(QVTools::ToSentenceCase("adds 1.5 metres.  then DOVAVODU wins"), "Adds 1.5 metres.  Then DOVAVODU wins");
}

TEST_F(Tools, AModelIsFittedByItsDepthThenItsHeightAndAFlatOneIsLeftAlone) {
    struct Case {
        std::string mesh, size;
        bool grows;
        float scale;
    };
    // In a frame of 100 by 80, a depth of 20 gives 100 / 20 = 5. At that scale a height of 40
    // would become 200, so the height decides: 80 / 40 = 2. Without growing, the 5 is held at 1,
    // and the quad has no depth to divide by.
    for (const auto& [mesh, size, grows, scale] : {Case{"cube", "10 10 20", true, 5.f}, {"cube", "10 40 20", true, 2.f}, {"cube", "10 10 20", false, 1.f}, {"quad", "500 500 1", true, 1.f}}) {
        SceneObject& model = SceneObject::create("model");
        // Templates are defined by name, so a new case needs a pair of scale and mesh not used
        // before.
        const std::string name = std::to_string(scale) + mesh;
        engine::templates::define("<template name='" + name + "' mesh='" + mesh + "' scale='" + size + "'/>")->instantiate().setParent(&model);
        QVTools::Fit3DModelToFrame(model, 100.f, 80.f, grows);
        EXPECT_THAT(model.localScale(), IsNear(Vec3(scale))) << mesh << ' ' << size;
    }
}
