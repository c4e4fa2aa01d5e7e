#pragma once
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/render/texture.hpp"
#include "framework/vocabulary.hpp"

class GE_BaseScenery;
class GE_DynamicGroundRenderable;
class QVBaseObject;

/// The ground's textures. Each tile has a camera that draws into its texture without ever clearing it, so whatever
/// that camera sees stays: the level's decals at first, then the debris of the battle.
class GroundCanvas {
public:
    void addTile(engine::MeshRenderer& tile, const std::string& textureName, const engine::Shader* groundShader);
    /// From here on, tiles also get a camera for `renderEnvironmentalShadows`.
    void enableShadowCameras() { _shadowCameras.emplace(); }
    const std::vector<engine::TexturePtr>& textures() const { return _rttGroundTextures; }
    void clear();

    /// Painted by the next `renderGroundDecals` and then destructed.
    void addBakeObject(QVBaseObject& object);
    /// Painted by the next `renderGroundDecals` and then switched off.
    void addDecal(SceneObject& decal) { _prefabDecalArray.emplace_back(&decal); }
    void renderGroundDecals();
    /// Smears each piece's outline into the ground, for devices without real shadows. Works once per level.
    void renderEnvironmentalShadows(const std::vector<GE_BaseScenery*>& scenery, const engine::MaterialPtr& shadow);

    enum class Mark { stain, piece };
    /// Whether the ground about `point` may take one more mark of the battle, which it then counts. A crowded patch
    /// says no, so that the heaviest fighting leaves separate splats and pieces behind, not one dark smear over road
    /// and field alike. Stains are counted in smaller patches than pieces, so that they gather where things fell.
    bool claimMark(Vec3 point, Mark mark);

    /// Without `painted` the piece waits its turn and goes like the others, but no tile takes its picture.
    void setDebrisForBake(GE_DynamicGroundRenderable& debris, bool painted = true);
    /// Paints the queued debris into one tile every half second, and lets go of pieces that every tile has.
    void renderGibs();

    void StoreGroundTexturesInBmp();
    void setGroundRestoreNeeded();
    /// Once a frame: restores the textures a few frames after that was asked for.
    void restoreWhenDue();
    void RestoreGroundTexturesFromBmp();

private:
    using Cameras = std::vector<Ref<engine::Camera>>;

    void renderDebrisInto(engine::Camera& camera);

    std::vector<engine::TexturePtr> _rttGroundTextures;
    Cameras _rttCameras;
    std::optional<Cameras> _shadowCameras;

    std::vector<Ref<QVBaseObject>> _groundBakeArray;
    std::vector<Ref<SceneObject>> _prefabDecalArray;
    std::vector<Ref<GE_DynamicGroundRenderable>> _debrisBakeArray;
    /// Those of `_debrisBakeArray` that are left out of the picture.
    std::vector<Ref<GE_DynamicGroundRenderable>> _unpainted;
    std::map<std::tuple<Mark, int, int>, int> _marksPerPatch;
    float _debrisBakeTimer = 0.f;
    std::size_t _debrisBakeIndex = 0;

    std::vector<engine::Image> _unfocusTextures;
    bool _groundRestoreNeeded = false;
    int _groundRestoreTimer = 0;
};
