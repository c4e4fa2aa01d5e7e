#include "screens/encyclopedia/rich_content.hpp"

#include "engine/core/text.hpp"
#include "screens/common/arrangement.hpp"
#include "screens/encyclopedia/page_measures.hpp"

using namespace layout;

namespace {

constexpr float gap = 10.f;

std::string_view textOf(const pugi::xml_node& element, const char* attribute, const char* fallback = "") {
    return element.attribute(attribute).as_string(fallback);
}

float numberOf(const pugi::xml_node& element, const char* attribute) {
    return engine::parseFloat(textOf(element, attribute)).value_or(0.f);
}

std::optional<Color> colorOf(const pugi::xml_node& element) {
    const std::string_view name = textOf(element, "color");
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

void RichContent::add(const pugi::xml_node& element) {
    const std::string_view type = textOf(element, "type");
    if (type == "text") addText(element);
    if (type == "image") addImage(element);
    if (type == "space") _cursor -= numberOf(element, "space");
}

void RichContent::addText(const pugi::xml_node& element) {
    const std::string_view fontName = textOf(element, "font", "body");
    const std::string font = "font_BRAXO_" + std::string(fontName);
    const float scale = fontName == "body" ? encyclopedia::textScale : 1.f;
    const std::string_view align = textOf(element, "align"), text = textOf(element, "text");
    TextStyle style =
        wrapped({.font = font, .color = colorOf(element).value_or(blue)}, (_frame.w() - 2.f * gap) / scale);
    if (align == "centre") style = centred(style);
    if (align == "right") style = rightAligned(style);
    QVSpriteString& piece = layout::addText(
        _screen, _frame, "Text", textOf(element, "case") == "all caps" ? engine::toUpper(text) : text, style);
    piece.object().setLocalScale(scale);
    place(piece, {0.f, piece.stringHeight() * 0.5f * scale}, element, scale);
}

void RichContent::addImage(const pugi::xml_node& element) {
    QVBaseObject& piece = addSprite(_screen, _frame, textOf(element, "name"));
    if (const std::optional<Color> color = colorOf(element)) tint(piece, *color);
    if (element.attribute("size")) piece.object().setLocalScale(numberOf(element, "size") / piece.h());
    place(piece, {piece.w2(), piece.h2()}, element);
    if (textOf(element, "flip") == "true")
        piece.object().setLocalScale(piece.object().localScale() * Vec3(-1.f, 1.f, 1.f));
}

void RichContent::place(QVBaseObject& piece, Vec2 halfSize, const pugi::xml_node& element, float textScale) {
    const std::string_view align = textOf(element, "align");
    float x = (align == "inline" ? _previousRight : _frame.borderLeft()) + gap + halfSize.x;
    if (align == "centre") x = _frame.x();
    if (align == "right") x = _frame.borderRight() - gap - halfSize.x;
    const bool sharesLine = textOf(element, "inline") == "true";
    moveTo(piece, x, sharesLine ? _previousY : _cursor - gap - halfSize.y - numberOf(element, "leadingSpace"));

    // A text measures its edges unscaled.
    const float bottom = piece.y() - (piece.y() - piece.borderBottom()) * textScale;
    _cursor = std::min(_cursor, bottom - numberOf(element, "trailingSpace"));
    _previousRight = piece.x() + (piece.borderRight() - piece.x()) * textScale;
    _previousY = piece.y();
}
