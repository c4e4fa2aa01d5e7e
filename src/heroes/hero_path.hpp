#pragma once
#include <optional>
#include <vector>

#include "framework/vocabulary.hpp"

class GE_BaseHero;
class GE_MovementLocatorNode;

/// The markers that a hero is walking along: any way points, then the destination.
class HeroPath {
public:
    explicit HeroPath(GE_BaseHero& hero) : _hero(hero) {}

    /// Replaces the path with one that leads around the movement blocks.
    void resolve(Vec3 destination);
    void appendDestination(Vec3 point) { createNode(point); }
    void clear();
    /// Draws the path and drops a node that the hero has reached. Returns where to head for, while there is a path.
    std::optional<Vec3> follow();

    const std::vector<Ref<GE_MovementLocatorNode>>& nodes() const { return _movementNodes; }

private:
    void findWayPoints(Vec3 destination);
    void skipToLastVisibleWayPoint();
    void createSubNodeAtLocation(Vec3 point);
    GE_MovementLocatorNode& createNode(Vec3 point);
    void dropFirstNodes(std::size_t count);
    void drawLeg(Vec3 from, Vec3 to) const;

    GE_BaseHero& _hero;
    std::vector<Ref<GE_MovementLocatorNode>> _movementNodes;
};
