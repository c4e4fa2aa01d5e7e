/*
 * Checks ray casts and rigid body motion in small scenes made of scaled cubes. The fixture builds
 * a box on a given layer and casts a ray from the origin, while a component on the moving body
 * gathers the names of what it touches, so that hits and contacts are both compared by name.
 */
#include "engine/core/clock.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "support/engine_test.hpp"
#include "support/vector_matchers.hpp"

namespace {

using namespace engine;

struct ContactCounter final : Component {
    void onContact(SceneObject& other) override { touched.push_back(other.name()); }
    std::vector<std::string> touched;
};

struct PhysicsTest : EngineTest {
    static SceneObject& box(const char* name, Layer layer, Vec3 position, Vec3 size) {
        SceneObject& object = SceneObject::create(name);
        object.add<MeshRenderer>().setSharedMesh(resources::mesh("cube"));
        object.add<BoxCollider>();
        object.setLayer(layer);
        object.setPosition(position);
        object.setLocalScale(size);
        return object;
    }

    static std::string hit(float length = 100.f) {
        // The direction is three long, yet the length counts in world units: hit(49.f) must miss a
        // box 50 away, which 49 × 3 = 147 would reach.
        const auto found = raycast({Vec3(0.f), axis::forward * 3.f}, length, Layer::QVUI);
        return found ? found->object->name() : "nothing";
    }
};

TEST_F(PhysicsTest, ARayFindsTheNearestThenTheNewestAndSeesChangesAtOnce) {
    box("other layer", Layer::HUDOL, {0.f, 0.f, 5.f}, Vec3(2.f));
    SceneObject& older = box("older", Layer::QVUI, {0.f, 0.f, 50.f}, {10.f, 10.f, 0.f});
    SceneObject& newer = box("newer", Layer::QVUI, {0.f, 0.f, 50.f}, {-10.f, 10.f, 0.f});
    EXPECT_EQ(hit(), "newer");
    EXPECT_EQ(hit(49.f), "nothing");
    EXPECT_EQ(hit(0.f), "nothing");
    older.move(-axis::forward);
    EXPECT_EQ(hit(), "older");
    older.setActive(false);
    newer.setPosition({6.f, 0.f, 50.f});
    EXPECT_EQ(hit(), "nothing");
    // At x = 6 the box spans 1 to 11 and the ray at x = 0 passes it. Turned by 45 degrees, its
    // half diagonal of 5 × √2, about 7.07, reaches back over the ray.
    newer.setEulerAngles({0.f, 0.f, 45.f});
    EXPECT_EQ(hit(), "newer");
}

TEST_F(PhysicsTest, AThrownBodyFliesLandsAndRests) {
    // The top of the ground lies at -100 + 200 / 2 = 0, so the stone, ten high, rests with its
    // centre at y = 5.
    SceneObject& ground = box("ground", Layer::groundPlane, {0.f, -100.f, 0.f}, {8000.f, 200.f, 8000.f});
    SceneObject& stone = box("stone", Layer::shrap, Vec3(0.f), Vec3(10.f));
    const auto& contacts = stone.add<ContactCounter>().touched;
    stone.add<RigidBody>().addForce(Vec3(12.15f, 16.2f, 0.f) * 1000.f);
    stone.setPosition({0.f, 20.f, 0.f});

    wait(0.8f);
    // The numbers fit a start at 240 sideways and 320 upwards: 240 × 0.8 = 192, and 20 + 320 × 0.8
    // = 276, of which gravity has taken back 128.
    EXPECT_THAT(stone.position(), IsNear({192.f, 148.f, 0.f}, 8.f));
    clock::setTimeScale(0.f);
    const Vec3 paused = stone.position();
    wait(1.f);
    EXPECT_EQ(stone.position(), paused);
    EXPECT_TRUE(contacts.empty());

    clock::setTimeScale(1.f);
    wait(8.f);
    EXPECT_EQ(contacts.at(0), "ground");
    EXPECT_NEAR(stone.position().y, 5.f, 1.f);
    stone.setPosition({0.f, 100.f, 0.f});
    wait(4.f);
    EXPECT_THAT(stone.position(), IsNear({0.f, 5.f, 0.f}, 8.f));

    // At rest it touches nothing new; ground laid anew under it is met anew once it stirs.
    const std::size_t touches = contacts.size();
    wait(2.f);
    EXPECT_EQ(contacts.size(), touches);
    ground.move(axis::up * 0.1f);
    wait(0.5f);
    EXPECT_EQ(contacts.size(), touches);
    stone.get<RigidBody>()->addImpulse({1.f, 0.f, 0.f});
    wait(0.5f);
    ASSERT_GT(contacts.size(), touches);
    EXPECT_EQ(contacts.back(), "ground");
}

}  // namespace
