#pragma once
#include "enemies/enemy.hpp"

/// A flyer that weaves round its path. Its root stays on the ground, and its body bobs above that.
class HoveringEnemy : public GE_BaseEnemy {
public:
    void init() override;

protected:
    void hover(SceneObject& body, float height);

private:
    float _oxSin = 0.f;
    float _ozSin = 0.f;
    float _bobSin = 0.f;
};

class GE_Helicrab final : public HoveringEnemy {
public:
    static void describe(engine::Fields<GE_Helicrab>& fields);
    void update() override;

private:
    Ref<SceneObject> innerTransform;
};

class GE_HelicrabPropeller final : public engine::Component {
public:
    static void describe(engine::Fields<GE_HelicrabPropeller>& fields);
    void update() override;

    /// Degrees a second.
    float speed = 500.f;
    bool useLocalSpace = true;
};

/// Drops a shoal of cods when it dies.
class GE_EnemySC_Puffalin final : public HoveringEnemy {
public:
    static void describe(engine::Fields<GE_EnemySC_Puffalin>& fields);
    void update() override;
    void killUnit(GE_BaseUnit* killedBy) override;

    bool isForte = false;
    int numCod = 5;

private:
    Ref<SceneObject> puffalinBody;
};
