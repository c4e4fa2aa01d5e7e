#pragma once
#include <string>

#include "framework/base_object.hpp"

/// A piece of a level's solid scenery.
class GE_BaseScenery final : public QVBaseObject {
public:
    static void describe(engine::Fields<GE_BaseScenery>& fields);

    // A painted shadow is many faint copies of the piece, each a little further from the sun.
    void beginShadow(const engine::MaterialPtr& shadowMaterial);
    /// `progress` runs from 0 under the piece to 1 at the shadow's tip.
    void slideAlongShadow(float progress);
    void endShadow();

    bool castShadow = true;
    /// The shadow's length follows the piece's height instead of `shadowLengthMultiplyer`.
    bool autoAdjustShadow = true;
    float shadowLengthMultiplyer = 1.f;

private:
    float shadowLength() const;

    Vec3 originalPosition{0.f};
    engine::MaterialPtr originalMaterial;
};

/// Makes waves run through the vertices of a water mesh.
class GE_SetPiece_MovingWater final : public engine::Component {
public:
    static void describe(engine::Fields<GE_SetPiece_MovingWater>& fields);
    void start() override { _baseX = object().position().x; }
    void update() override;

private:
    Ref<engine::MeshRenderer> waterPlain;
    float _baseX = 0.f;
};

/// Puts a level's picture on a mesh. Unlike a material, which stays loaded for good, it lets go of that large
/// texture when the level ends.
class LevelPicture final : public engine::Component {
public:
    static void describe(engine::Fields<LevelPicture>& fields);
    void awake() override;

private:
    std::string texture;
};
