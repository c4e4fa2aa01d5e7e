/*
 * Feels out a way for a unit by casting a fan of rays towards a target and turning each into a
 * node with an end point. `castRays` refills the node list, has `castRay` trace each ray and add
 * its squared length to the running success, then works out the success ratio and sorts the nodes,
 * nearest to the final goal first. The list returned is the member itself, so the next call
 * overwrites it. Separately, a scene node spins two parts and can hide the outer one.
 */
#include "battle/steering.hpp"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.hpp"
#include "engine/resources/fields.hpp"
#include "framework/tools.hpp"
#include "units/unit.hpp"

ENGINE_COMPONENT(GE_MovementLocatorNode);

namespace {

constexpr float spreadStep = MathLib::R11 * 1.175f;
constexpr float lookBeyondTarget = 100.f;
constexpr float shareOfWayToObstacle = 0.9f;

// Degrees per update, not scaled by time: 3 makes a full turn in 120 updates, and -1 turns the
// other way in 360.
constexpr float outerDegreesPerFrame = 3.f;
constexpr float innerDegreesPerFrame = -1.f;

}  // namespace

const std::vector<GE_PathfindingNode>& GE_PathfindingRayFan::castRays(Vec3 fromLoc, Vec3 targetLoc, Vec3 finalEndLoc,
                                                                      int numFannedRays) {
    fannedNodes.clear();
    for (int ray = 0; ray < numFannedRays; ++ray) {
        // The turns run 0, 0, +1, -1, +2, -2 steps, so the straight way deliberately counts twice.
        const float spread = spreadStep * static_cast<float>(ray / 2);
        GE_PathfindingNode node = castRay(fromLoc, targetLoc, ray % 2 == 0 ? spread : -spread);
        node.squareDistanceToTargetLocation = engine::sqrDistance(finalEndLoc, node.endPoint);
        fannedNodes.push_back(node);
    }

    // The guard below covers a fan without rays and a target at the start, where this is zero.
    const float fullSuccess = engine::sqrDistance(fromLoc, targetLoc) * static_cast<float>(numFannedRays);
    percentageSuccess = fullSuccess > 0.f ? overallCombinedSuccess / fullSuccess : 0.f;
    std::ranges::stable_sort(fannedNodes, {}, &GE_PathfindingNode::squareDistanceToTargetLocation);
    return fannedNodes;
}

GE_PathfindingNode GE_PathfindingRayFan::castRay(Vec3 fromLoc, Vec3 targetLoc, float turn) {
    const float reach = distance(fromLoc, targetLoc);
    const Vec3 beyondTarget = fromLoc + engine::normalized(targetLoc - fromLoc) * (reach + lookBeyondTarget);
    GE_PathfindingNode node{.angleVairanceFromPrimaryDirection = std::abs(turn)};

    if (const auto hit = parentUnit->rayCastAgainstMovementBlocksFromPointToPoint(fromLoc, beyondTarget, turn)) {
        // The end stops short of the obstacle: a hit 50 away gives 45. Rays look 100 past the
        // target, so a hit behind it can put the end beyond targetLoc.
        node.endPoint = fromLoc + (hit->point - fromLoc) * shareOfWayToObstacle;
        const float sqrReach = engine::sqrDistance(node.endPoint, fromLoc);
        longestCastSqr = std::max(longestCastSqr, sqrReach);
        overallCombinedSuccess += sqrReach;
    } else {
        // A clear ray ends at the target's distance, without the extra 100, and keeps fromLoc's
        // height.
        const float heading = MathLib::getXZVec3DiffRadians(fromLoc, targetLoc) + turn;
        node.endPoint = fromLoc + Vec3(reach * std::cos(heading), 0.f, reach * std::sin(heading));
        node.madeItToEndOfCast = true;
        longestCastSqr = reach * reach;
        overallCombinedSuccess += reach * reach;
    }
    return node;
}

void GE_MovementLocatorNode::describe(engine::Fields<GE_MovementLocatorNode>& fields) {
    fields.inherit<QVBaseObject>();
    fields.required("outer", &GE_MovementLocatorNode::outer);
    fields.required("inner", &GE_MovementLocatorNode::inner);
}

void GE_MovementLocatorNode::update() {
    QVBaseObject::update();
    outer->rotate({0.f, outerDegreesPerFrame, 0.f});
    inner->rotate({0.f, innerDegreesPerFrame, 0.f});
}

void GE_MovementLocatorNode::setAsSubNode() {
    outer->setActive(false);
}

void GE_MovementLocatorNode::setPrimary() {
    outer->setActive(true);
    inner->setActive(true);
}
