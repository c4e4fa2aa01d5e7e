/*
 * Builds the composite widgets that screens share: sprites, texts, labelled buttons, number
 * badges, skill circles and the dimming layers behind a popup. A button is a container holding a
 * coloured frame sprite and a text. Both button builders scale the frame first and then hand it to
 * labelButton, which copies the frame's size to the container and fits the text to it. They return
 * the container, so moving that moves frame and text together. The popup layers also register a
 * touch interaction, which catches input beside the popup.
 */
#include "data/assets.hpp"
#include "data/code_names.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "framework/mesh_util.hpp"
#include "framework/screen_base.hpp"
#include "framework/sprite_string.hpp"
#include "menu/widgets/notification_circle.hpp"
#include "menu/widgets/panel.hpp"

namespace {

constexpr float labelMargin = 10.f;
constexpr float badgeInset = 5.f;
constexpr float badgeLift = 25.f;
constexpr float underlayDepth = 25.f;
constexpr float backwashDepth = 50.f;

}  // namespace

// A null parent is allowed and leaves the sprite wherever createSpriteNamed put it.
QVBaseObject* QVUIScreenBase::createSpriteIn(const QVBaseObject* parent, std::string_view spriteName) {
    QVBaseObject* sprite = createSpriteNamed(spriteName);
    if (parent) sprite->object().setParent(&parent->object());
    return sprite;
}

QVSpriteString* QVUIScreenBase::createTextIn(const QVBaseObject* parent, std::string_view objectName,
                                             std::string_view text, const TextStyle& style) {
    auto* created = createCustomObject<QVSpriteString>(objectName);
    if (parent) created->object().setParent(&parent->object());
    created->setString(text, style);
    return created;
}

QVBaseObject* QVUIScreenBase::createLabeledRectangularBtn(std::string_view label, Color baseColor, Color labelColor,
                                                          bool, float scaleX, float scaleY, std::string_view customFont,
                                                          std::string_view customSprite) {
    QVBaseObject* container = createCustomObject("btnContainer");
    QVBaseObject* frame = createButtonFrame(*container, customSprite, baseColor);
    // Scaled before labelButton runs, because that reads the frame's w() and h() for the
    // container's size and the text's line width.
    frame->object().setLocalScale({scaleX, scaleY, 1.f});
    labelButton(*container, *frame, label, labelColor, customFont);
    return container;
}

QVBaseObject* QVUIScreenBase::createFittedLabeledRectangularBtn(std::string_view label, Color baseColor,
                                                                Color labelColor, QVBaseObject* fitToParent,
                                                                bool fitHalf, float fitInset, float scaleY,
                                                                std::string_view customFont,
                                                                std::string_view customSprite) {
    QVBaseObject* container = createCustomObject("btnContainer");
    container->object().setParent(&fitToParent->object());
    QVBaseObject* frame = createButtonFrame(*container, customSprite, baseColor);
    // With a w() of 300, an inset of 20 and a frame 140 wide, the x scale becomes 280 / 140 = 2.
    // The inset comes off once in total, not once per side, and with fitHalf it comes off w2() in
    // full.
    const float fittedWidth = (fitHalf ? fitToParent->w2() : fitToParent->w()) - fitInset;
    frame->object().setLocalScale({fittedWidth / frame->w(), scaleY, 1.f});
    labelButton(*container, *frame, label, labelColor, customFont);
    return container;
}

QVBaseObject* QVUIScreenBase::createButtonFrame(const QVBaseObject& container, std::string_view customSprite,
                                                Color color) {
    QVBaseObject* frame =
        createSpriteIn(&container, customSprite.empty() ? names::sprite("gRectangularBtnA") : customSprite);
    frame->LPZ();
    QVMeshUtil::setMeshColorOnObject(frame->object(), color);
    return frame;
}

void QVUIScreenBase::labelButton(QVBaseObject& container, const QVBaseObject& frame, std::string_view label,
                                 Color color, std::string_view customFont) {
    container.setW(frame.w());
    container.setH(frame.h());
    // A frame 280 wide leaves 270 for a line of text.
    const TextStyle style{.font = customFont.empty() ? BRAXOAssets::font_subHeading : customFont,
                          .color = color,
                          .lineWidth = frame.w() - labelMargin};
    QVSpriteString* text = createTextIn(&container, "btnLabel", label, style);
    // The text's width depends on its string, so it can be shifted only after createTextIn has set
    // that.
    text->setLx(-text->w2());
    text->setY(container.y());
}

UIO_NotificationCircle* QVUIScreenBase::setNotificationOnObject(QVBaseObject* target, int number, bool top,
                                                                bool right) {
    auto* badge = createCustomObject<UIO_NotificationCircle>("notificationCircle");
    badge->InitNotificationCircle(target, number);
    // The inset grows with the target's scale: a w2() and h2() of 60 and 30 at scale 2 give 60 -
    // 10 = 50 and 30 - 10 = 20. The signs below then pick one of the four corners.
    const Vec2 corner = Vec2(target->w2(), target->h2()) - badgeInset * Vec2(target->object().localScale());
    badge->setLx(right ? corner.x : -corner.x);
    badge->setLy(top ? corner.y : -corner.y);
    // A lower z is nearer the viewer; the popup layers below use positive depths to get behind.
    badge->setZ(target->z() - badgeLift);
    return badge;
}

QVBaseObject* QVUIScreenBase::createSkillCircle(int number, float scale) {
    QVBaseObject* circle = createSpriteNamed(names::sprite("gSkillPointsCircle"));
    circle->object().setParent(&object());
    // Three digits take the subheading font: 99 still gets the heading font, 100 does not.
    const TextStyle style{.font = number >= 100 ? BRAXOAssets::font_subHeading : BRAXOAssets::font_heading,
                          .alignment = stringAlignment::center};
    createTextIn(circle, "btnLabel", std::to_string(number), style)->LPZ();
    // The number is a child of the circle, so this one scale resizes both.
    circle->object().setLocalScale(scale);
    return circle;
}

void QVUIScreenBase::CreatePanelUnderlay(QVBaseObject* popup, Color underlayColor, Color backwashColor) {
    // Both layers are children of the popup and so follow its movement and scale. The depth is a
    // local z, which puts the backwash at 50 behind the underlay at 25.
    const auto createBehindPopup = [&](std::string_view sprite, Vec2 size, Color color, float depth) {
        auto* panel = createCustomObject<UIO_SlicedPanel>("optionsBox");
        panel->initObject(sprite, {}, size.x, size.y, color);
        panel->object().setParent(&popup->object());
        panel->object().setLocalPosition({0.f, 0.f, depth});
        return panel;
    };
    // Each padding is added once to the full size: a popup 400 wide with a _paddingSide of 60 gets
    // an underlay of 460, which is 30 more on either side.
    createBehindPopup(names::sprite("gFrameUnderlay"), {popup->w() + _paddingSide, popup->h() + _paddingVertical},
                      underlayColor, underlayDepth);

    // Far larger than the screen, so that it covers it even while the popup is growing from nothing.
    auto* backwash =
        createBehindPopup(names::sprite("gWhiteOut"), Vec2(width(), height()) * 1.1f, backwashColor, backwashDepth);
    // With the factor 1.1 this makes 5.5 screens, so at a popup scale of 0.2 the layer still spans
    // 1.1.
    backwash->object().setLocalScale(5.f);
    // Drawn last, so that it dims text too. The underlay's depth keeps it off the popup.
    if (auto* renderer = backwash->object().findInChildren<engine::MeshRenderer>())
        renderer->ownMaterial().renderQueue = engine::renderQueue::text + 1;
    // Handling all phases matters: handleUp reports a release as consumed only for an interaction
    // that triggers on up. The factor 100 adds 99 times the layer's longer side to both its width
    // and its height.
    setObjectInteraction(backwash, interactionPhase::all, doNothing, {}, 100.f);
}
