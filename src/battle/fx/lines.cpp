/*
 * Draws flat coloured bands and lightning bolts, and stretches pooled energy lines between two
 * points. A bolt is a walk from one end to the other: nextBoltStep picks each segment, and
 * addGradientGeometryLine turns it into triangles that carry their own linger and fade. The bands
 * go into one of the two meshes made by reset(), chosen by blend mode. Steps and band widths lie
 * in the XZ plane, so height is handled apart from them.
 */
#include <cmath>

#include "battle/fx_manager.hpp"
#include "enemies/effects/fading.hpp"
#include "framework/dynamic_mesh.hpp"
#include "framework/math_lib.hpp"

using MathLib::rsplit;

namespace {

// Widths are measured from the centre line to each side, so the core is 5.6 across and the glow
// 25.
constexpr float boltCoreWidth = 2.8f;
constexpr float boltGlowWidth = 12.5f;
constexpr float boltGlowShare = 0.25f;
constexpr float usualBoltLinger = 20.f;
constexpr float usualBoltFade = 0.9f;

constexpr float energyLineModelLength = 50.f;
constexpr float energyLineThickness = 5.f;

struct Corner {
    Vec3 position;
    Color color;
};

// A heading of 0 points along x and a quarter turn along z; y stays 0.
Vec3 along(float heading, float length) {
    return Vec3(std::cos(heading), 0.f, std::sin(heading)) * length;
}

// The wandering dies down over the last segments, so that a bolt always ends on its target.
Vec3 nextBoltStep(Vec3 point, Vec3 end, int segmentsLeft, float aimVariance, float angleVariance) {
    const Vec3 aim = end + Vec3{rsplit(engine::showRandom()), 0.f, rsplit(engine::showRandom())} * aimVariance;
    float heading = MathLib::getXZVec3DiffRadians(point, segmentsLeft == 1 ? end : aim);
    // The wandering ends in stages: the length varies while more than three segments are left, the
    // angle while more than two are, and the aim until the last one, which heads straight for the
    // end.
    if (segmentsLeft > 2) heading += rsplit(engine::showRandom()) * angleVariance;

    // The distance is measured again at each step, so earlier detours are made up for: 90 to go
    // with 3 left gives 30, and the last segment takes all that remains.
    float length = distance(point, end) / static_cast<float>(segmentsLeft);
    if (segmentsLeft > 3) {
        // Drawn on its own line because the factors of a product have no fixed order. With a
        // length of 30, a jitter of 0.3 and a second draw of 0.2, the step becomes 30 + 20 * 0.3 *
        // 1.1 = 36.6.
        const float jitter = rsplit(engine::showRandom());
        length += length / 1.5f * jitter * (rsplit(engine::showRandom()) * 0.5f + 1.f);
    }
    return along(heading, length);
}

}  // namespace

void GE_SubSys_FXManager::addGradientGeometryLine(blendMode inBlendMode, Vec3 inFrom, Vec3 inTo, float inLineWidth,
                                                  Color lineColorA, Color lineColorB, float inLinger, float inFadeBy,
                                                  bool useFeatheredEdge) {
    const bool additive = inBlendMode == blendMode::addMode;
    QVDynamicMesh* mesh = additive ? _dmesh_colorGeo_ADD : _dmesh_colorGeo_NORM;
    // There is no mesh before the first reset(), and the line is then left out.
    if (!mesh) return;

    // Splits the band into two triangles along the diagonal from toLeft to fromRight. Both list
    // their corners in the same direction of turn, so they face the same way; keep that when
    // changing the order.
    const auto addBand = [&](Corner toLeft, Corner fromLeft, Corner toRight, Corner fromRight) {
        for (const auto& [a, b, c] :
             {std::array{toLeft, fromRight, fromLeft}, std::array{fromRight, toLeft, toRight}}) {
            mesh->addTriangle({{a.position, b.position, c.position}, {a.color, b.color, c.color}, inLinger, inFadeBy});
        }
    };
    // The band is laid across the line's heading on the ground. An upright line has no heading: its band has no width
    // that the battle camera could see, and drawn at all it would show only as a hairline down the screen.
    if (inFrom.x == inTo.x && inFrom.z == inTo.z) return;
    const Vec3 side = along(MathLib::getXZVec3DiffRadians(inFrom, inTo) + MathLib::R90, inLineWidth);
    if (!useFeatheredEdge)
        return addBand({inTo + side, lineColorA}, {inFrom + side, lineColorB}, {inTo - side, lineColorA},
                       {inFrom - side, lineColorB});

    // Added light vanishes when the colour is black, blended colour when its alpha is 0, so each
    // mode needs its own kind of invisible edge.
    const Color edgeA = additive ? lineColorA * 0.f : lineColorA.withAlpha(0.f);
    const Color edgeB = additive ? lineColorB * 0.f : lineColorB.withAlpha(0.f);
    // Two bands meet at the centre line, where the colour is full, and run out to the invisible
    // edges. This costs four triangles instead of two.
    addBand({inTo + side, edgeA}, {inFrom + side, edgeB}, {inTo, lineColorA}, {inFrom, lineColorB});
    addBand({inTo, lineColorA}, {inFrom, lineColorB}, {inTo - side, edgeA}, {inFrom - side, edgeB});
}

void GE_SubSys_FXManager::createXZLightningRay(Vec3 inA, Vec3 inB, Color inColor, int inNumRays, int inSegNum,
                                               float inSegVariance, float inAngleVariance, float customLinger,
                                               float customFade) {
    const float linger = customLinger == 0.f ? usualBoltLinger : customLinger;
    const float fade = customFade == 0.f ? usualBoltFade : customFade;
    const Color glow = inColor * boltGlowShare;

    for (int ray = 0; ray < inNumRays; ++ray) {
        Vec3 point = inA;
        for (int segmentsLeft = inSegNum; segmentsLeft > 0; --segmentsLeft) {
            Vec3 next = point + nextBoltStep(point, inB, segmentsLeft, inSegVariance, inAngleVariance);
            // The step itself is level, so the climb is added in equal shares: from 10 up to 40 in
            // 6 segments is 5 each. With no segments the loop does not run, and nothing is divided
            // by zero.
            next.y += (inB.y - inA.y) / static_cast<float>(inSegNum);
            addGradientGeometryLine(blendMode::addMode, point, next, boltCoreWidth, inColor, inColor, linger, fade,
                                    true);
            // The glow is added on top of the core at a quarter of its colour, so the centre line
            // reaches 1.25 times inColor. Together the two make eight triangles per segment.
            addGradientGeometryLine(blendMode::addMode, point, next, boltGlowWidth, glow, glow, linger, fade, true);
            point = next;
        }
    }
}

GE_FX_EnergyDischargeLine* GE_SubSys_FXManager::setEnergyDischargeLine(Vec3 sourcePosition, Vec3 targetPosition,
                                                                       float scaleXMultiplier) {
    auto* line = _objPool_energyDischargeLines->getAvailableObject<GE_FX_EnergyDischargeLine>();
    if (!line) return nullptr;
    // A pooled line still has the fade of its last use, so both values are set back before it is
    // shown again.
    line->fxLineFade = 1.f;
    line->fxLineDeFadeAccel = 0.f;
    line->object().setPosition(sourcePosition);
    line->object().lookAt(targetPosition);
    // The model is 50 long in z, so a distance of 150 needs a z scale of 3. The multiplier widens
    // x alone.
    line->object().setLocalScale({scaleXMultiplier * energyLineThickness, energyLineThickness,
                                  distance(sourcePosition, targetPosition) / energyLineModelLength});
    return line;
}
