/*
 * Shows a share by scaling two parts and sliding them so that they always meet. init must run
 * before setPercentage, which relies on the height measured there.
 */
#include "framework/percentage_bar.hpp"

#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/fields.hpp"

ENGINE_COMPONENT(QVVerticalPercentageBar);

namespace {

void recolor(SceneObject& part, Color color) {
    // Overwrites the colours the mesh already has; unlike QVMeshUtil it adds none.
    if (auto* renderer = part.get<engine::MeshRenderer>()) std::ranges::fill(renderer->ownMesh().editColors(), color);
}

void span(SceneObject& part, float share, float centerY) {
    part.setLocalScale({1.f, share, 1.f});
    part.setLocalPosition({0.f, centerY, 0.f});
}

}  // namespace

void QVVerticalPercentageBar::describe(engine::Fields<QVVerticalPercentageBar>& fields) {
    fields.inherit<QVBaseObject>();
    fields.required("barTop", &QVVerticalPercentageBar::barTop);
    fields.required("barBottom", &QVVerticalPercentageBar::barBottom);
}

void QVVerticalPercentageBar::init() {
    QVBaseObject::init();
    // Measured once, while barBottom still has its full size.
    _baseSize = Vec2(engine::visibleBounds(*barBottom).size());
}

// With a height of 10 and p = 0.3, barBottom covers y from 2 to 5 and barTop from -5 to 2.
void QVVerticalPercentageBar::setPercentage(float p) {
    span(*barBottom, p, (1.f - p) * h() * 0.5f);
    span(*barTop, 1.f - p, -0.5f * h() * p);
}

void QVVerticalPercentageBar::setTopColor(Color inColor) {
    recolor(*barTop, inColor);
}

void QVVerticalPercentageBar::setBottomColor(Color inColor) {
    recolor(*barBottom, inColor);
}
