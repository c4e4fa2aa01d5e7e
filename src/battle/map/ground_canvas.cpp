/*
 * Paints decals, shadows and debris into one texture per ground tile, so that they stay visible
 * after their objects are gone. addTile gives a tile its texture and the cameras that draw into
 * it. Those cameras do not clear their target, so each render adds to what is there. Decals and
 * shadows are painted in one go, while queued debris is painted tile by tile over time. The
 * textures can also be copied out and written back some frames later.
 */
#include "battle/map/ground_canvas.hpp"

#include <algorithm>
#include <limits>

#include "battle/game_controller.hpp"
#include "battle/level/scenery.hpp"
#include "battle/map/ground_renderable.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "framework/time.hpp"

using engine::Camera;
using engine::Layer;

namespace {

constexpr float secondsPerDebrisTile = 0.5f;
constexpr int framesBeforeRestore = 15;
constexpr int shadowPasses = 25;
/// How many marks of a kind a patch of ground takes, and how many units square it is.
struct MarkPatch {
    float size;
    int holds;
};
constexpr MarkPatch stainPatch{40.f, 2};
constexpr MarkPatch piecePatch{80.f, 3};

int textureSize() {
    return GE_Main::currentPerformanceSetting == GE_Main::performanceSetting::low ? 512 : 1024;
}

Camera& addPainter(std::string name, SceneObject& tile, const engine::TexturePtr& texture, Vec3 offset, float pitch) {
    SceneObject& object = SceneObject::create(std::move(name));
    // The object stays inactive, and its camera draws only when render is called on it directly.
    object.setActive(false);
    object.setPosition(tile.position() + offset);
    object.setEulerAngles({pitch, 0.f, 0.f});
    object.setParent(&tile);

    auto& camera = object.add<Camera>();
    camera.orthographic = true;
    // Clearing would wipe the marks painted earlier, as well as the shadow passes that build on
    // each other.
    camera.clear = Camera::Clear::nothing;
    camera.backgroundColor = engine::colors::cyan;
    camera.target = texture;
    return camera;
}

// It looks down as steeply as the player does, so that debris keeps its look when it becomes part of the ground.
// That is why a tile is longer than wide by the root of two.
Camera& addGroundCamera(SceneObject& tile, const engine::TexturePtr& texture) {
    // Equal offsets up and back, 1000 each, put the tile's centre on the axis of a camera pitched
    // at 45 degrees.
    Camera& camera = addPainter("rttCam", tile, texture, {0.f, 1000.f, -1000.f}, 45.f);
    camera.layers = Layer::groundDecals | Layer::shrap;
    camera.orthographicSize = 512.f;
    camera.fixedAspect = 1.f;
    camera.farClip = 3000.f;
    return camera;
}

// Looks straight down, so it sees the tile at its full length and needs a narrower frame: 0.709 is
// close to one over the root of two, and 721.92 times 0.709 is about 512, the size used by the
// ground camera.
Camera& addShadowCamera(SceneObject& tile, const engine::TexturePtr& texture) {
    Camera& camera = addPainter("shadowCam", tile, texture, {0.f, 2000.f, 0.f}, 90.f);
    camera.layers = Layer::solidColliders;
    camera.orthographicSize = 721.92f;
    camera.fixedAspect = 0.709f;
    camera.farClip = 10000.f;
    return camera;
}

void renderOnce(const std::vector<Ref<Camera>>& cameras) {
    for (const auto& camera : cameras) camera->render();
}

void destroyAll(std::vector<Ref<Camera>>& cameras) {
    for (const auto& camera : cameras) {
        if (camera) camera->object().destroy();
    }
    cameras.clear();
}

// The list is emptied before the first object is destructed, so that a destruct that reaches back
// into the canvas does not change the list being walked.
template <class Object>
void destructAll(std::vector<Ref<Object>>& objects) {
    for (const auto& object : std::exchange(objects, {})) {
        if (object) object->destruct();
    }
}

}  // namespace

void GroundCanvas::addTile(engine::MeshRenderer& tile, const std::string& textureName,
                           const engine::Shader* groundShader) {
    auto texture = engine::Texture::renderTarget(textureSize(), textureSize());
    texture->name = textureName;

    // A missing shader is logged, but the tile is still set up, which keeps cameras and textures
    // in step.
    if (!groundShader) engine::log::error("GE_GameMap > ground instance - can't find shader: Unlit/Texture");
    // The tile's own material lends its grain and tuning.
    engine::Material& material = tile.ownMaterial();
    material.name = "rtt" + textureName;
    material.shader = groundShader;
    material.mainTexture = texture;

    _rttCameras.emplace_back(&addGroundCamera(tile.object(), texture));
    // Shadow cameras exist only until the shadows have been painted; a tile added after that gets
    // none.
    if (_shadowCameras) _shadowCameras->emplace_back(&addShadowCamera(tile.object(), texture));
    _rttGroundTextures.push_back(std::move(texture));
}

void GroundCanvas::clear() {
    destroyAll(_rttCameras);
    if (_shadowCameras) destroyAll(*_shadowCameras);
    _shadowCameras.reset();
    _rttGroundTextures.clear();
    _unfocusTextures.clear();

    destructAll(_debrisBakeArray);
    destructAll(_groundBakeArray);
    _unpainted.clear();
    _marksPerPatch.clear();
    // The index must stay below the number of cameras, and the next level may have fewer tiles.
    _debrisBakeIndex = 0;
    for (const auto& decal : std::exchange(_prefabDecalArray, {})) {
        if (decal) decal->destroy();
    }
}

// Hands the object over: the next renderGroundDecals paints it and then destructs it.
void GroundCanvas::addBakeObject(QVBaseObject& object) {
    _groundBakeArray.emplace_back(&object);
}

// The decals must be active while the cameras render and are hidden once they are part of the
// texture. Both lists end up empty, so nothing is painted twice.
void GroundCanvas::renderGroundDecals() {
    if (_groundBakeArray.empty() && _prefabDecalArray.empty()) return;
    for (const auto& decal : _prefabDecalArray) decal->setActive(true);
    renderOnce(_rttCameras);
    destructAll(_groundBakeArray);
    for (const auto& decal : std::exchange(_prefabDecalArray, {})) decal->setActive(false);
}

void GroundCanvas::renderEnvironmentalShadows(const std::vector<GE_BaseScenery*>& scenery,
                                              const engine::MaterialPtr& shadow) {
    if (!_shadowCameras) return engine::log::error("renderEnvironmentalShadows > _shadowCameras List is null");

    for (GE_BaseScenery* piece : scenery) piece->beginShadow(shadow);
    // Each pass moves the scenery a little further along its shadow, by 0, 0.04, 0.08 and so on up
    // to 0.96, and paints over the last, so the passes add up to one long shadow.
    for (int pass = 0; pass < shadowPasses; ++pass) {
        for (GE_BaseScenery* piece : scenery) piece->slideAlongShadow(static_cast<float>(pass) / shadowPasses);
        renderOnce(*_shadowCameras);
    }
    for (GE_BaseScenery* piece : scenery) piece->endShadow();

    destroyAll(*_shadowCameras);
    // Shadows are painted once per set of tiles; a second call finds no cameras, logs an error and
    // returns.
    _shadowCameras.reset();
}

// Rounding down keeps patches the same size across zero: a stain at x 95, z -10 falls into patch
// (2, -1). A new patch starts at 0, so two stains are granted there and the third is refused.
// Counts go back only in clear.
bool GroundCanvas::claimMark(Vec3 point, Mark mark) {
    const MarkPatch patch = mark == Mark::stain ? stainPatch : piecePatch;
    int& marks =
        _marksPerPatch[{mark, engine::floorToInt(point.x / patch.size), engine::floorToInt(point.z / patch.size)}];
    if (marks == patch.holds) return false;
    ++marks;
    return true;
}

void GroundCanvas::setDebrisForBake(GE_DynamicGroundRenderable& debris, bool painted) {
    // A pooled piece can come back while its last life is still queued, and must not stay hidden for that.
    std::erase_if(_unpainted, [&debris](const auto& unpainted) { return unpainted.get() == &debris; });
    _debrisBakeArray.emplace_back(&debris);
    if (!painted) _unpainted.emplace_back(&debris);
}

// What is not to be painted stays on the painted layer all the same, since rays tell the layers apart.
void GroundCanvas::renderDebrisInto(Camera& camera) {
    std::vector<engine::MeshRenderer*> hidden;
    for (const auto& debris : _unpainted) {
        // Only renderers that are on are noted, so one that was already off is not switched on
        // afterwards.
        auto* renderer = debris ? debris->object().get<engine::MeshRenderer>() : nullptr;
        if (renderer && renderer->enabled()) hidden.push_back(renderer);
    }
    for (engine::MeshRenderer* renderer : hidden) renderer->setEnabled(false);
    camera.render();
    for (engine::MeshRenderer* renderer : hidden) renderer->setEnabled(true);
}

// Paints one tile per turn to spread the cost, taking the tiles in rotation: with four tiles, each
// is painted about every two seconds. The timer runs only while debris is queued.
void GroundCanvas::renderGibs() {
    if (_debrisBakeArray.empty()) return;
    _debrisBakeTimer -= QVTime::deltaTime;
    if (_debrisBakeTimer >= 0.f) return;
    _debrisBakeTimer = secondsPerDebrisTile;

    if (!_rttCameras.empty()) {
        renderDebrisInto(*_rttCameras[_debrisBakeIndex]);
        _debrisBakeIndex = (_debrisBakeIndex + 1) % _rttCameras.size();
    }
    std::erase_if(_debrisBakeArray, [this](const Ref<GE_DynamicGroundRenderable>& debris) {
        // Each turn costs every queued piece one count, whichever tile was painted. With four
        // tiles, a piece needs a count of 4 to be queued for all of them. Pieces that no longer
        // exist are dropped at once.
        if (debris && --debris->groundRenderCount > 0) return false;
        std::erase_if(_unpainted, [&debris](const auto& unpainted) { return unpainted.get() == debris.get(); });
        // Exactly 0 would mean that it stays for ever.
        if (debris) debris->staggeredOutro = std::max(engine::showRandom().value(), std::numeric_limits<float>::min());
        return true;
    });
}

// Keeps one copy per tile in the order of the textures, which the restore relies on.
void GroundCanvas::StoreGroundTexturesInBmp() {
    _unfocusTextures.clear();
    for (const auto& texture : _rttGroundTextures) _unfocusTextures.push_back(texture->readPixels());
}

void GroundCanvas::setGroundRestoreNeeded() {
    // Asking again during the wait starts the count over.
    _groundRestoreTimer = 0;
    _groundRestoreNeeded = true;
}

void GroundCanvas::restoreWhenDue() {
    // The first 15 calls only count; the restore comes with the 16th.
    if (!_groundRestoreNeeded || ++_groundRestoreTimer <= framesBeforeRestore) return;
    RestoreGroundTexturesFromBmp();
    _groundRestoreNeeded = false;
}

void GroundCanvas::RestoreGroundTexturesFromBmp() {
    engine::log::info("--------------------------------------------- restore");
    const auto copies = std::exchange(_unfocusTextures, {});
    // Copies are matched to tiles by position, so a different number, as when nothing was stored,
    // means that none is written. The copies are used up either way.
    if (copies.size() != _rttGroundTextures.size()) return;
    for (std::size_t i = 0; i < copies.size(); ++i) _rttGroundTextures[i]->writePixels(copies[i]);
}
