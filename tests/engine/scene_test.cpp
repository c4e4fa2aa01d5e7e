/*
 * Tests the scene graph by running frames and comparing what they leave behind: a journal of
 * component events, lists of submitters, poses, particle meshes and the values of routines. Starts
 * and updates happen inside a step, so tests set up objects first, step, and then look. One test
 * makes thousands of random changes and holds the scene's own list against a fresh walk of the
 * tree. Where exact results matter, floats are compared as bit patterns, since == takes 0 and -0
 * for equal.
 */
#include "engine/scene/scene.hpp"

#include <gmock/gmock.h>

#include <array>
#include <bit>
#include <cstring>
#include <random>
#include <set>

#include "engine/animation/tween.hpp"
#include "engine/core/clock.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_list.hpp"
#include "support/engine_test.hpp"
#include "support/vector_matchers.hpp"

namespace {

using namespace engine;
using testing::ElementsAre;

// Writes its life into a journal that the fixture owns and all probes of a test share, so the
// order of entries is the order of calls across objects.
struct Probe : Component {
    void start() override { note("start"); }
    void update() override {
        note("update");
        // Runs after the note, so the journal holds this update even when the action fails
        // partway.
        if (action) action();
    }
    void onDestroy() override { note("destroy"); }
    void note(const char* event) { journal->push_back(name() + ' ' + event); }

    std::vector<std::string>* journal = nullptr;
    std::function<void()> action;
};

// Differs from a plain probe in its place among the updates alone; its start keeps to creation
// order.
struct Controller final : Probe {
    bool updatesFirst() const override { return true; }
};

struct SceneTest : EngineTest {
    template <class T = Probe>
    T& probe(std::string name, SceneObject* parent = nullptr) {
        T& made = SceneObject::create(std::move(name), parent).add<T>();
        // The pointer is set after add() has returned, which works because start(), the first to
        // write through it, waits for a step.
        made.journal = &journal;
        return made;
    }

    std::vector<std::string> journal;
};

TEST_F(SceneTest, StartsComeFirstThenTheControllerThenCreationOrder) {
    probe("b");
    probe<Controller>("controller");
    probe("a");
    step();
    EXPECT_THAT(journal,
                ElementsAre("b start", "controller start", "a start", "controller update", "b update", "a update"));
}

TEST_F(SceneTest, ADestroyedObjectIsWholeUntilTheFrameEnds) {
    Probe& killer = probe("killer");
    // Held by Ref and not by plain reference, because the test asks after the objects are gone
    // whether the handles have turned empty.
    const Ref<Probe> victim = &probe("victim");
    const Ref<Probe> child = &probe("child", &victim->object());
    step();
    journal.clear();
    killer.action = [&] {
        // Destroying twice must count once: the journal below has a single "victim destroy". Both
        // objects still get their update in this frame, and the parent's onDestroy comes before
        // the child's.
        victim->object().destroy();
        victim->object().destroy();
    };
    step();
    EXPECT_THAT(journal,
                ElementsAre("killer update", "victim update", "child update", "victim destroy", "child destroy"));
    // The old handles must stay empty rather than find the newcomer, even if it stands where a
    // destroyed object stood. The count of two is the killer and this one.
    probe("takes a freed slot");
    EXPECT_FALSE(victim);
    EXPECT_FALSE(child);
    EXPECT_EQ(scene().objectCount(), 2);
}

TEST_F(SceneTest, AnEmptyRefEndsOneCallAndNotTheFrame) {
    // Using the empty Ref ends this update with an error that names the object, and "next",
    // created later, must still get its turn in the same frame.
    probe("careless").action = [] { Ref<SceneObject>()->destroy(); };
    probe("next");
    step();
    expectError("\"careless\"");
    EXPECT_EQ(journal.back(), "next update");
}

TEST_F(SceneTest, AnInactiveAncestorStopsUpdatesAndSearches) {
    SceneObject& parent = SceneObject::create("parent");
    SceneObject& middle = SceneObject::create("middle", &parent);
    Probe& leaf = probe("leaf", &middle);
    // The leaf itself stays active; its switched-off ancestor is what holds it back. It does not
    // even start until it hangs below the active parent, while the search by path finds it
    // regardless.
    middle.setActive(false);
    step();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(parent.findInChildren<Probe>(), nullptr);
    EXPECT_EQ(parent.findInChildren<Probe>(Search::includeInactive), &leaf);
    EXPECT_EQ(parent.findChild("middle/leaf"), &leaf.object());
    leaf.object().setParent(&parent);
    step();
    EXPECT_THAT(journal, ElementsAre("leaf start", "leaf update"));
}

// Overrides submit() and draws nothing: a place in the list of submitters is all the tests need of
// it. Quiet leaves submit() alone and is mixed in as a component that neither list may show.
struct Drawer final : Component {
    void submit(RenderList& /*list*/) override {}
};
struct Quiet final : Component {};

/// What the renderer used to find by walking the tree: every live drawer below active objects, parents first, each
/// object's components in their order.
std::vector<const Component*> drawersByWalk() {
    std::vector<const Component*> found;
    for (SceneObject* root : scene().roots())
        if (root->activeSelf())
            root->forEachInTree(
                [&](const SceneObject& object) {
                    // Activity of objects is settled by the walk, so what is left to ask here is
                    // whether the component itself is live.
                    for (const auto& component : object.components())
                        if (component->isLive() && dynamic_cast<const Drawer*>(component.get()))
                            found.push_back(component.get());
                },
                Search::activeOnly);
    return found;
}

std::vector<const Component*> listedDrawers() {
    std::vector<const Component*> listed;
    // Other kinds of submitter are left out, as in the walk, so that the two lists can be compared
    // address by address and in order.
    scene().forEachSubmitter([&](const Component& component) {
        if (dynamic_cast<const Drawer*>(&component)) listed.push_back(&component);
    });
    return listed;
}

TEST_F(SceneTest, TheListOfSubmittersKeepsHierarchyOrderThroughEveryChange) {
    // A fixed seed with a plain remainder gives the same run of changes everywhere; the standard
    // fixes the generator's numbers but not those of its distributions.
    std::mt19937 random(25);
    const auto below = [&](std::size_t count) { return static_cast<std::size_t>(random() % count); };
    std::vector<Ref<SceneObject>> objects;
    std::vector<Ref<Component>> components;
    const auto anyObject = [&]() -> SceneObject* {
        // Handles of objects destroyed since the last call go first, so that the index below picks
        // a living one. A null result, one time in eight or when nothing is left, stands for no
        // parent and makes roots.
        std::erase_if(objects, [](const Ref<SceneObject>& object) { return !object; });
        return objects.empty() || below(8) == 0 ? nullptr : objects[below(objects.size())].get();
    };
    for (int change = 0; change < 4000; ++change) {
        SceneObject* object = anyObject();
        // Of twenty: five new objects, four new components, three switches of activity, three of components, two
        // moves, one destruction of each kind, and the end of a frame.
        const std::size_t roll = below(20);
        const auto someComponent = [&]() -> Component* {
            std::erase_if(components, [](const Ref<Component>& component) { return !component; });
            return components.empty() ? nullptr : components[below(components.size())].get();
        };
        if (roll < 5) {
            objects.emplace_back(&SceneObject::create("o", object));
        } else if (roll < 9) {
            if (object)
                components.emplace_back(below(3) ? static_cast<Component*>(&object->add<Drawer>())
                                                 : static_cast<Component*>(&object->add<Quiet>()));
        } else if (roll < 12) {
            if (object) object->setActive(below(3) != 0);
        } else if (roll < 15) {
            if (Component* component = someComponent()) component->setEnabled(below(3) != 0);
        } else if (roll < 17) {
            SceneObject* parent = anyObject();
            // An object must not be hung below itself or its own descendants, which would close a
            // loop. Both ways of moving are tried, as each has to put the whole subtree in its new
            // place in the list.
            if (object && !(parent && (parent == object || parent->isDescendantOf(*object))))
                below(2) ? object->setParent(parent) : object->setParentKeepingLocal(parent);
        } else if (roll == 17) {
            // This marks the object; it is freed when a later roll reaches destroyDoomed(). In
            // between, both lists have to agree about what is doomed but still there.
            if (object) object->destroy();
        } else if (roll == 18) {
            if (Component* component = someComponent()) component->destroyComponent();
        } else {
            scene().destroyDoomed();
        }
        // Compared after each single change, so that a failure names the change that broke the
        // order.
        ASSERT_EQ(listedDrawers(), drawersByWalk()) << "after change " << change;
    }
    // Guards against a run that agrees merely because both lists were nearly empty.
    EXPECT_GT(drawersByWalk().size(), 20u);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    SceneObject& parent = SceneObject::create("parent");
    parent.setPosition({10.f, 20.f, 30.f});
    parent.setEulerAngles({20.f, 70.f, 5.f});
    // The scale is even on all axes: an uneven one on a turned parent would shear the child, which
    // position, rotation and scale cannot express. Here the child's local scale becomes {0.25,
    // -0.5, 0.75}.
    parent.setLocalScale(4.f);
    SceneObject& child = SceneObject::create("child");
    child.setPosition({1.f, 2.f, 3.f});
    child.setEulerAngles({30.f, 200.f, 45.f});
    child.setLocalScale({1.f, -2.f, 3.f});
    child.setParent(&parent);
    EXPECT_THAT(child.position(), IsNear({1.f, 2.f, 3.f}));
    EXPECT_THAT(child.eulerAngles(), IsNear({30.f, 200.f, 45.f}));
    EXPECT_THAT(child.worldScale(), IsNear({1.f, -2.f, 3.f}));
    // Shows that the child really hangs on the parent: one step up for the parent is one step up
    // for the child, from y = 2 to 3, despite the parent's turn and scale.
    parent.move(axis::up);
    EXPECT_THAT(child.position(), IsNear({1.f, 3.f, 3.f}));
}

/// Comes back as soon as it is switched off.
struct Stubborn final : Component {
    void submit(RenderList& /*list*/) override {}
    void onDisable() override { setEnabled(true); }
};

TEST_F(SceneTest, AComponentThatAHookBringsBackAsItIsDestroyedLeavesTheListOfSubmitters) {
    SceneObject& holder = SceneObject::create("holder");
    const Drawer& kept = holder.add<Drawer>();
    // The hook switches the component on again in the middle of its own destruction, which could
    // put it back into the list just before it is freed.
    holder.add<Stubborn>().destroyComponent();
    scene().destroyDoomed();
    // Only the addresses: anything else listed is already gone.
    std::vector<const Component*> listed;
    scene().forEachSubmitter([&](const Component& component) { listed.push_back(&component); });
    EXPECT_THAT(listed, ElementsAre(&kept));
}

TEST_F(SceneTest, AParentOfNoSizeGivesNoNaN) {
    SceneObject& parent = SceneObject::create("flat");
    parent.setLocalScale({2.f, 2.f, 0.f});
    SceneObject& child = SceneObject::create("child");
    child.setPosition({4.f, 4.f, 4.f});
    // On x and y the parent's scale divides out: 4 / 2 = 2 and 1 / 2 = 0.5. On z, where it is
    // zero, the position becomes 0 and the scale stays 1 instead of a division by zero.
    child.setParent(&parent);
    EXPECT_THAT(child.localPosition(), IsNear({2.f, 2.f, 0.f}));
    EXPECT_THAT(child.localScale(), IsNear({0.5f, 0.5f, 1.f}));
}

/// Each coordinate's bits, but any NaN as one: the sign a sum gives a NaN differs between processors.
std::array<std::uint32_t, 3> bitsOf(Vec3 v) {
    // Compared as words, 0 and -0 differ and a NaN equals itself; with == on floats both would be
    // the other way round.
    const auto bits = [](float f) { return std::isnan(f) ? 0x7fc00000u : std::bit_cast<std::uint32_t>(f); };
    return {bits(v.x), bits(v.y), bits(v.z)};
}

// Replays depend on it: the short way through holders at the origin must give what the whole sum gives, zeros'
// signs, infinities and NaNs included, whether the holders' matrices are up to date or not.
TEST_F(SceneTest, PlainHoldersHandPointsOnToTheBit) {
    SceneObject& outer = SceneObject::create("outer");
    SceneObject& inner = SceneObject::create("inner", &outer);
    SceneObject& child = SceneObject::create("child", &inner);
    // The whole sum for one holder, written out: take off its position, turn back by its rotation,
    // divide by its scale. It is applied twice below because the child hangs under two such
    // holders.
    const auto throughHolder = [](Vec3 point) {
        return glm::conjugate(Quat(1.f, 0.f, 0.f, 0.f)) * (point - Vec3(0.f)) / Vec3(1.f);
    };
    for (const bool holdersKnown : {false, true}) {
        if (holdersKnown) inner.worldMatrix();
        for (const Vec3 point : {Vec3(1.5f, -2.25f, 3.f), Vec3(-0.f, 1.f, 2.f), Vec3(0.f, -0.f, -0.f),
                                 Vec3(infinity, 1.f, -0.f), Vec3(std::nanf(""), -0.f, 4.f)}) {
            child.setPosition(point);
            EXPECT_EQ(bitsOf(child.localPosition()), bitsOf(throughHolder(throughHolder(point))));
            // And back out: the world position read before the matrix is worked out is the matrix's.
            child.setLocalPosition(point);
            const Vec3 early = child.position();
            // Column 3 of a glm matrix is the translation. The position is read into a variable
            // beforehand because the order in which the macro's arguments are worked out is not
            // fixed.
            EXPECT_EQ(bitsOf(early), bitsOf(Vec3(child.worldMatrix()[3])));
        }
    }
}

// A zero that only changes its sign is still a change, which the world matrix must show: replays hold it to the bit.
TEST_F(SceneTest, AZeroOfTheOtherSignReachesTheWorldMatrix) {
    struct Case {
        const char* what;
        void (SceneObject::*set)(Vec3);
        int column;
    };
    // The column is where the x that was set shows up: position in the last one, scale on the
    // diagonal of the first, as the object is not turned.
    for (const auto& [what, set, column] : {Case{"position", &SceneObject::setLocalPosition, 3},
                                            Case{"scale", &SceneObject::setLocalScale, 0}}) {
        SceneObject& object = SceneObject::create(what);
        (object.*set)(Vec3(0.f));
        // The matrix is worked out with +0 first. A setter that compared with == would see no
        // change in -0 and leave this matrix standing.
        object.worldMatrix();
        (object.*set)(Vec3(-0.f, 0.f, 0.f));
        EXPECT_TRUE(std::signbit(object.worldMatrix()[column].x)) << what;
    }
}

// Drawing keeps what it drew of a placement by its address and version, so a version never comes back: neither for the
// object's next matrix nor for an object made where a destroyed one stood.
TEST_F(SceneTest, APoseVersionIsNeverThatOfAnotherWorldMatrix) {
    std::set<std::uint64_t> seen;
    const auto isNew = [&](const SceneObject& object) { return seen.insert(object.poseVersion()).second; };
    SceneObject& still = SceneObject::create("still");
    EXPECT_TRUE(isNew(still));
    // Nothing has changed, so the version must stay; without this, a version that grew at each
    // reading would pass the rest.
    EXPECT_FALSE(isNew(still));
    for (int i = 0; i < 10; ++i) {
        SceneObject& made = SceneObject::create("made", i % 2 == 0 ? nullptr : &still);
        EXPECT_TRUE(isNew(made)) << i;
        // Counting from 1 moves the object off the origin in the first round too, so that its pose
        // truly changes.
        made.setPosition(Vec3(static_cast<float>(i + 1), 0.f, 0.f));
        EXPECT_TRUE(isNew(made)) << i;
        // The step frees the object, so the next round may build a new one at the same address,
        // with a version that must still be fresh.
        made.destroy();
        step();
    }
}

// Particles of a burst live for different times; each goes when its own time is up, the first no sooner, the last no
// later.
TEST_F(SceneTest, EachParticleOfABurstGoesWhenItsOwnLifeIsOver) {
    ParticleSystem& sparks = SceneObject::create("sparks").add<ParticleSystem>();
    sparks.burst = 40;
    sparks.lifetime = 1.f;
    sparks.variation = 0.5f;
    // A quad has four vertices, so 160 of them mean 40 particles.
    const auto alive = [&] { return sparks.buildQuads(Quat(1.f, 0.f, 0.f, 0.f)).vertices().size() / 4; };
    std::vector<std::size_t> counts;
    for (int tenth = 0; tenth <= 11; ++tenth) {
        // Counted before stepping, so counts[n] is the number after n tenths of a second, six
        // frames each. None may be gone at 0.5 s, half the lifetime at a variation of 0.5, and
        // none left at 1.1 s.
        counts.push_back(alive());
        step(6, 1.f / 60.f);
    }
    EXPECT_EQ(counts[1], 40u);
    EXPECT_EQ(counts[5], 40u);
    EXPECT_GT(counts[5], counts[8]);
    EXPECT_GT(counts[8], counts[9]);
    EXPECT_GT(counts[9], 0u);
    EXPECT_EQ(counts[11], 0u);
}

// However their number rises and falls, and whatever region of the texture they show, the quads of a system each have
// that region's corners and indices of their own corners.
TEST_F(SceneTest, EveryParticleQuadHasItsTextureCornersAndItsOwnIndicesAsTheirNumberChanges) {
    ParticleSystem& sparks = SceneObject::create("sparks").add<ParticleSystem>();
    sparks.burst = 30;
    sparks.rate = 20.f;
    sparks.duration = 0.5f;
    sparks.lifetime = 0.6f;
    sparks.variation = 0.8f;
    std::vector<std::size_t> counts;
    // A failed ASSERT leaves this lambda and not the test, so the loop below goes on with the next
    // frame.
    const auto check = [&] {
        const Mesh& quads = sparks.buildQuads(Quat(1.f, 0.f, 0.f, 0.f));
        const std::size_t count = quads.vertices().size() / 4;
        ASSERT_EQ(quads.vertices().size(), count * 4);
        ASSERT_EQ(quads.uvs().size(), count * 4);
        ASSERT_EQ(quads.colors().size(), count * 4);
        ASSERT_EQ(quads.indices().size(), count * 6);
        const Rect region = sparks.textureRegion;
        // The order of the corners is that of a quad's vertices. The region {0.5, 0, 0.5, 0.25}
        // gives (0.5, 0.25), (1, 0.25), (0.5, 0) and (1, 0).
        const std::array corners{Vec2(region.x, region.y + region.height),
                                 Vec2(region.x + region.width, region.y + region.height), Vec2(region.x, region.y),
                                 Vec2(region.x + region.width, region.y)};
        for (std::size_t quad = 0; quad < count; ++quad) {
            for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(quads.uvs()[quad * 4 + i], corners[i]) << quad;
            // Two triangles share the edge between corners 1 and 2. For quad 2 the first vertex is
            // 8 and the indices are 8, 9, 10, 9, 11, 10.
            const auto first = static_cast<std::uint32_t>(quad * 4);
            EXPECT_THAT(std::span(quads.indices()).subspan(quad * 6, 6),
                        testing::ElementsAre(first, first + 1, first + 2, first + 1, first + 3, first + 2));
        }
        counts.push_back(count);
    };
    for (int frame = 0; frame < 60; ++frame) {
        // Changed while particles are alive, so quads that were already built must take the new
        // corners too.
        if (frame == 20) sparks.textureRegion = {0.5f, 0.f, 0.5f, 0.25f};
        check();
        step(1, 1.f / 60.f);
    }
    // Makes sure that the number did rise after the burst and fall again; otherwise the checks
    // would have seen no change of size.
    EXPECT_GT(std::ranges::max(counts), counts[1]);
    EXPECT_LT(counts.back(), std::ranges::max(counts));
}

// The box that the quads come with is the one around their corners, however they face, spin and slow.
TEST_F(SceneTest, ParticleQuadsComeWithTheBoxAroundTheirCorners) {
    using enum ParticleSystem::Facing;
    const struct {
        ParticleSystem::Facing facing;
        float spin, drag;
    } cases[]{{camera, 0.f, 0.f}, {camera, 90.f, 0.f}, {ground, 0.f, 2.f}, {velocity, 0.f, 3.5f}};
    std::vector<ParticleSystem*> systems;
    for (const auto& [facing, spin, drag] : cases) {
        ParticleSystem& sparks = SceneObject::create("sparks").add<ParticleSystem>();
        sparks.burst = 12;
        sparks.startSpeed = 200.f;
        sparks.gravity = 300.f;
        sparks.facing = facing;
        sparks.spin = spin;
        sparks.drag = drag;
        systems.push_back(&sparks);
    }
    const auto bits = [](const Bounds& box) {
        std::array<std::uint32_t, 6> words;
        std::memcpy(words.data(), &box, sizeof words);
        return words;
    };
    // A tilted view turns the quads that face the camera away from the axes, so their box depends
    // on all four corners.
    const Quat view = fromEuler(40.f, 30.f, 0.f);
    for (int frame = 0; frame < 30; ++frame) {
        step(1, 1.f / 60.f);
        for (std::size_t i = 0; i < systems.size(); ++i) {
            const Mesh& quads = systems[i]->buildQuads(view);
            // Without any corners the two boxes compared below would say nothing.
            ASSERT_FALSE(quads.vertices().empty());
            // A fresh mesh works out its bounds from the vertices alone, which gives the measure
            // for the box that the quads brought along.
            Mesh corners;
            corners.setVertices(quads.vertices());
            ASSERT_EQ(bits(quads.bounds()), bits(corners.bounds())) << "case " << i << " frame " << frame;
        }
    }
}

// Plain numbers become the routine's value, while the two kinds of seconds make it wait and leave
// the value as it was.
Routine countAcrossWaits() {
    co_yield 1;
    co_yield RealSeconds{0.5f};
    co_yield 2;
    co_yield GameSeconds{0.5f};
    co_yield 3;
}

TEST_F(SceneTest, RoutinesRunToTheirFirstYieldAndWaitOnTheRightClock) {
    clock::setTimeScale(0.f);
    const RoutineHandle routine = probe("owner").startRoutine(countAcrossWaits());
    EXPECT_EQ(routine.value(), 1);
    // Three real seconds of pause outlast the real wait and bring the value to 2, but game time
    // stands still, so the next wait cannot end.
    wait(3.f);
    EXPECT_EQ(routine.value(), 2);
    clock::setTimeScale(1.f);
    // Half a second of game time is due, and the tenth over it leaves room to reach 3 and finish.
    wait(0.6f);
    EXPECT_EQ(routine.value(), 3);
    EXPECT_FALSE(routine.running());
}

TEST_F(SceneTest, TweensRunInAPauseAndDelayedCallsDieWithTheirOwner) {
    Probe& owner = probe("owner");
    bool called = false;
    owner.callAfter(1.f, [&] { called = true; });
    clock::setTimeScale(0.f);
    tween::localPosition(owner, {100.f, 0.f, 0.f}, 1.f);
    wait(0.5f);
    // Halfway in time the tween is at 75 and not 50, as it slows towards its goal: 1 - (1 - 0.5)²
    // = 0.75.
    EXPECT_THAT(owner.object().position(), IsNear({75.f, 0.f, 0.f}));
    // Half a second has passed, so the call put off by one second is not yet due by either clock.
    // The two seconds after this would be ample for it if it outlived its owner.
    owner.object().destroy();
    clock::setTimeScale(1.f);
    wait(2.f);
    EXPECT_FALSE(called);
}

}  // namespace
