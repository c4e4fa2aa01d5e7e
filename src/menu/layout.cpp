/*
 * Builds the shared pieces of screens and popups, and adjusts their colour, size and layer. Most
 * builders have the screen create an object, give it its content and then hand it to pin(), which
 * sets parent and local position. A caller that wants another height sets it afterwards, since
 * pin() would overwrite it. createPopup() and makeMask() do not pin, so their callers place the
 * result. No state is kept between calls.
 */
#include "menu/layout.hpp"

#include "data/code_names.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "framework/mesh_util.hpp"
#include "menu/widgets/panel.hpp"

namespace layout {

void tint(const QVBaseObject& object, Color color) {
    QVMeshUtil::setMeshColorOnObject(object.object(), color);
}

// The factor compares the allowed height with the present one, both measured from the model's
// origin: feet at 100, top at 300 and a ceiling of 200 give 100 / 200, so the model is halved and
// ends at 200. The ceiling must lie above the origin, or the factor is zero or negative.
void keepBelow(const QVBaseObject& model, float ceiling) {
    SceneObject& figure = model.object();
    const float top = engine::visibleBounds(figure).max.y;
    if (top > ceiling) figure.setLocalScale(figure.localScale() * ((ceiling - model.y()) / (top - model.y())));
}

// Children move along, but one added later does not, so call this once the object is complete.
void moveToMaskLayer(const QVBaseObject& object) {
    object.object().setLayerRecursively(engine::Layer::QVUIMask);
}

QVBaseObject& makeMask(QVUIScreenBase& screen, const QVBaseObject* parent, Vec2 size) {
    QVBaseObject& mask = *screen.createSpriteIn(parent, names::sprite("gWhiteSquare"));
    // Scale is wanted size over the sprite's own size: 650 across a sprite 10 wide gives 65.
    mask.object().setLocalScale({size.x / mask.w(), size.y / mask.h(), 1.f});
    if (auto* renderer = mask.object().get<engine::MeshRenderer>())
        renderer->setSharedMaterial(BRAXOAssets::instance->mat_maskOccluder);
    moveToMaskLayer(mask);
    return mask;
}

QVBaseObject& addSprite(QVUIScreenBase& screen, const QVBaseObject& parent, std::string_view sprite,
                        Vec3 localPosition) {
    return pin(screen.createSpriteNamed(sprite), parent, localPosition);
}

QVSpriteString& addText(QVUIScreenBase& screen, const QVBaseObject& parent, std::string_view name,
                        std::string_view text, const TextStyle& style, Vec3 localPosition) {
    auto* created = screen.createCustomObject<QVSpriteString>(name);
    created->setString(text, style);
    return pin(created, parent, localPosition);
}

UIO_StretchedPanel& addDivider(QVUIScreenBase& screen, const QVBaseObject& parent, std::string_view name, float length,
                               Color color, Vec3 localPosition) {
    auto* divider = screen.createCustomObject<UIO_StretchedPanel>(name);
    divider->initObject(names::sprite("gDividerHorThick"), "", length, color);
    return pin(divider, parent, localPosition);
}

UIO_StretchedPanel& addUprightDivider(QVUIScreenBase& screen, const QVBaseObject& parent, std::string_view name,
                                      float length, Color color, Vec3 localPosition) {
    UIO_StretchedPanel& divider = addDivider(screen, parent, name, length, color, localPosition);
    divider.object().setLocalEulerAngles({0.f, 0.f, 90.f});
    return divider;
}

UIO_StretchedPanel& addSectionBar(QVUIScreenBase& screen, const QVBaseObject& popup, std::string_view name,
                                  std::string_view title) {
    auto* bar = screen.createCustomObject<UIO_StretchedPanel>(name);
    bar->initObject(names::sprite("gTitleBarThin"), title, popup.w(), blue);
    return pin(bar, popup, {0.f, 0.f, -5.f});
}

UIO_StretchedPanel& addTitleBar(QVUIScreenBase& screen, const QVBaseObject& parent, const QVBaseObject& frame,
                                std::string_view title, Color color, float bottom) {
    auto* bar = screen.createCustomObject<UIO_StretchedPanel>("Mid Title");
    bar->initObject(names::sprite("gTitleBar"), title, frame.w(), color, 0.f, 0.f, BRAXOAssets::font_heading);
    bar->centerTextHorizontally();
    bar->centerTextVertically();
    // pin() goes first because it resets the position. setY() places the bar's middle, so a bar 40
    // high on a bottom of 100 gets its centre at 120.
    pin(bar, parent, {0.f, 0.f, -5.f}).setY(bottom + bar->h2());
    return *bar;
}

UIO_SlicedPanel& createPopup(QVUIScreenBase& screen, std::string_view name, const Popup& popup) {
    auto* frame = screen.createCustomObject<UIO_SlicedPanel>(name);
    frame->initObject(popup.sprite, popup.title, popup.size.x, popup.size.y, popup.color, 0.f, popup.titleOffsetY,
                      BRAXOAssets::font_heading);
    screen.CreatePanelUnderlay(frame, popup.underlay, popup.color);
    return *frame;
}

// Changes this button alone. When the choice moves, the caller has to call it for the button that
// loses it as well.
void markChoice(QVBaseObject& button, bool chosen, float chosenDepth, float otherDepth) {
    tint(button, chosen ? blue : deepBlue);
    button.setLz(chosen ? chosenDepth : otherDepth);
}

}  // namespace layout
