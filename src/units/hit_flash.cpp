/*
 * Swaps a model's renderers to their hit materials for a few frames and back again. link pairs
 * each suitable renderer with its two materials, trigger swaps the hit ones in, and countDown
 * restores the base ones when the time has run out.
 */
#include "units/hit_flash.hpp"

#include "data/assets.hpp"
#include "engine/core/log.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace {

constexpr float flashFrames = 2.f;

engine::MaterialPtr hitMaterialFor(const engine::MaterialPtr& base) {
    // Null means that the renderer can't flash, and link then leaves it out.
    if (!base->shader || !base->shader->name.ends_with("---Unlit")) return nullptr;
    BRAXOAssets& assets = *BRAXOAssets::instance;
    // Looked up by name, so base materials of the same name share one hit material.
    const engine::MaterialPtr* known = assets.hitMaterialLookup.find(base->name + "_hit");
    return known ? *known : assets.addHitMaterialToLookup(base);
}

}  // namespace

void HitFlash::link(engine::MeshRenderer& renderer) {
    const engine::MaterialPtr& base = renderer.sharedMaterial();
    if (!base) return engine::log::error("base material is missing on {}", renderer.name());
    if (engine::MaterialPtr hit = hitMaterialFor(base)) _dmgNodes.push_back({&renderer, base, std::move(hit)});
}

void HitFlash::trigger() {
    // A further hit during a flash restarts the time without setting the materials again.
    dmgDisplay = flashFrames;
    if (_isCurrentlyUsingHitStateMaterials || _dmgNodes.empty()) return;
    _isCurrentlyUsingHitStateMaterials = true;
    updateMaterials(true);
}

void HitFlash::countDown(float frames) {
    if (!_isCurrentlyUsingHitStateMaterials) return;
    dmgDisplay -= frames;
    // At one frame per call the time goes from 2 to 1, 0 and -1, so the third call ends the flash.
    if (dmgDisplay >= 0.f) return;
    _isCurrentlyUsingHitStateMaterials = false;
    updateMaterials(false);
}

void HitFlash::updateMaterials(bool inHit) const {
    for (const GE_DMGNode& node : _dmgNodes) {
        const engine::MaterialPtr& own = inHit ? node.mat_hit : node.mat_base;
        // The renderer may be gone while its node is still listed.
        if (node.mr) node.mr->setSharedMaterial(baseMaterialOverride ? baseMaterialOverride : own);
    }
}
