#pragma once
#include <string>
#include <vector>

#include "battle/map/ground_types.hpp"
#include "data/game_const.hpp"
#include "engine/resources/content_name.hpp"
#include "framework/base_object.hpp"

class GE_BaseScenery;

/// The root of a level template. It points at the markers that loading turns into a battlefield.
class GE_LevelArrangement final : public QVBaseObject {
public:
    static void describe(engine::Fields<GE_LevelArrangement>& fields);
    void init() override;
    void update() override;

    std::vector<GE_BaseScenery*> getSolidScenery() const;
    std::vector<SceneObject*> getGroundDecals() const { return groundDecalsContainer->children(); }
    std::string GetWorldName() const;

    GROUND_CONFIG_PROFILE groundConfig = GROUND_CONFIG_PROFILE::small2x2;
    GROUND_TEXTURE groundTexture = GROUND_TEXTURE::steamCrust;
    /// The grid's tiles, column by column.
    std::vector<Ref<engine::MeshRenderer>> groundList;
    /// Further ground that is painted like a tile.
    std::vector<Ref<engine::MeshRenderer>> extraGroundList;
    /// Empty means "music_horror".
    engine::ClipName musicOverride;

    bool animateWaterMaterial = false;
    engine::MaterialPtr waterPlainMaterial;

    // The children of these are the things they name.
    Ref<SceneObject> solidCollidersContainer;
    Ref<SceneObject> groundDecalsContainer;
    Ref<SceneObject> namedPositionalNodesContainer;
    Ref<SceneObject> towerPlacements;
    Ref<SceneObject> heroPlacements;

    Ref<SceneObject> hqPLacement;
    towerArchType hqDefenseType = towerArchType::gatling;
    int hqDefenseLevel = 1;
    /// The first waypoint of each path.
    std::vector<Ref<SceneObject>> wpBaseNodes;

    Ref<SceneObject> initialCameraTarget;
    float initialCameraZoom = 0.f;

    ENUM_HeroClass recommendedHeroA = ENUM_HeroClass::engineer;
    ENUM_HeroClass recommendedHeroB = ENUM_HeroClass::engineer;
    ENUM_HeroClass recommendedHeroC = ENUM_HeroClass::engineer;

private:
    void scrollWater();

    float waterTexOX = 0.f;
    float waterTexOY = 0.f;
};

/// Makes a build point special: prebuilt, or held back until a mission calls its tag. An ordinary build point has
/// none of these, and one that is left at its defaults never appears.
class GE_TowerPlacement final : public engine::Component {
public:
    static void describe(engine::Fields<GE_TowerPlacement>& fields);

    towerArchType prebuiltTowerType = towerArchType::NONE;
    int prebuiltLevel = -1;
    std::string identifierName;
    bool deployedByDefault = true;
};
