#pragma once
#include <vector>

#include "framework/base_object.hpp"

class GE_BaseUnit;

/// Where one ray of a fan ended.
struct GE_PathfindingNode {
    bool madeItToEndOfCast = false;
    /// In radians, without a sign.
    float angleVairanceFromPrimaryDirection = 0.f;
    float squareDistanceToTargetLocation = 0.f;
    /// Where a unit following the ray would stop.
    Vec3 endPoint{0.f};
};

/// A spread of rays around the line to an obstacle, from which a hero picks its way past it. Made for one cast.
class GE_PathfindingRayFan {
public:
    /// Fans the rays around the direction of `targetLoc`, and returns their ends with the nearest to `finalEndLoc`
    /// first. Needs `parentUnit`.
    const std::vector<GE_PathfindingNode>& castRays(Vec3 fromLoc, Vec3 targetLoc, Vec3 finalEndLoc, int numFannedRays);

    /// For the caller, who chains the fans of one order and keeps them alive.
    GE_PathfindingRayFan* parentRayFan = nullptr;
    Ref<GE_BaseUnit> parentUnit;

    std::vector<GE_PathfindingNode> fannedNodes;
    /// The sum of the rays' squared reach, and its share of what free rays would give. It can exceed 1, since a ray
    /// looks a little beyond the target.
    float overallCombinedSuccess = 0.f;
    float percentageSuccess = 0.f;
    float longestCastSqr = 0.f;
    int bestNodeIndex = 0;

private:
    GE_PathfindingNode castRay(Vec3 fromLoc, Vec3 targetLoc, float turn);
};

/// The turning marker on the spot that a hero is walking to.
class GE_MovementLocatorNode final : public QVBaseObject {
public:
    static void describe(engine::Fields<GE_MovementLocatorNode>& fields);
    void update() override;

    /// A point on the way shows the inner ring only.
    void setAsSubNode();
    void setPrimary();

private:
    Ref<SceneObject> outer;
    Ref<SceneObject> inner;
};
