/*
 * Turns page elements, one at a time, into texts and sprites stacked under the frame's title bar.
 * The text and image builders create and scale a piece, then hand it to the shared placing step,
 * which positions it and moves the cursor. That step also records the piece's right edge and
 * height, so the result depends on the order in which elements are added.
 */
#include "screens/encyclopedia/rich_content.hpp"

#include "engine/core/text.hpp"
#include "screens/common/arrangement.hpp"
#include "screens/encyclopedia/page_measures.hpp"

using namespace layout;

namespace {

constexpr float gap = 10.f;

// An unlisted or empty name gives no colour: a text then falls back on blue, and an image stays
// untinted.
std::optional<Color> colorOf(const PageElement& element) {
    const std::string_view name = element.color;
    if (name == "white") return white;
    if (name == "blue") return blue;
    if (name == "orange") return orange;
    if (name == "red") return BRAXOAssets::gcol_healthRed;
    return std::nullopt;
}

}  // namespace

RichContent::RichContent(QVUIScreenBase& screen, const QVBaseObject& frame)
    : _screen(screen),
      _frame(frame),
      _cursor(frame.borderTop() - encyclopedia::titleBarHeight),
      _previousRight(frame.borderLeft()),
      _previousY(_cursor) {}

void RichContent::add(const PageElement& element) {
    if (element.type == "text") addText(element);
    if (element.type == "image") addImage(element);
    if (element.type == "space") _cursor -= element.space;
}

void RichContent::addText(const PageElement& element) {
    const std::string_view fontName = element.font;
    const std::string font = "font_BRAXO_" + std::string(fontName);
    const float scale = fontName == "body" ? encyclopedia::textScale : 1.f;
    const std::string_view align = element.align, text = element.text;
    // Wrapping happens before scaling, so the width is divided by the scale: 380 usable units at
    // scale 0.5 wrap at 760.
    TextStyle style =
        wrapped({.font = font, .color = colorOf(element).value_or(blue)}, (_frame.w() - 2.f * gap) / scale);
    if (align == "centre") style = centred(style);
    if (align == "right") style = rightAligned(style);
    QVSpriteString& piece = layout::addText(
        _screen, _frame, "Text", element.textCase == "all caps" ? engine::toUpper(text) : text, style);
    piece.object().setLocalScale(scale);
    place(piece, {0.f, piece.stringHeight() * 0.5f * scale}, element, scale);
}

void RichContent::addImage(const PageElement& element) {
    QVBaseObject& piece = addSprite(_screen, _frame, element.name);
    if (const std::optional<Color> color = colorOf(element)) tint(piece, *color);
    // The size is the wanted height: 50 for a sprite 200 high gives scale 0.25. Zero keeps the
    // sprite's own size.
    if (element.size > 0.f) piece.object().setLocalScale(element.size / piece.h());
    place(piece, {piece.w2(), piece.h2()}, element);
    // Mirrored after placing, so that the edges are measured on the unflipped sprite.
    if (element.flip)
        piece.object().setLocalScale(piece.object().localScale() * Vec3(-1.f, 1.f, 1.f));
}

void RichContent::place(QVBaseObject& piece, Vec2 halfSize, const PageElement& element, float textScale) {
    const std::string_view align = element.align;
    float x = (align == "inline" ? _previousRight : _frame.borderLeft()) + gap + halfSize.x;
    if (align == "centre") x = _frame.x();
    if (align == "right") x = _frame.borderRight() - gap - halfSize.x;
    moveTo(piece, x, element.sharesLine ? _previousY : _cursor - gap - halfSize.y - element.leadingSpace);

    // A text measures its edges unscaled.
    const float bottom = piece.y() - (piece.y() - piece.borderBottom()) * textScale;
    // The minimum keeps a low piece that shares a line with a taller one from pulling the cursor
    // up again.
    _cursor = std::min(_cursor, bottom - element.trailingSpace);
    _previousRight = piece.x() + (piece.borderRight() - piece.x()) * textScale;
    _previousY = piece.y();
}
