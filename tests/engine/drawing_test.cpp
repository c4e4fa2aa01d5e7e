#include "engine/platform/display.hpp"
#include "engine/render/gl/merged_batch.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/view.hpp"
#include "engine/resources/resources.hpp"
#include "engine/resources/template.hpp"
#include "playtest/headless.hpp"
#include "support/engine_test.hpp"
#include "support/vector_matchers.hpp"

#include <bit>
#include <random>

namespace {

using namespace engine;

struct DrawingTest : EngineTest {
    DrawingTest() {
        camera.orthographic = true;
        camera.object().setPosition({0.f, 0.f, -100.f});
    }

    static MeshRenderer& sprite(Color color, float z, const char* shader = "Effect/Blended",
                                SceneObject* parent = nullptr) {
        auto& renderer = SceneObject::create("sprite", parent).add<MeshRenderer>();
        renderer.setSharedMesh(resources::mesh("quad"));
        renderer.ownMesh().editColors().assign(4, color);
        renderer.setSharedMaterial(Material::create("", resources::shader(shader)));
        renderer.object().setPosition({0.f, 0.f, z});
        renderer.object().setLocalScale({-5.f, 5.f, 1.f});
        return renderer;
    }

    static Vec3 middleOf(const Image& image) {
        const std::uint8_t* pixel = &image.pixels.at((image.height / 2 * image.width + image.width / 2) * 4);
        return Vec3(pixel[0], pixel[1], pixel[2]) / 255.f;
    }
    Vec3 middleOfScreen() { return middleOf(drawing.renderer.screenshot({32, 24})); }
    Vec3 colourAt(Vec3 place) {
        const Image image = drawing.renderer.screenshot({64, 48});
        const Vec2 pixel =
            Vec2(camera.worldToScreenPoint(place)) * Vec2(64.f / display::width(), 48.f / display::height());
        const std::uint8_t* at =
            &image.pixels.at((static_cast<int>(pixel.y) * image.width + static_cast<int>(pixel.x)) * 4);
        return Vec3(at[0], at[1], at[2]) / 255.f;
    }

    /// A wide floor in sunlight, seen from high above by a camera of its own in place of the flat one, with `things`
    /// on it.
    SceneObject& sunlitFloorWith(std::string_view things) {
        camera.object().destroy();
        const std::string xml = R"(<template name="sunlit">
        <object name="eye" position="0 2000 -2000" rotation="45 0 0"><Camera fieldOfView="12" nearClip="500" farClip="6000"/></object>
        <object name="sun" rotation="45 90 0"><Light type="directional"/></object>
        <object name="floor" mesh="plane" material="mat_scenery" scale="4000"/>)" +
                                std::string(things) + "</template>";
        return templates::define(xml)->instantiate();
    }

    playtest::OffscreenDrawing drawing;
    Camera& camera = SceneObject::create("camera").add<Camera>();
};

TEST_F(DrawingTest, SpritesGoFarToNearThenChildOverParentAndMasksHideThem) {
    SceneObject& parent = sprite(colors::red, -1.f).object();
    sprite(colors::blue, 0.f);
    EXPECT_THAT(middleOfScreen(), IsNear({1.f, 0.f, 0.f}));
    sprite({0.f, 3.f, 0.f}, -1.f, "Effect/Blended", &parent);
    EXPECT_THAT(middleOfScreen(), IsNear({0.f, 1.f, 0.f}));
    sprite(colors::white, -2.f, "Interface/Mask");
    EXPECT_THAT(middleOfScreen(), IsNear(Vec3(0.f)));
}

// Small meshes are joined into one stream that is kept from frame to frame, so each change must reach it.
TEST_F(DrawingTest, AJoinedSpriteShowsWhereItNowIsInItsNewColoursAndNotOnceHidden) {
    camera.orthographicSize = 20.f;
    MeshRenderer& moved = sprite(colors::red, 0.f);
    MeshRenderer& recoloured = sprite(colors::green, 0.f);
    MeshRenderer& hidden = sprite(colors::blue, 0.f);
    const Vec3 left(-12.f, 0.f, 0.f), right(12.f, 0.f, 0.f), below(0.f, -10.f, 0.f);
    moved.object().setPosition(left);
    hidden.object().setPosition(right);
    EXPECT_THAT(colourAt(left), IsNear({1.f, 0.f, 0.f}));
    EXPECT_THAT(colourAt(Vec3(0.f)), IsNear({0.f, 1.f, 0.f}));
    EXPECT_THAT(colourAt(right), IsNear({0.f, 0.f, 1.f}));

    moved.object().setPosition(below);
    recoloured.ownMesh().editColors().assign(4, colors::white);
    hidden.object().setActive(false);
    EXPECT_THAT(colourAt(left), IsNear(Vec3(0.f)));
    EXPECT_THAT(colourAt(below), IsNear({1.f, 0.f, 0.f}));
    EXPECT_THAT(colourAt(Vec3(0.f)), IsNear(Vec3(1.f)));
    EXPECT_THAT(colourAt(right), IsNear(Vec3(0.f)));
}

// What a kept stream must notice besides moves and colours: another mesh of the same size, a mirror undone, an
// object gone and another in its place, and a stream grown far past its buffers and back.
TEST_F(DrawingTest, AJoinedStreamFollowsSwappedMeshesMirrorsReplacedObjectsAndGrowth) {
    camera.orthographicSize = 20.f;
    const Vec3 left(-12.f, 0.f, 0.f), right(12.f, 0.f, 0.f), below(0.f, -10.f, 0.f);
    MeshRenderer& swapped = sprite(colors::red, 0.f, "Effect/Opaque");
    MeshRenderer& flipped = sprite(colors::green, 0.f, "Unit/Lit---Unlit");
    MeshRenderer* replaced = &sprite(colors::blue, 0.f, "Effect/Opaque");
    flipped.object().setPosition(left);
    replaced->object().setPosition(right);
    EXPECT_THAT(colourAt(Vec3(0.f)), IsNear({1.f, 0.f, 0.f}));
    // Lit and culled from behind: shown at all only if the winding is turned back for the mirror.
    const Vec3 mirrored = colourAt(left);
    EXPECT_GT(mirrored.g, 0.05f);

    auto yellow = std::make_shared<Mesh>(swapped.ownMesh());
    yellow->editColors().assign(4, Color(1.f, 1.f, 0.f, 1.f));
    swapped.setSharedMesh(yellow);
    flipped.object().setLocalScale({5.f, 5.f, 1.f});
    replaced->object().destroy();
    step();
    replaced = &sprite(colors::white, 0.f, "Effect/Opaque");
    replaced->object().setPosition(below);
    EXPECT_THAT(colourAt(Vec3(0.f)), IsNear({1.f, 1.f, 0.f}));
    EXPECT_THAT(colourAt(left), IsNear(mirrored));
    EXPECT_THAT(colourAt(right), IsNear(Vec3(0.f)));
    EXPECT_THAT(colourAt(below), IsNear(Vec3(1.f)));

    std::vector<SceneObject*> crowd;
    for (int i = 0; i < 300; ++i) {
        crowd.push_back(&sprite(colors::red, 0.f, "Effect/Opaque").object());
        crowd.back()->setPosition({-18.f, 14.f, 0.f});
        crowd.back()->setLocalScale({-2.f, 2.f, 1.f});
    }
    EXPECT_THAT(colourAt(below), IsNear(Vec3(1.f)));
    EXPECT_THAT(colourAt({-18.f, 14.f, 0.f}), IsNear({1.f, 0.f, 0.f}));
    for (SceneObject* object : crowd) object->destroy();
    step();
    replaced->object().setPosition(right);
    EXPECT_THAT(colourAt({-18.f, 14.f, 0.f}), IsNear(Vec3(0.f)));
    EXPECT_THAT(colourAt(right), IsNear(Vec3(1.f)));
    EXPECT_THAT(colourAt(below), IsNear(Vec3(0.f)));
}

// Members that stay keep their part of a kept stream while others go from between them and come back, and the
// stream still draws them all once so many went that it is laid out again, across more batches than one block holds.
TEST_F(DrawingTest, AJoinedStreamDrawsWhatStaysAndWhatComesBetweenAndAfterMembersThatWent) {
    camera.orthographicSize = 20.f;
    const std::array colours{colors::red, colors::green, colors::blue, colors::white, Color(1.f, 1.f, 0.f, 1.f)};
    // One material for all, so that they are members of one stream.
    const MaterialPtr shared = Material::create("", resources::shader("Effect/Opaque"));
    std::vector<MeshRenderer*> row;
    const auto placeOf = [](std::size_t i) { return Vec3(-16.f + 8.f * static_cast<float>(i), 0.f, 0.f); };
    for (std::size_t i = 0; i < colours.size(); ++i) {
        row.push_back(&sprite(colours[i], 0.f, "Effect/Opaque"));
        row.back()->setSharedMaterial(shared);
        row.back()->object().setPosition(placeOf(i));
        row.back()->object().setLocalScale({-4.f, 4.f, 1.f});
    }
    const auto expectRow = [&](std::initializer_list<bool> shown) {
        std::size_t i = 0;
        for (const bool on : shown) {
            EXPECT_THAT(colourAt(placeOf(i)), IsNear(on ? Vec3(colours[i].r, colours[i].g, colours[i].b) : Vec3(0.f)))
                << "at " << i;
            ++i;
        }
    };
    expectRow({true, true, true, true, true});
    row[1]->object().setActive(false);
    expectRow({true, false, true, true, true});
    row[3]->object().setActive(false);
    expectRow({true, false, true, false, true});
    row[3]->object().setActive(true);
    const Vec3 below(0.f, -10.f, 0.f);
    row[2]->object().setPosition(below);
    expectRow({true, false, false, true, true});
    EXPECT_THAT(colourAt(below), IsNear({0.f, 0.f, 1.f}));
    row[1]->object().setActive(true);
    row[2]->object().setPosition(placeOf(2));
    expectRow({true, true, true, true, true});

    std::vector<SceneObject*> crowd;
    for (int i = 0; i < 1500; ++i) {
        MeshRenderer& member = sprite(colors::red, 0.f, "Effect/Opaque", &row[2]->object());
        member.setSharedMaterial(shared);
        crowd.push_back(&member.object());
        crowd.back()->setPosition({-18.f, 14.f, 0.f});
        crowd.back()->setLocalScale({-2.f, 2.f, 1.f});
    }
    EXPECT_THAT(colourAt({-18.f, 14.f, 0.f}), IsNear({1.f, 0.f, 0.f}));
    expectRow({true, true, true, true, true});
    for (SceneObject* object : crowd) object->destroy();
    step();
    row[0]->object().setActive(false);
    EXPECT_THAT(colourAt({-18.f, 14.f, 0.f}), IsNear(Vec3(0.f)));
    expectRow({false, true, true, true, true});
}

// Drawables of one mesh that come as others of it go are drawn where they are, in their own light, whether they take
// the room that those left or their own.
TEST_F(DrawingTest, AJoinedStreamDrawsCopiesOfAMeshThatComeAsOthersGoWhereTheyAre) {
    camera.orthographicSize = 20.f;
    const MaterialPtr shared = Material::create("", resources::shader("Effect/Opaque"));
    const std::array places{Vec3(-12.f, 0.f, 0.f), Vec3(0.f, 8.f, 0.f), Vec3(12.f, 0.f, 0.f), Vec3(0.f, -8.f, 0.f)};
    std::vector<SceneObject*> copies;
    MeshPtr mesh;
    for (const Vec3 place : places) {
        MeshRenderer& copy = sprite(colors::green, 0.f, "Effect/Opaque");
        if (!mesh) mesh = copy.sharedMesh();
        copy.setSharedMesh(mesh);
        copy.setSharedMaterial(shared);
        copy.object().setPosition(place);
        copy.object().setLocalScale({-3.f, 3.f, 1.f});
        copies.push_back(&copy.object());
    }
    const auto expectShown = [&](std::initializer_list<bool> shown) {
        std::size_t i = 0;
        for (const bool on : shown) {
            EXPECT_THAT(colourAt(places[i]), IsNear(on ? Vec3(0.f, 1.f, 0.f) : Vec3(0.f))) << "at " << i;
            ++i;
        }
    };
    copies[2]->setActive(false);
    copies[3]->setActive(false);
    expectShown({true, true, false, false});
    copies[0]->setActive(false);
    copies[2]->setActive(true);
    expectShown({false, true, true, false});
    copies[1]->setActive(false);
    copies[0]->setActive(true);
    copies[3]->setActive(true);
    expectShown({true, false, true, true});
    copies[1]->setActive(true);
    expectShown({true, true, true, true});
}

// Triangles are drawn up to the first that names a vertex the mesh does not have, and none from it on.
TEST_F(DrawingTest, AMeshIsDrawnUpToItsFirstTriangleThatNamesAMissingVertex) {
    camera.orthographicSize = 10.f;
    MeshRenderer& quad = sprite(colors::green, 0.f, "Effect/Opaque");
    const auto lit = [&] {
        const Image image = drawing.renderer.screenshot({64, 48});
        int count = 0;
        for (std::size_t i = 1; i < image.pixels.size(); i += 4) count += image.pixels[i] > 128 ? 1 : 0;
        return count;
    };
    const int whole = lit();
    ASSERT_GT(whole, 100);
    const struct {
        std::vector<std::uint32_t> indices;
        double share;
    } cases[] = {{{0, 1, 2, 1, 3, 2}, 1.0}, {{0, 1, 2, 1, 3, 9}, 0.5}, {{0, 1, 2, 1, 3, 4, 0, 1, 2}, 0.5},
                 {{0, 1, 4, 1, 3, 2}, 0.0}, {{0, 1, 2, 1, 3, 2, 0, 1}, 1.0}};
    for (const auto& [indices, share] : cases) {
        quad.ownMesh().setIndices(indices);
        EXPECT_NEAR(lit(), share * whole, 0.1 * whole) << indices.size() << " indices";
    }
}

// See-through members of one stream at one depth are drawn in their order, however they come and go: one that comes
// into the hole that another left is drawn between its neighbours, not after them.
TEST_F(DrawingTest, AJoinedStreamKeepsTheOrderOfMembersThatComeIntoTheHolesOfOthers) {
    const MaterialPtr shared = Material::create("", resources::shader("Effect/Blended"));
    const auto member = [&](Color color, SceneObject* parent = nullptr) -> SceneObject& {
        MeshRenderer& renderer = sprite(color, 0.f, "Effect/Blended", parent);
        renderer.setSharedMaterial(shared);
        return renderer.object();
    };
    const auto over = [](Vec3 below, Vec3 color) { return 0.5f * color + 0.5f * below; };
    const Vec3 red(1.f, 0.f, 0.f), green(0.f, 1.f, 0.f), blue(0.f, 0.f, 1.f), white(1.f);
    SceneObject& first = member({1.f, 0.f, 0.f, 0.5f});
    SceneObject& second = member({0.f, 1.f, 0.f, 0.5f});
    member({0.f, 0.f, 1.f, 0.5f});
    const Vec3 all = over(over(over(Vec3(0.f), red), green), blue);
    EXPECT_THAT(middleOfScreen(), IsNear(all, 0.03f));
    second.setActive(false);
    EXPECT_THAT(middleOfScreen(), IsNear(over(over(Vec3(0.f), red), blue), 0.03f));
    second.setActive(true);
    EXPECT_THAT(middleOfScreen(), IsNear(all, 0.03f));
    // A child of the first comes right after it.
    second.setActive(false);
    member({1.f, 1.f, 1.f, 0.5f}, &first);
    EXPECT_THAT(middleOfScreen(), IsNear(over(over(over(Vec3(0.f), red), white), blue), 0.03f));
}

// A mesh whose lists keep their length while their front changes, as loose triangles have it, shows its recoloured
// corners and those that moved, over however many changes between frames.
TEST_F(DrawingTest, AChangedFrontShowsItsNewColoursAndPlacesOverChangesBetweenFrames) {
    camera.orthographicSize = 20.f;
    MeshRenderer& bands = sprite(colors::red, 0.f, "Effect/Opaque");
    Mesh& mesh = bands.ownMesh();
    const std::vector<Vec3> quad = mesh.vertices();
    const std::vector<std::uint32_t> corners = mesh.indices();
    // Far more vertices than are drawn, so that the mesh is drawn by itself and the front alone is sent.
    constexpr std::size_t room = 2400;
    const Vec3 left(-12.f, 0.f, 0.f), right(12.f, 0.f, 0.f), below(0.f, -10.f, 0.f);
    const auto placeQuad = [&](std::size_t first, Vec3 at) {
        for (std::size_t i = 0; i < quad.size(); ++i)
            mesh.editFront().vertices[first + i] = quad[i] + at / bands.object().localScale();
    };
    mesh.editVertices().assign(room, Vec3(0.f));
    mesh.editColors().assign(room, colors::green);
    std::vector<std::uint32_t>& indices = mesh.editIndices();
    indices = corners;
    for (const std::uint32_t corner : corners) indices.push_back(corner + static_cast<std::uint32_t>(quad.size()));
    placeQuad(0, left);
    placeQuad(quad.size(), right);
    std::fill_n(mesh.editFront().colors.begin(), quad.size(), colors::red);
    mesh.changedFront(2 * quad.size());
    EXPECT_THAT(colourAt(left), IsNear({1.f, 0.f, 0.f}));
    EXPECT_THAT(colourAt(right), IsNear({0.f, 1.f, 0.f}));

    // First the second quad moves, then the first is recoloured where it stands: both must show.
    placeQuad(quad.size(), below);
    mesh.changedFront(2 * quad.size());
    std::fill_n(mesh.editFront().colors.begin(), quad.size(), colors::blue);
    mesh.changedFront(2 * quad.size());
    EXPECT_THAT(colourAt(left), IsNear({0.f, 0.f, 1.f}));
    EXPECT_THAT(colourAt(right), IsNear(Vec3(0.f)));
    EXPECT_THAT(colourAt(below), IsNear({0.f, 1.f, 0.f}));
}

// A mesh that changes after it was drawn is drawn as it now is, merged with others or by itself, however often it
// changes; a copy made before, which shared what was drawn of it, goes on showing what it copied.
TEST_F(DrawingTest, AMeshChangedAfterItWasDrawnShowsItsNewColoursAndItsCopyItsOld) {
    camera.orthographicSize = 20.f;
    const Vec3 left(-12.f, 0.f, 0.f), right(12.f, 0.f, 0.f), below(0.f, -10.f, 0.f);
    MeshRenderer& small = sprite(colors::red, 0.f, "Effect/Opaque");
    MeshRenderer& copy = sprite(colors::red, 0.f, "Effect/Opaque");
    MeshRenderer& large = sprite(colors::red, 0.f, "Effect/Opaque");
    small.object().setPosition(left);
    copy.object().setPosition(right);
    large.object().setPosition(below);
    // Far more vertices than it draws, and unmirrored, so that it is drawn by itself.
    large.object().setLocalScale({5.f, 5.f, 1.f});
    Mesh& largeMesh = large.ownMesh();
    const std::size_t corners = largeMesh.vertices().size();
    largeMesh.editVertices().resize(2400, Vec3(0.f));
    largeMesh.editColors().assign(2400, colors::red);
    EXPECT_THAT(colourAt(left), IsNear({1.f, 0.f, 0.f}));
    EXPECT_THAT(colourAt(below), IsNear({1.f, 0.f, 0.f}));

    copy.setSharedMesh(std::make_shared<Mesh>(small.ownMesh()));
    for (const Color color : {colors::blue, colors::green}) {
        std::fill_n(small.ownMesh().editColors().begin(), corners, color);
        std::fill_n(largeMesh.editColors().begin(), corners, color);
        const Vec3 seen(color.r, color.g, color.b);
        EXPECT_THAT(colourAt(left), IsNear(seen));
        EXPECT_THAT(colourAt(below), IsNear(seen));
        EXPECT_THAT(colourAt(right), IsNear({1.f, 0.f, 0.f}));
    }
}

TEST_F(DrawingTest, ARenderTextureKeepsWhatWasPaintedIntoIt) {
    camera.target = Texture::renderTarget(16, 16);
    camera.clear = Camera::Clear::nothing;
    camera.object().setActive(false);
    MeshRenderer& paint = sprite(colors::red, 0.f, "Effect/Additive");
    camera.render();
    paint.ownMesh().editColors().assign(4, colors::blue);
    camera.render();
    EXPECT_THAT(middleOf(camera.target->readPixels()), IsNear({1.f, 0.f, 1.f}));
}

// Painting into a texture again and again between two frames, as the ground does with the fallen pieces, shares the
// kept batches rather than piling up a set for each painting.
TEST_F(DrawingTest, PaintingsIntoATextureBetweenFramesShareTheirKeptBatches) {
    Camera& painter = SceneObject::create("painter").add<Camera>();
    painter.orthographic = true;
    painter.object().setPosition({0.f, 0.f, -100.f});
    painter.target = Texture::renderTarget(16, 16);
    sprite(colors::red, 0.f, "Effect/Additive");
    drawing.renderer.screenshot({32, 24});
    const std::size_t afterOneFrame = drawing.renderer.statistics().keptBatches;
    for (int i = 0; i < 40; ++i) painter.render();
    drawing.renderer.screenshot({32, 24});
    EXPECT_LE(drawing.renderer.statistics().keptBatches, afterOneFrame + 2);
    EXPECT_THAT(middleOf(painter.target->readPixels()), IsNear({1.f, 0.f, 0.f}));
}

TEST_F(DrawingTest, TheSunCastsATintedShadowWhereScreenRaysSay) {
    SceneObject& set =
        sunlitFloorWith(R"(<object name="block" mesh="cube" material="mat_unit" position="-200 200 0" scale="60"/>)");
    step();
    const Vec3 shaded = middleOfScreen();
    set.findChild("block")->setActive(false);
    EXPECT_LT(shaded.r, middleOfScreen().r - 0.3f);
    EXPECT_GT(shaded.b, shaded.r);

    const Camera& eye = *set.findInChildren<Camera>();
    const Vec3 place(100.f, 0.f, 150.f);
    const Ray ray = eye.screenPointToRay(Vec2(eye.worldToScreenPoint(place)));
    EXPECT_THAT(ray.pointAt(-ray.origin.y / ray.direction.y), IsNear(place, 0.1f));

    const Vec2 seen(eye.worldToScreenPoint(place));
    const Rect point = eye.worldToScreenRect(Bounds::around(place, Vec3(0.f)));
    EXPECT_NEAR(point.x, seen.x, 0.01f);
    EXPECT_NEAR(point.y, seen.y, 0.01f);
    EXPECT_NEAR(point.width + point.height, 0.f, 0.01f);
    const Rect box = eye.worldToScreenRect(Bounds::around(place, Vec3(40.f)));
    EXPECT_TRUE(box.contains(seen));
    for (const Vec3 corner : {place - 20.f, place + 20.f, place + Vec3(20.f, -20.f, 20.f)}) {
        const Vec2 at(eye.worldToScreenPoint(corner));
        EXPECT_TRUE(at.x >= box.x - 0.01f && at.x <= box.x + box.width + 0.01f && at.y >= box.y - 0.01f &&
                    at.y <= box.y + box.height + 0.01f);
    }
}

// Lights out of reach are passed over, which must leave the sum of the others exactly as it was, at the very edge of
// each light's reach and for a box that is not finite too; and a group of things that no light reaches is lit as
// nothing whole, as each of them is.
TEST_F(EngineTest, PointLightsOnAThingAddUpAsTheyDidWhenEachWasSummed) {
    templates::define(R"(<template name="set">
        <object name="eye" position="0 2000 -2000" rotation="45 0 0"><Camera fieldOfView="30" nearClip="500" farClip="6000"/></object>
        <object name="sun" rotation="45 90 0"><Light type="directional"/></object></template>)")
        ->instantiate();
    std::mt19937 random(3);
    const auto within = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    for (int i = 0; i < 12; ++i) {
        Light& light = SceneObject::create("lamp").add<Light>();
        light.object().setPosition({within(-200.f, 200.f), within(0.f, 60.f), within(-200.f, 200.f)});
        light.range = within(10.f, 120.f);
        light.intensity = within(0.5f, 3.f);
        light.color = {within(0.f, 1.f), within(0.f, 1.f), within(0.f, 1.f)};
    }
    RenderList list;
    list.gather();
    const PointLights lights(*list.cameras.front(), list);
    ASSERT_EQ(lights.brightestFirst().size(), 12u);
    const auto summed = [&](const Bounds& bounds) {
        Vec3 sum(0.f);
        const float widest = std::max(bounds.size().x, bounds.size().z);
        for (const Light* light : lights.brightestFirst()) {
            const Vec3 place = light->object().position(), color = Vec3(light->color.r, light->color.g,
                                                                            light->color.b) * light->intensity;
            const Vec3 offset = (place - glm::clamp(place, bounds.min, bounds.max)) / light->range;
            const float nearness = std::max(0.f, 1.f - dot(offset, offset));
            const float share = std::min(1.f, 2.f * light->range / std::max(widest, 1e-3f));
            sum += color * (nearness * nearness * share * share);
        }
        return 0.7f * sum / (1.f + sum);
    };
    const auto bits = [](Vec3 v) {
        return std::array{std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y),
                          std::bit_cast<std::uint32_t>(v.z)};
    };
    std::vector<Bounds> boxes{{Vec3(std::nanf("")), Vec3(std::nanf(""))}, {Vec3(-1e9f), Vec3(1e9f)}};
    for (const Light* light : lights.brightestFirst()) {
        // Touching the edge of its reach from each side, just within it and just beyond it.
        const Vec3 place = light->object().position();
        for (const float gap : {light->range, std::nextafter(light->range, 0.f), std::nextafter(light->range, 1e9f)})
            boxes.push_back({place + Vec3(gap, 0.f, 0.f), place + Vec3(gap + 5.f, 1.f, 1.f)});
    }
    for (int i = 0; i < 2000; ++i) {
        const Vec3 low(within(-300.f, 300.f), within(-20.f, 80.f), within(-300.f, 300.f));
        boxes.push_back({low, low + Vec3(within(0.f, 60.f), within(0.f, 60.f), within(0.f, 60.f))});
    }
    int lit = 0, passedOver = 0;
    for (const Bounds& box : boxes) {
        const Vec3 light = lights.on(box);
        ASSERT_EQ(bits(light), bits(summed(box))) << box.min.x << " " << box.min.y << " " << box.min.z;
        lit += light != Vec3(0.f);
        // A group around it that no light may reach holds nothing lit, to the bit.
        const Bounds group{box.min - Vec3(within(0.f, 30.f)), box.max + Vec3(within(0.f, 30.f))};
        if (lights.mayReach(group)) continue;
        ++passedOver;
        ASSERT_EQ(bits(light), bits(Vec3(0.f))) << box.min.x << " " << box.min.y << " " << box.min.z;
    }
    EXPECT_GT(lit, 100);
    EXPECT_LT(lit, 1900);
    EXPECT_GT(passedOver, 100);
    EXPECT_TRUE(lights.mayReach(boxes.front()));
}

// The shadow map draws its casters in any order: one that went leaves a hole that draws nothing, and one that came
// takes room in a hole or after the rest, so that each picture is that of the casters there are now.
TEST_F(DrawingTest, ShadowsFollowCastersThatGoComeIntoTheirHolesAndComeBack) {
    SceneObject& set = sunlitFloorWith(R"(
        <object name="a" mesh="cube" material="mat_unit" position="-300 60 -150" scale="60"/>
        <object name="b" mesh="cube" material="mat_unit" position="-100 60 0" scale="60"/>
        <object name="c" mesh="cube" material="mat_unit" position="100 60 150" scale="60"/>
        <object name="wall" mesh="quad" material="mat_unit" position="300 80 0" rotation="0 90 0" scale="120"/>)");
    SceneObject &b = *set.findChild("b"), &wall = *set.findChild("wall");
    const auto picture = [&] { return drawing.renderer.screenshot({128, 96}).pixels; };
    wall.setActive(false);
    b.setActive(false);
    step();
    const std::vector withoutB = picture();
    b.setActive(true);
    const std::vector withB = picture();
    EXPECT_NE(withB, withoutB);
    b.setActive(false);
    EXPECT_EQ(picture(), withoutB);
    // Fewer indices than the hole that the block left.
    wall.setActive(true);
    EXPECT_NE(picture(), withoutB);
    wall.setActive(false);
    b.setActive(true);
    EXPECT_EQ(picture(), withB);
    set.findChild("a")->setActive(false);
    EXPECT_NE(picture(), withB);
    set.findChild("a")->setActive(true);
    EXPECT_EQ(picture(), withB);
}

// A member that comes back to a stream whose every slot is taken takes the vertices and slot it left, in a stream
// drawn in order and in one drawn in any order alike, rather than having them all woken and sending its own again.
TEST_F(DrawingTest, AMemberThatComesBackToAFullStreamTakesTheRoomItLeft) {
    const std::array quad{PackedVertex{}, PackedVertex{}, PackedVertex{}, PackedVertex{}};
    const std::array<std::uint32_t, 6> corners{0, 1, 2, 1, 3, 2};
    const std::size_t full = placementsPerBlock();
    std::vector<Mat4> placements(full, Mat4(1.f));
    std::vector<MergedMember> members;
    for (std::size_t i = 0; i < full; ++i)
        members.push_back({&placements[i], quad, corners, 1000 + i, Vec3(0.f)});
    for (const MemberOrder order : {MemberOrder::kept, MemberOrder::any}) {
        MergedBatch stream;
        stream.update(members, order);
        const std::size_t held = stream.heldVertices();
        std::vector<MergedMember> without = members;
        without.erase(without.begin() + 3);
        stream.update(without, order);
        stream.update(members, order);
        EXPECT_EQ(stream.heldVertices(), held);
        EXPECT_EQ(stream.triangles(), 2 * full);
    }
}

/// Without a graphics card point lights shine on a model as a whole, whether it is merged with others or instanced.
class EconomyLightTest : public EngineTest, public testing::WithParamInterface<int> {
protected:
    playtest::OffscreenDrawing drawing{Renderer::Finish::economy};
};

TEST_P(EconomyLightTest, APointLightBrightensTheModelsWithinItsReachOnly) {
    SceneObject& set = templates::define(R"(<template name="set">
        <object name="eye" position="0 2000 -2000" rotation="45 0 0"><Camera fieldOfView="12" nearClip="500" farClip="6000"/></object>
        <object name="sun" rotation="45 90 0"><Light type="directional" intensity="0.3" castsShadows="false"/></object>
        <object name="floor" mesh="plane" material="mat_scenery" scale="4000"/>
        <object name="lamp" position="0 60 0"><Light type="point" color="1 0 0" intensity="2" range="80"/></object></template>)")
                           ->instantiate();
    // An odd number on each side, so that one cube stands in the middle under the lamp.
    const int side = GetParam();
    const auto cube =
        templates::define(R"(<template name="cube"><object mesh="cube" material="mat_unit" scale="20"/></template>)");
    const auto place = [side](int row, int column) {
        return Vec3(static_cast<float>(column - side / 2) * 50.f, 10.f, static_cast<float>(row - side / 2) * 50.f);
    };
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column) cube->instantiate().setPosition(place(row, column));
    const Camera& eye = *set.findInChildren<Camera>();
    // How much redder than green: the lamp is red.
    const auto redAt = [&](Vec3 place) {
        const Image image = drawing.renderer.screenshot({320, 240});
        const Vec2 pixel =
            Vec2(eye.worldToScreenPoint(place)) * Vec2(320.f / display::width(), 240.f / display::height());
        // Rows run from the bottom up, as screen points do.
        const std::size_t at = (static_cast<int>(pixel.y) * image.width + static_cast<int>(pixel.x)) * 4;
        return (image.pixels.at(at) - image.pixels.at(at + 1)) / 255.f;
    };
    const Vec3 middle = place(side / 2, side / 2) + Vec3(0.f, 10.f, 0.f), corner = place(0, 0) + Vec3(0.f, 10.f, 0.f);
    step();
    const float litMiddle = redAt(middle), litCorner = redAt(corner);
    set.findChild("lamp")->setActive(false);
    step();
    EXPECT_GT(litMiddle, redAt(middle) + 0.1f);
    if (side > 1) {
        EXPECT_NEAR(litCorner, redAt(corner), 0.02f);
    }
}

// One cube is merged with whatever shares its material; a hundred and twenty-one are instanced.
INSTANTIATE_TEST_SUITE_P(MergedAndInstanced, EconomyLightTest, testing::Values(1, 11));

}  // namespace
