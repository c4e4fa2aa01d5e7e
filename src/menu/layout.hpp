#pragma once
#include <string_view>

#include "data/assets.hpp"
#include "data/code_names.hpp"
#include "framework/screen_base.hpp"
#include "framework/sprite_string.hpp"

class UIO_SlicedPanel;
class UIO_StretchedPanel;

/// The few moves from which screens and widgets are put together.
namespace layout {

inline constexpr Color blue = BRAXOAssets::gcol_btnBlue;
inline constexpr Color orange = BRAXOAssets::gcol_btnOrange;
inline constexpr Color deepBlue = BRAXOAssets::gcol_deepBlue;
/// For the words on a button.
inline constexpr Color labelBlue = BRAXOAssets::gcol_btnTextLabelDarkBlue;
inline constexpr Color white = engine::colors::white;

/// The gaps between the parts of a panel.
inline constexpr float innerSide = QVUIScreenBase::_innerPaddingSide;
inline constexpr float innerVertical = QVUIScreenBase::_innerPaddingVertical;

constexpr TextStyle heading(Color color = white) {
    return {.font = BRAXOAssets::font_heading, .color = color};
}
constexpr TextStyle subHeading(Color color = white) {
    return {.font = BRAXOAssets::font_subHeading, .color = color};
}
constexpr TextStyle body(Color color = white) {
    return {.font = BRAXOAssets::font_body, .color = color};
}
constexpr TextStyle centred(TextStyle style) {
    style.alignment = stringAlignment::center;
    return style;
}
constexpr TextStyle rightAligned(TextStyle style) {
    style.alignment = stringAlignment::right;
    return style;
}
/// The middle of all lines lies at the text's origin.
constexpr TextStyle midHeight(TextStyle style) {
    style.vertAlignment = stringVerticalAlignment::center;
    return style;
}
constexpr TextStyle wrapped(TextStyle style, float lineWidth) {
    style.lineWidth = lineWidth;
    return style;
}
/// Wrapped, and centred both ways.
constexpr TextStyle paragraph(TextStyle style, float lineWidth) {
    return wrapped(midHeight(centred(style)), lineWidth);
}

/// Puts `child` under `parent`, at a local position and at the size that it has now.
template <class Object>
Object& pin(Object* child, const QVBaseObject& parent, Vec3 localPosition = Vec3(0.f)) {
    child->object().setParent(&parent.object());
    child->object().setLocalPosition(localPosition);
    return *child;
}

void tint(const QVBaseObject& object, Color color);
void moveToMaskLayer(const QVBaseObject& object);
/// An unseen rectangle that hides what lies behind it on the mask layer. The parent may be none.
QVBaseObject& makeMask(QVUIScreenBase& screen, const QVBaseObject* parent, Vec2 size);

/// Shrinks a model about its feet, if it reaches above that world height.
void keepBelow(const QVBaseObject& model, float ceiling);

/// Destructs the object, if there is one, and forgets it at once: it would linger to the end of the frame.
template <class Object>
void discard(Ref<Object>& object) {
    if (object && !object->object().isDoomed()) object->destruct();
    object = nullptr;
}

QVBaseObject& addSprite(QVUIScreenBase& screen, const QVBaseObject& parent, std::string_view sprite,
                        Vec3 localPosition = Vec3(0.f));
QVSpriteString& addText(QVUIScreenBase& screen, const QVBaseObject& parent, std::string_view name,
                        std::string_view text, const TextStyle& style, Vec3 localPosition = Vec3(0.f));
UIO_StretchedPanel& addDivider(QVUIScreenBase& screen, const QVBaseObject& parent, std::string_view name, float length,
                               Color color, Vec3 localPosition = Vec3(0.f));
/// Its borders are still those of a level one.
UIO_StretchedPanel& addUprightDivider(QVUIScreenBase& screen, const QVBaseObject& parent, std::string_view name,
                                      float length, Color color, Vec3 localPosition = Vec3(0.f));
/// A thin blue bar with a title, across a popup.
UIO_StretchedPanel& addSectionBar(QVUIScreenBase& screen, const QVBaseObject& popup, std::string_view name,
                                  std::string_view title);
/// A bar with a centred heading, as wide as `frame`, that stands on the line at world height `bottom`.
UIO_StretchedPanel& addTitleBar(QVUIScreenBase& screen, const QVBaseObject& parent, const QVBaseObject& frame,
                                std::string_view title, Color color, float bottom);

/// How a popup's frame looks. Its title is in the heading font.
struct Popup {
    std::string_view sprite = names::sprite("gFrameWithTitle");
    std::string_view title{};
    Vec2 size;
    Color color = blue;
    Color underlay = deepBlue;
    float titleOffsetY = 0.f;
};
/// The frame over its underlay and a wash that swallows all other touches, at the centre of the screen.
UIO_SlicedPanel& createPopup(QVUIScreenBase& screen, std::string_view name, const Popup& popup);

/// One of several hollow buttons of which one is chosen: bright and near, or dark and further back.
void markChoice(QVBaseObject& button, bool chosen, float chosenDepth, float otherDepth);

}  // namespace layout
