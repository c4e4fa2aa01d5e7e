/*
 * Lays out a text in a bitmap font as a stack of lines made of glyph objects. Setting a text
 * applies the replacements, clears the old lines, walks the characters with a pen that glyphs,
 * spaces and breaks move, and then shifts the finished lines to suit the alignments. The layout
 * steps share the pen and append to the last line, so a line must exist before the first glyph is
 * placed.
 */
#include "framework/sprite_string.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/reset_hook.hpp"
#include "engine/core/text.hpp"
#include "framework/bitmap_font.hpp"
#include "framework/core_system.hpp"
#include "framework/mesh_util.hpp"

namespace {

constexpr float glyphGap = 2.f;
constexpr float lineGap = 1.f;
/// Of the space glyph's advance in pixels.
constexpr float spaceShare = 0.6f;
/// Of the font's line height in pixels: how far the tops of the glyph cells lie above a line's origin.
constexpr float ascentShare = 0.3f;

const engine::ResetHook forgetReplacements([] {
    QVSpriteString::replacements.clear();
    QVSpriteString::frontReplacements.clear();
});

std::string withReplacements(std::string text) {
    // Each rule works on the result of the rules before it, so their order matters. The front
    // rules come last and also see text that the first group produced.
    for (const auto& [from, to] : QVSpriteString::replacements) text = engine::replaceAll(text, from, to);
    for (const auto& [from, to] : QVSpriteString::frontReplacements)
        if (text.starts_with(from)) text.replace(0, from.size(), to);
    return text;
}

float spaceWidth(std::string_view font) {
    const auto space = QVBitmapFontLoader::getSpriteForKeycode(U' ', font);
    return space ? space->xAdvance * spaceShare : 0.f;
}

/// Both alignments count 0, 1, 2 from the start of the text to its end.
float alignedShare(auto alignment) {
    return static_cast<float>(alignment) * 0.5f;
}

}  // namespace

void QVSpriteString::setString(std::string_view inString, std::string_view inFont, Color inColor, bool) {
    if (inString == _currentString) return;
    // Copied first, because the argument may be a view into _currentString, which beginLayout
    // empties.
    std::string text = withReplacements(std::string(inString));
    beginLayout(inFont);
    _currentString = std::move(text);
    layOut(inFont, inColor);
    alignLines();
}

void QVSpriteString::setString(std::string_view inString, const TextStyle& style) {
    alignment = style.alignment;
    vertAlignment = style.vertAlignment;
    lineWidth = style.lineWidth;
    setString(inString, style.font, style.color);
}

void QVSpriteString::SetDigitSequence(float inValue, std::string_view inFont, Color inColor, int min, int max) {
    // The fraction is cut off, then max is applied before min: 7.9 in the range 0 to 5 becomes 7,
    // then 5. Should min exceed max, min wins.
    setString(std::to_string(std::max(min, std::min(engine::truncToInt(inValue), max))), inFont, inColor);
}

void QVSpriteString::beginLayout(std::string_view font) {
    const float lineHeight = QVBitmapFontLoader::GetLineHeight(font);
    if (lineHeight == -1.f) engine::log::error("String height could not be obtained for the font: {}", font);
    _stringHeight = lineHeight * 0.5f;
    _yOffset = lineHeight * ascentShare;
    _xStack = _yStack = 0.f;
    clearString();
    AddLine();
}

void QVSpriteString::layOut(std::string_view font, Color color) {
    std::u32string text = engine::decodeUtf8(_currentString);
    if (text.starts_with(U' ') || text.starts_with(U'\n')) text.erase(0, 1);

    // Index, within the current line, of the first glyph of the word being set. Spaces move the
    // pen without adding a glyph, so in "to be" the second word starts at 2.
    std::optional<int> wordStart;
    for (const char32_t character : text) {
        if (character == U'\n') {
            // A line feed steps by the scaled height, a wrap by the unscaled one.
            breakLine(stringHeight());
            wordStart.reset();
        } else if (character == U' ') {
            _xStack += spaceWidth(font);
            wordStart.reset();
        } else if (addGlyph(character, font, color)) {
            if (!wordStart) wordStart = _lines.back()->CharacterCount() - 1;
            // The word that went over the limit moves down whole. Its start is then forgotten, so
            // the next glyph opens a new word at its own index, and a word too wide for a line is
            // split there instead of moving whole with every further glyph.
            if (_lines.back()->stringWidth() > lineWidth) wrapFrom(*std::exchange(wordStart, std::nullopt));
        }
    }
}

bool QVSpriteString::addGlyph(char32_t character, std::string_view font, Color color) {
    QVFontCharacterSprite* glyph = _parentSystem->createFontCharacterFromKeycode(character, font);
    if (!glyph) {
        engine::log::info("No font character exists: {}", engine::encodeUtf8(character));
        return false;
    }
    QVMeshUtil::setMeshColorOnObject(glyph->object(), color);
    placeGlyph(*glyph);
    return true;
}

void QVSpriteString::placeGlyph(QVFontCharacterSprite& glyph) {
    _lines.back()->SetCharacter(&glyph, _xStack, _yOffset);
    // Glyphs 10 and 8 wide get left edges at 0 and 12, and leave the pen at 22.
    _xStack += glyph.w() + glyphGap;
}

void QVSpriteString::breakLine(float lineHeight) {
    _xStack = 0.f;
    _yStack -= lineHeight + lineGap;
    AddLine();
}

void QVSpriteString::wrapFrom(int firstGlyph) {
    // This refers to the line object, not to its slot in _lines, so it stays valid when breakLine
    // makes the vector grow.
    QVSpriteStringLine& full = *_lines.back();
    breakLine(_stringHeight);
    for (int index = firstGlyph; index < full.CharacterCount(); ++index) placeGlyph(*full.GetChar(index));
    // The glyphs now belong to the new line as well, so they are dropped here without being ended.
    full.clearCharacters(firstGlyph, false);
}

void QVSpriteString::AddLine() {
    auto* line = _parentSystem->createCustomObject<QVSpriteStringLine>(fmt::format("Line{}", _lines.size()));
    _lines.emplace_back(line);
    line->object().setParent(&object());
    line->object().setLayer(object().layer());
    line->object().setLocalPosition({0.f, _yStack, 0.f});
    line->object().setLocalScale(1.f);
}

void QVSpriteString::alignLines() {
    // With three rows 21 apart _yStack ends at -42. The lift is 0 for top, 21 for center, which
    // puts the middle row at 0, and 42 for bottom, which puts the last one there.
    const float lift = -_yStack * alignedShare(vertAlignment);
    for (const auto& line : _lines)
        line->object().setLocalPosition({-line->w() * alignedShare(alignment), line->ly() + lift, 0.f});
    _fieldTop = _lines.front()->lBorderTop();
    _fieldBottom = _lines.back()->lBorderBottom();
}

void QVSpriteString::clearString() {
    clearCharacters(0);
    // Otherwise setting the same text again would count as no change and show nothing.
    _currentString.clear();
    _fieldTop = _fieldBottom = 0.f;
}

void QVSpriteString::clearCharacters(int startIndex) {
    for (; lineCount() > std::max(startIndex, 0); _lines.pop_back()) {
        if (!_lines.back()) continue;
        // Until the frame ends it is still a child, and must not be taken for part of the next text.
        _lines.back()->object().setActive(false);
        _lines.back()->destruct();
    }
}

void QVSpriteString::destruct() {
    // A pooled text keeps its lines for the next time it is shown.
    if (!isMemberOfObjectPool()) clearString();
    QVBaseObject::destruct();
}

void QVSpriteString::setColor(Color inColor) {
    for (const auto& line : _lines) line->setColor(inColor);
}

bool QVSpriteString::visible() const {
    return !_lines.empty() && _lines.front()->visible();
}

void QVSpriteString::setVisible(bool visible) {
    for (const auto& line : _lines) line->setVisible(visible);
}

const QVSpriteStringLine* QVSpriteString::widestLine() const {
    const auto widest = std::ranges::max_element(_lines, {}, [](const auto& line) { return line->stringWidth(); });
    return widest == _lines.end() ? nullptr : widest->get();
}

float QVSpriteString::stringWidth() const {
    const QVSpriteStringLine* line = widestLine();
    // A line's width includes its own scale but not this object's, so that is applied here.
    return line ? line->stringWidth() * object().localScale().x : 0.f;
}

float QVSpriteString::borderLeft() const {
    return _lines.empty() ? 0.f : widestLine()->borderLeft();
}
float QVSpriteString::borderRight() const {
    return _lines.empty() ? 0.f : widestLine()->borderRight();
}
float QVSpriteString::lBorderLeft() const {
    return _lines.empty() ? 0.f : widestLine()->lBorderLeft();
}
float QVSpriteString::lBorderRight() const {
    return _lines.empty() ? 0.f : widestLine()->lBorderRight();
}
