#pragma once
#include "battle/map/ground_renderable.hpp"
#include "enemies/gib_type.hpp"

/// A gib or a casing. It flies, bounces, and after five seconds is painted into the ground.
class GE_ExplodedShrap final : public GE_DynamicGroundRenderable {
public:
    static void describe(engine::Fields<GE_ExplodedShrap>& fields);
    void refresh() override;
    void update() override;
    void destruct() override;
    void onContact(SceneObject& other) override;

    /// Only the first force of each use counts.
    void setForce(Vec3 forceVector);
    /// A proxy flies unseen, only to draw a trail.
    void setAsInvisProxy();
    void setNormal();
    void setChunkyLifespan(float multiplier);
    void chunkyExplode();

    Ref<engine::RigidBody> rb;
    bool isProxy = false;
    /// Bursts into smaller pieces instead of settling.
    bool isLargeChunk = false;
    /// Goes off on touching the ground, or when its time is up.
    bool isExplosive = false;
    float explosiveFireDMG = 0.f;
    /// The ground has already counted it: a drop that spread into a stain.
    bool hasGroundMark = false;
    /// Where it burst from, on the ground. A drop flung far from it soaks away, so that stains pool where things fell.
    Vec3 burstOrigin{};

private:
    static constexpr float flightSeconds = 5.f;

    bool hasEnded() const;
    void fly();
    void explode(bool onContact);
    void settle();
    void setProxy(bool proxy);

    float _lifeSpanOverride = flightSeconds;
    bool _hasForce = false;
    bool _isSetForBaking = false;
    bool _didDestruct = false;
};
