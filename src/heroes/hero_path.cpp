/*
 * Finds a walkable way around movement blocks and keeps it as a list of markers. resolve() casts
 * fans of rays from point to point until the goal is in plain sight, cuts off needless first way
 * points and then appends the destination. follow() is meant to be called repeatedly: it draws the
 * path, drops the front marker once reached and tells the hero where to head. HeroPath destroys
 * the markers itself when it drops them.
 */
#include "heroes/hero_path.hpp"

#include <algorithm>
#include <deque>

#include "battle/steering.hpp"
#include "data/assets.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "framework/core_system.hpp"
#include "heroes/hero.hpp"
#include "units/battle_access.hpp"
#include "units/combat_math.hpp"

namespace {

using Fan = GE_PathfindingRayFan;

/// Toward the centre of the block in the way, and past it if the hero is almost touching it.
Vec3 fanTarget(Vec3 from, Vec3 blockCentre, float lengthOfOrder) {
    constexpr float close = 75.f;
    // On an order of 200 with the block's centre 50 away, the fan aims 100 out. Orders of 75 or
    // less aim at the centre itself.
    const float reach = lengthOfOrder > close && distance(from, blockCentre) < close ? 2.f : 1.f;
    return from + (blockCentre - from) * reach;
}

/// The free ray that ends nearest the goal; without one, the best blocked ray of a fan that is mostly open.
std::optional<Vec3> wayOutOf(const Fan& fan) {
    constexpr float usefulSqrReach = 2500.f;
    constexpr float usefulOpenness = 0.33f;

    const auto free = std::ranges::find_if(fan.fannedNodes, &GE_PathfindingNode::madeItToEndOfCast);
    if (free != fan.fannedNodes.end()) return free->endPoint;
    if (fan.longestCastSqr > usefulSqrReach && fan.percentageSuccess > usefulOpenness)
        return fan.fannedNodes.front().endPoint;
    return std::nullopt;
}

std::optional<Vec3> nextBestEndOf(Fan& fan) {
    // The index advances before it is read, so repeated calls on one fan give successive ends
    // until none are left.
    const auto index = static_cast<std::size_t>(++fan.bestNodeIndex);
    if (index >= fan.fannedNodes.size()) return std::nullopt;
    return fan.fannedNodes[index].endPoint;
}

}  // namespace

void HeroPath::resolve(Vec3 destination) {
    constexpr Vec3 aboveGround{0.f, 0.1f, 0.f};
    clear();
    findWayPoints(destination);
    // Has to run before the destination is appended, so that only way points are tested and
    // dropped.
    skipToLastVisibleWayPoint();
    appendDestination(destination + aboveGround);
}

void HeroPath::findWayPoints(Vec3 destination) {
    constexpr std::size_t mostFans = 15;
    constexpr int raysPerFan = 25;
    constexpr Vec3 ankleHeight{0.f, 0.5f, 0.f};

    const float lengthOfOrder = distance(_hero.position(), destination);
    std::optional<Vec3> from = _hero.position() + ankleHeight;
    // A deque, because fans keep pointers to their parents: emplace_back leaves references to its
    // elements valid, where a vector might move them.
    std::deque<Fan> fans;
    while (fans.size() < mostFans) {
        const auto block = _hero.rayCastAgainstMovementBlocksFromPointToPoint(*from, destination, 0.f);
        // The goal is in plain sight from here. On a clear field this happens at the first cast,
        // and the path consists of the destination alone.
        if (!block) return;

        Fan* parent = fans.empty() ? nullptr : &fans.back();
        Fan& fan = fans.emplace_back();
        fan.parentUnit = &_hero;
        fan.parentRayFan = parent;
        fan.castRays(*from, fanTarget(*from, block->object->position(), lengthOfOrder), destination, raysPerFan);

        from = wayOutOf(fan);
        if (from) {
            createSubNodeAtLocation(*from);
        } else {
            // A dead end falls back on the previous fan's next ray, or on this fan's own if it is
            // the first.
            from = nextBestEndOf(parent ? *parent : fan);
            if (!from) return;
        }
    }
    engine::log::info("pathfinding gave up");
}

void HeroPath::skipToLastVisibleWayPoint() {
    // Runs from the last node backwards. If node 2 of 4 is the furthest in sight, nodes 0 and 1
    // are dropped and 2 becomes the front. Node 0 needs no test, having nothing before it.
    for (std::size_t index = _movementNodes.size(); index-- > 1;) {
        if (_hero.rayCastAgainstMovementBlocksFromPointToPoint(_hero.position(), _movementNodes[index]->position(),
                                                               0.f))
            continue;
        dropFirstNodes(index);
        return;
    }
}

void HeroPath::createSubNodeAtLocation(Vec3 point) {
    createNode(point).setAsSubNode();
}

GE_MovementLocatorNode& HeroPath::createNode(Vec3 point) {
    QVBaseObject* marker =
        _hero.parentSystem()->createObjectFromPrefab(BRAXOAssets::instance->mapHUD_destinationLocator);
    GE_MovementLocatorNode& node = *_movementNodes.emplace_back(dynamic_cast<GE_MovementLocatorNode*>(marker));
    node.object().setPosition(point);
    // A clone's markers exist and guide it, but aren't shown.
    node.object().setActive(!_hero.isClone);
    return node;
}

void HeroPath::clear() {
    dropFirstNodes(_movementNodes.size());
}

void HeroPath::dropFirstNodes(std::size_t count) {
    const auto end = _movementNodes.begin() + static_cast<std::ptrdiff_t>(count);
    std::for_each(_movementNodes.begin(), end, [](GE_MovementLocatorNode* node) {
        if (node) node->destruct();
    });
    _movementNodes.erase(_movementNodes.begin(), end);
}

std::optional<Vec3> HeroPath::follow() {
    constexpr float reachedWithin = 35.f;
    if (_movementNodes.empty()) return std::nullopt;

    // Copied, because the marker may be destroyed below. The goal is still returned in the call
    // that reaches it; the next call gives the following node.
    const Vec3 goal = _movementNodes.front()->position();
    drawLeg(_hero.position(), goal);
    if (engine::sqrDistance(_hero.position(), goal) < square(reachedWithin)) dropFirstNodes(1);
    for (std::size_t i = 1; i < _movementNodes.size(); ++i)
        drawLeg(_movementNodes[i]->position(), _movementNodes[i - 1]->position());
    return goal;
}

void HeroPath::drawLeg(Vec3 from, Vec3 to) const {
    constexpr float width = 2.f;
    if (_hero.isClone) return;
    fxManager().addGradientGeometryLine(GE_SubSys_FXManager::blendMode::normal, from, to, width, BRAXOAssets::HUD_Blue,
                                        BRAXOAssets::HUD_Blue_10A, 1.f, 1.f, false);
}
