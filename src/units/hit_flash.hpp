#pragma once
#include <vector>

#include "framework/vocabulary.hpp"

struct GE_DMGNode {
    Ref<engine::MeshRenderer> mr;
    engine::MaterialPtr mat_base;
    engine::MaterialPtr mat_hit;
};

/// The renderers of a model that light up for a moment when it is hit.
class HitFlash {
public:
    /// Only renderers with the lit unit shader can flash; any other is passed over.
    void link(engine::MeshRenderer& renderer);
    void unlinkAll() { _dmgNodes.clear(); }

    void trigger();
    void countDown(float frames);
    bool isShowing() const { return _isCurrentlyUsingHitStateMaterials; }

    void updateMaterials(bool inHit) const;

    /// While set, it is shown in place of both the base and the hit materials.
    engine::MaterialPtr baseMaterialOverride;

private:
    std::vector<GE_DMGNode> _dmgNodes;
    float dmgDisplay = 0.f;
    bool _isCurrentlyUsingHitStateMaterials = false;
};
