/*
 * Plays transitions on menu objects and checks that colours, scales and places pass through the
 * expected values and end at rest. Each test puts a tinted sprite or text on the fixture's screen,
 * attaches a transition, sets it off with Trigger, then reads the mesh and transform after
 * measured waits. The waits add up, so each moment checked depends on the ones before it.
 */
#include "menu/transition.hpp"

#include "menu/menu_fixture.hpp"
#include "support/vector_matchers.hpp"

using Transition = UI_Transition_Item;

class TransitionTest : public MenuTest {
protected:
    QVBaseObject& blueSprite(Vec3 place = {0.f, 0.f, -1.f}) {
        QVBaseObject& sprite = *screen->createSpriteNamed("gRectangularBtnA");
        sprite.object().setPosition(place);
        layout::tint(sprite, layout::blue);
        return sprite;
    }
    // The first vertex stands for the whole sprite, so the mesh must have at least one.
    static Color colorOf(const QVBaseObject& sprite) { return meshOf(sprite).colors().front(); }
};

TEST_F(TransitionTest, AButtonFlashesWhiteAndComesBackToRest) {
    QVBaseObject& button = blueSprite();
    Transition::TemplateButton(button.object(), true, 0.3f);
    Transition::Trigger(&button.object());
    wait(0.25f);
    EXPECT_EQ(colorOf(button), layout::blue);
    // Now 0.25 + 0.18 = 0.43 s after the trigger, at the height of the flash; the next wait ends
    // at 0.73 s, when it is over.
    wait(0.18f);
    EXPECT_EQ(colorOf(button), layout::white);
    EXPECT_NEAR(button.object().localScale().x, 1.05f, 0.01f);
    wait(0.3f);
    EXPECT_EQ(colorOf(button), layout::blue);
    EXPECT_EQ(button.object().localScale(), Vec3(1.f));
}

TEST_F(TransitionTest, ThingsComeFromTheTopAndBottomButMoveTowardTheSides) {
    // Both start 24 units off their place: x at -456 for -480, nearer the centre, but y at -374
    // for -350, farther from it.
    for (const auto& [place, start] :
         {std::pair<Vec3, Vec3>{{-480.f, 0.f, 0.f}, {-456.f, 0.f, 0.f}}, {{0.f, -350.f, 0.f}, {0.f, -374.f, 0.f}}}) {
        QVBaseObject& sprite = blueSprite(place);
        sprite.object().add<Transition>().SetFadeMove(0.1f);
        Transition::Trigger(&sprite.object());
        EXPECT_THAT(sprite.position(), IsNear(start));
        EXPECT_EQ(colorOf(sprite).a, 0.f);
        wait(0.7f);
        EXPECT_THAT(sprite.position(), IsNear(place));
        EXPECT_EQ(colorOf(sprite), layout::blue);
    }
}

TEST_F(TransitionTest, LettersSlideInFromLeftToRight) {
    const QVSpriteString& title = layout::addText(*screen, blueSprite(), "title", "ABCDEFGHIJ", layout::heading());
    Transition::TemplateTextSlide(title.object());
    Transition::Trigger(&title.object());
    wait(0.1f);
    // The letters hang under the title's first child, not under the title itself.
    const std::vector<SceneObject*>& letters = title.object().children().front()->children();
    EXPECT_GT(colorOf(*letters.front()->get<QVBaseObject>()).a, 0.f);
    EXPECT_EQ(colorOf(*letters.back()->get<QVBaseObject>()).a, 0.f);
}

TEST_F(TransitionTest, DestroyingOrSwitchingOffLeavesAnObjectAtRest) {
    // Destroying must restore the object both with no time played and part way through.
    for (const float playedFor : {0.f, 0.3f}) {
        QVBaseObject& sprite = blueSprite();
        Transition::TemplatePanelContent(Transition::eDir::up, {&sprite.object()});
        Transition::Trigger(&sprite.object());
        wait(playedFor);
        Transition::Destroy(&sprite.object());
        step();
        EXPECT_EQ(sprite.y(), 0.f);
        EXPECT_EQ(colorOf(sprite), layout::blue);
    }

    QVBaseObject& sprite = blueSprite();
    Transition::TemplatePanelPopup({&sprite.object()});
    Transition::triggerTransitions = false;
    Transition::Trigger(&sprite.object());
    EXPECT_EQ(sprite.object().localScale(), Vec3(1.f));
}
