/*
 * Gives a game object its place, size, visibility and an optional picture, either an atlas sprite
 * or a dynamic mesh. createSpriteData() adds the renderer and the quad's indices; later swaps and
 * frame changes only refill that mesh, so creation has to come first. update() moves _subFrame on,
 * and setCurrentFrame() turns it into a whole frame and redraws when the number changes. Sizes are
 * stored without the local scale and multiplied by it when read.
 */
#include "framework/base_object.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/fields.hpp"
#include "framework/atlas_loader.hpp"
#include "framework/core_system.hpp"
#include "framework/dynamic_mesh.hpp"
#include "framework/object_pool.hpp"
#include "framework/screen_base.hpp"
#include "framework/time.hpp"

ENGINE_COMPONENT(QVBaseObject);

namespace {

engine::MeshRenderer& addUnshadowedRenderer(SceneObject& object) {
    auto& renderer = object.add<engine::MeshRenderer>();
    renderer.castsShadows = false;
    renderer.receivesShadows = false;
    return renderer;
}

// A scale of 0 cannot be divided out, so the size is then kept as given; w() and h() read 0 until
// the scale changes.
float withoutScale(float shown, float scale) {
    return scale != 0.f ? shown / scale : shown;
}

}  // namespace

void QVBaseObject::describe(engine::Fields<QVBaseObject>& fields) {
    fields.inherit<Component>();
    fields.optional("autoDestruct", &QVBaseObject::autoDestruct);
    fields.optional("loopAnimation", &QVBaseObject::loopAnimation);
    fields.optional("framerate", &QVBaseObject::_frameRate);
    fields.optional("h", &QVBaseObject::_h);
}

void QVBaseObject::update() {
    if (_frameRate == 0.f || _totalFrames <= 1.f) return;
    _subFrame += _frameRate * QVTime::deltaP;
    // Past the last frame the object ends, starts over or holds. With 4 frames, holding puts
    // _subFrame back to 3, so the last frame stays up.
    if (_subFrame >= _totalFrames) {
        if (autoDestruct) return destruct();
        _subFrame = loopAnimation ? 0.f : _totalFrames - 1.f;
    }
    // Called only for a new whole number, because setCurrentFrame() drops the fraction: at 0.25
    // frames a tick, calling it every time would put 0.25 back to 0 and the animation would never
    // move.
    if (const int frame = engine::truncToInt(_subFrame); frame != _currentFrame) setCurrentFrame(frame);
}

void QVBaseObject::refresh() {
    setCurrentFrame(0);
}

void QVBaseObject::destruct() {
    // A pooled object is handed back before anything else is looked at, so its children are not
    // ended here.
    if (_objectPool) return _objectPool->deactivateObject(this);
    if (object().isDoomed()) return engine::log::info("{}{}", doubleDestructNote, name());
    // Loops over a copy, since ending a child can change the list. Children go through their own
    // destruct() before the parent is destroyed, which lets a pooled one return to its pool.
    for (SceneObject* child : std::vector(object().children()))
        if (!child->isDoomed())
            for (QVBaseObject* part : child->getAll<QVBaseObject>()) part->destruct();
    object().destroy();
}

void QVBaseObject::setX(float x) {
    object().setPosition({x, y(), z()});
}
void QVBaseObject::setY(float y) {
    object().setPosition({x(), y, z()});
}
void QVBaseObject::setZ(float z) {
    object().setPosition({x(), y(), z});
}
void QVBaseObject::setLx(float x) {
    object().setLocalPosition({x, ly(), lz()});
}
void QVBaseObject::setLy(float y) {
    object().setLocalPosition({lx(), y, lz()});
}
void QVBaseObject::setLz(float z) {
    object().setLocalPosition({lx(), ly(), z});
}
// Takes the width as shown at the present scale: 50 at a scale of 2 is stored as 25, so w() gives
// 50 now and 25 once the scale is 1.
void QVBaseObject::setW(float width) {
    _w = withoutScale(width, object().localScale().x);
}
void QVBaseObject::setH(float height) {
    _h = withoutScale(height, object().localScale().y);
}

void QVBaseObject::setVisible(bool visible) {
    if (visible == _isRenderEnabled) return;
    _isRenderEnabled = visible;
    if (auto* renderer = object().get<engine::MeshRenderer>()) renderer->setEnabled(visible);
    if (auto* collider = object().get<engine::BoxCollider>()) collider->setEnabled(visible);
}

void QVBaseObject::createSpriteData(std::shared_ptr<QVSpriteData> sprite) {
    if (!sprite) return;
    _spriteMeshFilter = &addUnshadowedRenderer(object());
    // Set once, because every frame is a quad with its corners in the same order; swaps and frame
    // changes leave the indices alone.
    _spriteMeshFilter->ownMesh().setIndices(spriteIndices);
    showSprite(std::move(sprite));
}

void QVBaseObject::swapSpriteData(std::shared_ptr<QVSpriteData> sprite) {
    if (!_spriteMeshFilter) return engine::log::error("swapSpriteData > no mesh on {}", name());
    if (sprite) showSprite(std::move(sprite));
}

void QVBaseObject::swapSpriteDataByName(std::string_view spriteName) {
    swapSpriteData(QVAtlasLoader::getSpriteNamed(spriteName));
}

engine::MaterialPtr QVBaseObject::materialOf(const QVSpriteData& sprite) const {
    return QVAtlasLoader::getAtlasMaterialNamed(sprite.atlasTexName);
}

void QVBaseObject::showSprite(std::shared_ptr<QVSpriteData> sprite) {
    engine::Mesh& mesh = _spriteMeshFilter->ownMesh();
    mesh.setVertices(sprite->getVertices(0));
    mesh.setUvs(sprite->getUVs(0));
    _spriteMeshFilter->setSharedMaterial(materialOf(*sprite));
    // Measured only after the new corners are in the mesh; before that the bounds would be those
    // of the previous picture.
    const Vec3 size = _spriteMeshFilter->bounds().size();
    setW(size.x);
    setH(size.y);
    _totalFrames = static_cast<float>(sprite->totalFrames);
    _spriteData = std::move(sprite);
}

void QVBaseObject::setCurrentFrame(int frame) {
    // With 4 frames, 9 becomes 3 and -2 becomes 0. The lower limit is applied last, so a total of
    // 0 gives frame 0 and not -1.
    frame = std::max(0, std::min(frame, engine::truncToInt(_totalFrames) - 1));
    _subFrame = static_cast<float>(frame);
    if (std::exchange(_currentFrame, frame) != frame) updateSpriteFrame();
}

void QVBaseObject::updateSpriteFrame() {
    // A swap keeps the frame number, which the new sprite may not have.
    if (!_spriteData || _currentFrame >= _spriteData->totalFrames) return;
    // The renderer is there whenever _spriteData is set, since showSprite() uses the one before it
    // stores the other.
    engine::Mesh& mesh = _spriteMeshFilter->ownMesh();
    mesh.setVertices(_spriteData->getVertices(_currentFrame));
    mesh.setUvs(_spriteData->getUVs(_currentFrame));
}

// Leaves _spriteData null, so updateSpriteFrame() does nothing on such an object.
void QVBaseObject::createDynamicMesh(engine::MaterialPtr material, int mode) {
    _spriteMeshFilter = &addUnshadowedRenderer(object());
    _spriteMeshFilter->setSharedMaterial(std::move(material));
    object().add<QVDynamicMesh>().init(_spriteMeshFilter, mode);
}

QVDynamicMesh* QVBaseObject::getDynamicMeshObj() const {
    auto* mesh = object().get<QVDynamicMesh>();
    if (!mesh) engine::log::error("no QVDynamicMesh exists");
    return mesh;
}

// Ignored while a pulse runs, as two routines would both write the local scale.
void QVBaseObject::ScaleBtn(float maxScale, float speed) {
    if (!lerping) startRoutine(pulse(maxScale, speed));
}

// Clearing the flag also stops a running pulse(), which tests it when it resumes and then leaves
// the scale alone.
void QVBaseObject::ScaleToBase() {
    lerping = false;
    object().setLocalScale(baseScale);
}

engine::Routine QVBaseObject::pulse(float maxScale, float speed) {
    lerping = true;
    for (float t = 0.f; t < 1.f && lerping; t += engine::clock::unscaledDelta() * speed) {
        // With a maxScale of 1.2, t = 0.5 gives 1.1 times baseScale.
        object().setLocalScale(baseScale * (1.f + (maxScale - 1.f) * t));
        co_yield engine::NextFrame{};
    }
    // The loop ends without drawing t = 1, so the full size is set here, unless ScaleToBase()
    // cleared the flag meanwhile. The object stays swollen until something sets its scale again.
    if (std::exchange(lerping, false)) object().setLocalScale(baseScale * maxScale);
}

void QVBaseObject::setParentSystem(QVCoreSystem* system) {
    _parentSystem = system;
}
void QVBaseObject::setSubSystem(QVSubSystem* subSystem) {
    _subSystem = subSystem;
}
void QVBaseObject::setUIScreen(QVUIScreenBase* screen) {
    _uiScreen = screen;
}
