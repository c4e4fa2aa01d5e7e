/*
 * Keeps the glyphs of one row in reading order and measures the row from them. Its horizontal
 * borders come from the first and last glyph, so glyphs have to be appended from left to right,
 * and calls for colour or visibility are passed on to each glyph.
 */
#include "framework/bitmap_font.hpp"
#include "framework/mesh_util.hpp"
#include "framework/sprite_string.hpp"

void QVSpriteStringLine::destruct() {
    clearString();
    QVBaseObject::destruct();
}

bool QVSpriteStringLine::visible() const {
    return !_characters.empty() && _characters.front()->visible();
}

void QVSpriteStringLine::setVisible(bool visible) {
    for (const auto& glyph : _characters) glyph->setVisible(visible);
}

void QVSpriteStringLine::setColor(Color inColor) {
    for (const auto& glyph : _characters) QVMeshUtil::setMeshColorOnObject(glyph->object(), inColor);
}

float QVSpriteStringLine::borderLeft() const {
    return _characters.empty() ? 0.f : _characters.front()->borderLeft();
}
float QVSpriteStringLine::borderRight() const {
    return _characters.empty() ? 0.f : _characters.back()->borderRight();
}
float QVSpriteStringLine::lBorderLeft() const {
    return _characters.empty() ? 0.f : _characters.front()->lBorderLeft();
}
float QVSpriteStringLine::lBorderRight() const {
    return _characters.empty() ? 0.f : _characters.back()->lBorderRight();
}

QVFontCharacterSprite* QVSpriteStringLine::GetChar(int index) const {
    return index >= 0 && index < CharacterCount() ? _characters[index].get() : nullptr;
}

void QVSpriteStringLine::SetCharacter(QVFontCharacterSprite* inChar, float xOffset, float yOffset) {
    constexpr float baselineLift = 0.33f;
    _characters.emplace_back(inChar);
    SceneObject& glyph = inChar->object();
    glyph.setParentKeepingLocal(&object());
    glyph.setLayer(object().layer());
    glyph.setLocalScale(1.f);
    const QVBitmapFontCharacter& metrics = *inChar->charData;
    // With a line height of 100, a yOffset of 30 and a glyph offset of 10, the top lies at 33 + 30
    // - 5 = 58.
    const float top = metrics.lineHeight * baselineLift + yOffset - metrics.yOffset * 0.5f;
    glyph.setLocalPosition({inChar->w2() + xOffset, top - inChar->h2(), 0.f});
    // Comes last because it reads the borders of the glyph, which depend on the position just set.
    CalcDimensions(inChar);
}

void QVSpriteStringLine::clearCharacters(int startIndex, bool destruct) {
    while (CharacterCount() > std::max(startIndex, 0)) {
        // Glyphs that have moved to another line are only let go of; ending them would take them
        // from that line too.
        if (destruct && _characters.back()) _characters.back()->destruct();
        _characters.pop_back();
    }
    CalcDimensions(nullptr);
}

void QVSpriteStringLine::CalcDimensions(const QVFontCharacterSprite* inChar) {
    _stringWidth = lBorderRight() - lBorderLeft();
    // Removing glyphs measures the width anew but leaves the vertical field as it was, which only
    // ever grows.
    if (!inChar) return;
    _fieldTop = std::max(_fieldTop, inChar->lBorderTop());
    _fieldBottom = std::min(_fieldBottom, inChar->lBorderBottom());
}
