/*
 * Defines templates from inline XML, instantiates them and checks the resulting objects, their
 * components and the errors logged for faulty text. The two components declared here are
 * registered so that the XML can name them. Animators are built the same way and then driven
 * through flags and elapsed time, while the animation channel is filled by hand and compared with
 * a fresh copy.
 */
#include "engine/resources/template.hpp"

#include <array>
#include <cmath>
#include <cstring>

#include "engine/animation/animator.hpp"
#include "engine/resources/fields.hpp"
#include "engine/resources/model.hpp"
#include "engine/scene/scene.hpp"
#include "support/engine_test.hpp"

namespace {

using namespace engine;

struct TestGadget : Component {
    static void describe(Fields<TestGadget>& fields) {
        fields.required("tip", &TestGadget::tip);
        fields.optional("power", &TestGadget::power);
    }
    Ref<SceneObject> tip;
    float power = 1.f;
};
// Adds nothing of its own, so it is filled through the inherited describe and takes the same
// attributes as its base.
struct TestGizmo final : TestGadget {};
ENGINE_COMPONENT(TestGadget);
ENGINE_COMPONENT(TestGizmo);

using TemplateTest = EngineTest;

TEST_F(TemplateTest, HeirsOverrideTheirBaseAndEachCopyPointsIntoItself) {
    // The power goes from 2 in "gadget" through "gizmo", which replaces the component's type
    // without naming a power, to 9 on the right-hand copy alone.
    const Template* rack = templates::define(R"(<templates>
        <template name="gadget"><TestGadget tip="@tip" power="2"/><object name="tip" position="0 5 0"/></template>
        <template name="gizmo" extends="gadget"><TestGizmo replaces="TestGadget"/><part name="tip" active="false"/></template>
        <template name="rack">
          <object name="left" template="gizmo"/>
          <object name="right" template="gizmo"><TestGizmo power="9"/></object>
        </template></templates>)");
    EXPECT_EQ(templates::find("gizmo")->get<TestGizmo>()->power, 2.f);
    EXPECT_EQ(scene().objectCount(), 0);

    SceneObject& copy = rack->instantiate();
    const TestGizmo& right = *copy.findChild("right")->get<TestGizmo>();
    EXPECT_EQ(right.power, 9.f);
    // "@tip" has to lead to the tip inside this copy, not to the left one's or the template's.
    // That tip joins two sources: the height of 5 from "gadget" and the inactive state from the
    // part in "gizmo".
    EXPECT_EQ(right.tip.get(), copy.findChild("right/tip"));
    EXPECT_FALSE(right.tip->activeSelf());
    EXPECT_EQ(right.tip->position().y, 5.f);
}

TEST_F(TemplateTest, EveryMistakeIsReportedWithItsLine) {
    // The text starts right behind the opening bracket, so its first line counts as 1, and a line
    // added to it shifts the numbers expected below. Despite its mistakes the template has to be
    // usable enough to instantiate.
    templates::define(R"(<template name="faulty" extends="faulty">
        <TestGadget tip="@nothing" powr="1"/>
        <object name="a" layer="nope"><TestGadget power="much"/></object>
        <part name="b"/>
        <Widget/></template>)")
        ->instantiate();
    for (const char* error : {":1: \"faulty\" contains itself", ":2: tip=", ":2: powr=", ":3: object layer",
                              ":3: power=", ":3: TestGadget in \"faulty\" needs tip", ":4: \"faulty\" has no part",
                              ":5: unknown component"})
        expectError(error);
}

// A copied object's world position is read without its matrix only where that gives the matrix's bits.
TEST_F(TemplateTest, ACopiedNegativeZeroReachesTheWorldAsTheMatrixHasIt) {
    SceneObject& root = templates::define(R"(<template name="holder"><object name="tip" position="-0 1 2"/></template>)")
                            ->instantiate();
    root.worldMatrix();
    // Has to be read before the tip's own matrix is asked for, or the route without the matrix
    // would not be tried.
    const Vec3 early = root.findChild("tip")->position();
    const Vec3 exact(root.findChild("tip")->worldMatrix()[3]);
    // Compares the signs because -0 == 0 holds and would hide the difference.
    EXPECT_EQ(std::signbit(early.x), std::signbit(exact.x));
}

TEST_F(TemplateTest, AnAnimatorStaysInTheSourceStateWhileItFades) {
    // Without a model every clip counts as one second long.
    expectError("finds no clip");
    Animator& animator = *templates::define(R"(<templates>
        <animator name="thrower"><state name="idle"/><state name="throw" loop="false"/>
          <transition from="idle" to="throw" when="angry !tired" fade="0.5"/>
          <transition from="throw" to="idle" exitTime="1" fade="0"/></animator>
        <template name="puppet"><Animator graph="thrower"/></template></templates>)")
                              ->instantiate()
                              .get<Animator>();
    animator.setFlag("angry", true);
    wait(0.25f);
    EXPECT_EQ(animator.currentState(), stateHash("base.idle"));
    EXPECT_NEAR(animator.transitionProgress(), 0.5f, 0.01f);
    // The fade is half done, 0.25 s of 0.5 s, and a condition that stops being true does not call
    // it off.
    animator.setFlag("tired", true);
    wait(0.5f);
    EXPECT_EQ(animator.currentState(), stateHash("base.throw"));
    // The target's clock starts with the fade, not after it: 0.25 + 0.5 = 0.75. Another 0.5 s
    // passes the exit time of 1, and the set "tired" then holds the animator in idle.
    EXPECT_NEAR(animator.stateTime(), 0.75f, 0.01f);
    wait(0.5f);
    EXPECT_EQ(animator.currentState(), stateHash("base.idle"));
}

// A flag's handle is shared by animators of other graphs, in which the same name holds another bit or none.
TEST_F(TemplateTest, AFlagHandleFindsItsBitInEachGraphItMeets) {
    expectError("finds no clip");
    templates::define(R"(<templates>
        <animator name="wary"><state name="idle"/><state name="throw" loop="false"/>
          <transition from="idle" to="throw" when="angry !tired" fade="0"/></animator>
        <animator name="sleepy"><state name="idle"/><state name="nap" loop="false"/>
          <transition from="idle" to="nap" when="tired" fade="0"/></animator>
        <animator name="deaf"><state name="idle"/></animator>
        <template name="guard"><Animator graph="wary"/></template>
        <template name="sleeper"><Animator graph="sleepy"/></template>
        <template name="statue"><Animator graph="deaf"/></template></templates>)");
    Animator& guard = *templates::find("guard")->instantiate().get<Animator>();
    Animator& sleeper = *templates::find("sleeper")->instantiate().get<Animator>();
    Animator& statue = *templates::find("statue")->instantiate().get<Animator>();
    const AnimatorFlag tired("tired");
    guard.setFlag("angry", true);
    guard.setFlag(tired, true);
    sleeper.setFlag(tired, true);
    statue.setFlag(tired, true);
    // Repeated after the handle has met a graph with the flag elsewhere and one without it, so a
    // position remembered from either would show here.
    guard.setFlag(tired, true);
    wait(0.1f);
    EXPECT_EQ(guard.currentState(), stateHash("base.idle"));
    // A bit taken from another graph could have landed on this flag instead of "tired".
    EXPECT_TRUE(guard.flag("angry"));
    EXPECT_EQ(sleeper.currentState(), stateHash("base.nap"));
    guard.setFlag(tired, false);
    wait(0.1f);
    EXPECT_EQ(guard.currentState(), stateHash("base.throw"));
}

// A channel keeps its last answer for animators that play in step; asked again, from any key, it must answer as anew,
// and its rotation as a unit quaternion as the joint would have made it.
TEST(AnimationChannel, ATimeAskedForAgainGivesTheFreshAnswerAndKey) {
    AnimationChannel channel;
    channel.property = AnimationChannel::Property::rotation;
    channel.times = {0.f, 1.f, 2.f};
    // The last two have a dot product of -0.96, so the time 1.5 interpolates between quaternions
    // of opposite sign.
    channel.values = {{-0.f, 0.f, 0.f, 1.f}, {0.f, 0.6f, 0.f, 0.8f}, {0.f, -0.8f, 0.f, -0.6f}};
    channel.findSteadiness();
    const auto fresh = [&](float time) {
        // Filled field by field, so that no remembered answer comes along. findSteadiness is not
        // called on it either, which means that call may not change a result.
        AnimationChannel copy;
        copy.property = channel.property;
        copy.times = channel.times;
        copy.values = channel.values;
        std::size_t key = 0;
        return std::pair{copy.sample(time, key), key};
    };
    const auto bits = [](glm::vec4 v) {
        std::array<std::uint32_t, 4> out{};
        std::memcpy(out.data(), &v, sizeof out);
        return out;
    };
    // The zeros of both signs are told apart, as they may interpolate to values of different signs.
    for (const float time : {0.25f, 1.5f, 0.25f, 0.25f, -0.f, 0.f, -0.f, 2.5f, 1.5f}) {
        // Starts at the last key, whereas the fresh copy starts at 0; sample has to find the right
        // key from both and write it back. unitRotation below is given that updated key, so it
        // follows sample.
        std::size_t key = 2;
        const glm::vec4 value = channel.sample(time, key);
        const auto [expected, expectedKey] = fresh(time);
        EXPECT_EQ(bits(value), bits(expected)) << time;
        EXPECT_EQ(key, expectedKey) << time;
        // The quaternion's constructor takes w first, while the sampled vector holds it last.
        const Quat unit = glm::normalize(Quat(expected.w, expected.x, expected.y, expected.z));
        const Quat recalled = channel.unitRotation(time, key);
        EXPECT_EQ(bits({recalled.x, recalled.y, recalled.z, recalled.w}), bits({unit.x, unit.y, unit.z, unit.w})) << time;
    }
}

}  // namespace
