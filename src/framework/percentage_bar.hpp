#pragma once
#include "framework/base_object.hpp"

/// A bar of two stacked parts that share its height. Both are centred meshes as tall as the whole bar.
class QVVerticalPercentageBar final : public QVBaseObject {
public:
    static void describe(engine::Fields<QVVerticalPercentageBar>& fields);
    void init() override;
    float w() const override { return _baseSize.x; }
    float h() const override { return _baseSize.y; }

    /// `p` is the share of `barBottom`, from 0 to 1.
    void setPercentage(float p);
    void setTopColor(Color inColor);
    void setBottomColor(Color inColor);

    Ref<SceneObject> barTop;
    Ref<SceneObject> barBottom;

private:
    Vec2 _baseSize{0.f};
};
