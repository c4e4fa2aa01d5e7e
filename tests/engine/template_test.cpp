#include "engine/resources/template.hpp"

#include "engine/animation/animator.hpp"
#include "engine/resources/fields.hpp"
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
struct TestGizmo final : TestGadget {};
ENGINE_COMPONENT(TestGadget);
ENGINE_COMPONENT(TestGizmo);

using TemplateTest = EngineTest;

TEST_F(TemplateTest, HeirsOverrideTheirBaseAndEachCopyPointsIntoItself) {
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
    EXPECT_EQ(right.tip.get(), copy.findChild("right/tip"));
    EXPECT_FALSE(right.tip->activeSelf());
    EXPECT_EQ(right.tip->position().y, 5.f);
}

TEST_F(TemplateTest, EveryMistakeIsReportedWithItsLine) {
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
    animator.setFlag("tired", true);
    wait(0.5f);
    EXPECT_EQ(animator.currentState(), stateHash("base.throw"));
    EXPECT_NEAR(animator.stateTime(), 0.75f, 0.01f);
    wait(0.5f);
    EXPECT_EQ(animator.currentState(), stateHash("base.idle"));
}

}  // namespace
