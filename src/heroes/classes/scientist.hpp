#pragma once
#include "heroes/hero.hpp"

class GE_ScientistTentacle;

/// Can swap his head for three laser tentacles.
class GE_Hero_Scientist final : public GE_BaseHero {
public:
    GE_Hero_Scientist();
    static void describe(engine::Fields<GE_Hero_Scientist>& fields);
    void update() override;
    void destruct() override;

    /// The rank has had its say in the duration.
    void badPotionTransform(int rank, float duration);

private:
    void updateTentacles();
    void removeTentacles();
    void regrowHead();

    Ref<SceneObject> head;
    std::vector<Ref<GE_ScientistTentacle>> _transformationParts;
    bool _isTransformed = false;
    bool _transforming = false;
    float _badPotionTimer = 0.f;
    float _tScaleY = 0.f;
};
