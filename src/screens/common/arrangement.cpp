/*
 * Holds the helpers with which menu screens create, place, tint and animate their widgets. Panels,
 * bars, dividers, strips and picture frames all go through one template that creates the object,
 * attaches it and then initialises it. The entrance helpers work through the Transition on a
 * button's object and share one flash delay, so that buttons entering in different ways flash at
 * the same time.
 */
#include "screens/common/arrangement.hpp"

#include "data/code_names.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "framework/mesh_util.hpp"
#include "menu/menu_system.hpp"

namespace layout {
namespace {

constexpr float flashDelay = 0.6f;

// Works for any kind of panel whose initObject takes these eight arguments. A null parent leaves
// the object where the screen created it.
template <class Kind>
Kind& make(QVUIScreenBase& screen, const QVBaseObject* parent, std::string_view name, const Panel& panel) {
    auto* made = screen.createCustomObject<Kind>(name);
    if (parent) made->object().setParent(&parent->object());
    made->initObject(panel.sprite, panel.title, panel.size.x, panel.size.y, panel.color, panel.titleOffset.x,
                     panel.titleOffset.y, panel.font);
    return *made;
}

}  // namespace

void goTo(std::string_view screenKey, std::string_view context) {
    UI_MenuSystem::instance->openUIScreen(screenKey, context);
}

UIO_SlicedPanel& makePanel(QVUIScreenBase& screen, const QVBaseObject* parent, std::string_view name,
                           const Panel& panel) {
    return make<UIO_SlicedPanel>(screen, parent, name, panel);
}

UIO_StretchedPanel& makeBar(QVUIScreenBase& screen, const QVBaseObject* parent, std::string_view name,
                            const Panel& bar) {
    return make<UIO_StretchedPanel>(screen, parent, name, bar);
}

UIO_StretchedPanel& makeDivider(QVUIScreenBase& screen, const QVBaseObject* parent, std::string_view name,
                                float length) {
    // The height of 0 is not used, since a bar takes its height from its sprite.
    return makeBar(screen, parent, name, {.sprite = names::sprite("gDividerHorThick"), .size = {length, 0.f}});
}

UIO_SlicedPanel& framePicture(QVUIScreenBase& screen, const QVBaseObject* parent, const QVBaseObject& picture,
                              float behind, std::string_view sprite) {
    // A picture of 100 by 80 gets a frame of 104 by 84, so 2 show along each edge. The title is a
    // blank, not empty, so the frame does get a title object.
    auto& frame = makePanel(screen, parent, "Picture frame", {sprite, " ", Vec2(picture.w(), picture.h()) + 4.f});
    // Taken as a world position, since the picture may have a different parent from the frame.
    frame.object().setPosition(picture.position() + Vec3(0.f, 0.f, behind));
    return frame;
}

UIO_SlicedPanel& makeStrip(QVUIScreenBase& screen, const QVBaseObject* parent, std::string_view name,
                           std::string_view title, float width, Color color) {
    // The offset lowers the title by 12.5 from the place near the top edge that the sprite's
    // height would give it.
    return makePanel(screen, parent, name, {names::sprite("gFrameFilled"), title, {width, 30.f}, color, {0.f, -12.5f}});
}

QVBaseObject& makeButton(QVUIScreenBase& screen, const QVBaseObject* parent, std::string_view label, Color color,
                         Vec2 scale, std::string_view font) {
    QVBaseObject* button = screen.createLabeledRectangularBtn(label, color, labelBlue, false, scale.x, scale.y, font);
    if (parent) button->object().setParent(&parent->object());
    return *button;
}

void moveTo(QVBaseObject& object, float x, float y) {
    // Takes world coordinates, while moveToLocal takes those of the parent; each reads back the
    // depth in its own space.
    object.object().setPosition({x, y, object.z()});
}

void moveToLocal(QVBaseObject& object, float x, float y) {
    object.object().setLocalPosition({x, y, object.lz()});
}

void tintAll(const QVBaseObject& object, Color color) {
    QVMeshUtil::setRecursiveMeshColorOnAllObjectsIn(object.object(), color);
}

void mirror(QVBaseObject& button) {
    // Both are set: baseScale for whatever later scales the button from it, the local scale for
    // how it looks now.
    button.baseScale = {-1.f, 1.f, 1.f};
    button.object().setLocalScale(button.baseScale);
}

engine::Rect areaOf(const QVBaseObject& object, Vec2 size) {
    // Measured from where the object stands at the moment of the call, so place the object first;
    // the area does not follow it later.
    return engine::Rect::around({object.x(), object.y()}, size);
}

void flashOnEntry(const QVBaseObject& button, bool isMajor) {
    Transition::TemplateButton(button.object(), isMajor, flashDelay);
}

void driftInAndFlash(const QVBaseObject& button, bool isMajor) {
    button.object().add<Transition>().SetFadeMove();
    flashOnEntry(button, isMajor);
}

void slideInAndFlash(const QVBaseObject& button, bool isMajor) {
    // The flash has to be set up first, because the next line fetches the Transition from the
    // object instead of adding one.
    flashOnEntry(button, isMajor);
    button.object().get<Transition>()->SetFadeMove(0.2f, {64.f, 0.f}, 0.9f, 0.5f);
}

void slideInFromRight(const QVBaseObject& content) {
    Transition::TemplatePanelContent(Transition::eDir::lt, {&content.object()});
}

std::string_view worldIconOf(std::string_view levelName) {
    // A result of 1 for the level's name selects the first icon, and every other result the
    // second.
    return BRAXOAssets::instance->GetTextureByName(levelName) == 1 ? names::sprite("gWorldIconHL")
                                                                   : names::sprite("gWorldIconSC");
}

QVBaseObject& makeWatermark(QVUIScreenBase& screen, const QVBaseObject& parent, std::string_view levelName,
                            float diameter) {
    // Each icon that worldIconOf can return needs a second sprite with the same name plus "Large".
    return addFaintSprite(screen, parent, std::string(worldIconOf(levelName)) + "Large", diameter);
}

QVBaseObject& addFaintSprite(QVUIScreenBase& screen, const QVBaseObject& parent, std::string_view sprite, float width) {
    QVBaseObject& icon = addSprite(screen, parent, sprite);
    // Sets the world depth, whatever depth the parent has.
    icon.setZ(-25.f);
    // A single factor keeps the proportions: a sprite 200 wide asked to be 500 grows 2.5 times
    // both ways, so only the width is met exactly.
    icon.object().setLocalScale(width / icon.w());
    if (auto* renderer = icon.object().get<engine::MeshRenderer>()) {
        // On the material, because the entrance animations bring every vertex back to full opacity.
        renderer->ownMaterial().shader = BRAXOAssets::instance->legacyTransparentShader;
        renderer->ownMaterial().color = white.withAlpha(0.16f);
    }
    return icon;
}

}  // namespace layout
