#pragma once
#include <memory>
#include <vector>

#include "framework/vocabulary.hpp"

/// A waypoint as a level template places it. Loading turns each chain into a path and removes it.
class GE_EditorWayPoint final : public engine::Component {
public:
    static void describe(engine::Fields<GE_EditorWayPoint>& fields);

    int pathID = 0;
    Ref<GE_EditorWayPoint> nextNode;
};

struct GE_PathWayPoint {
    int pathID = 0;
    /// Counts on across paths and levels.
    int nodeID = 0;
    Vec3 nodePosition{0.f};
};

/// A path's waypoints in walking order, shared by every enemy on it.
using WaypointPath = std::shared_ptr<const std::vector<GE_PathWayPoint>>;
