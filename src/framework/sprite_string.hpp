#pragma once
#include <limits>

#include "engine/core/ordered_map.hpp"
#include "framework/base_object.hpp"

class QVFontCharacterSprite;

enum class stringAlignment { left, center, right };
enum class stringVerticalAlignment { top, center, bottom };

/// All that decides how a text looks.
struct TextStyle {
    std::string_view font;
    Color color = engine::colors::white;
    stringAlignment alignment = stringAlignment::left;
    stringVerticalAlignment vertAlignment = stringVerticalAlignment::top;
    float lineWidth = std::numeric_limits<float>::max();
};

/// One row of a text. It owns its glyphs, and measures 0 by 0 without any.
class QVSpriteStringLine final : public QVBaseObject {
public:
    void destruct() override;
    bool visible() const override;
    void setVisible(bool visible) override;
    float w() const override { return stringWidth(); }
    float h() const override { return fieldHeight(); }
    float borderLeft() const override;
    float borderRight() const override;
    float lBorderLeft() const override;
    float lBorderRight() const override;
    float lBorderTop() const override { return ly() + stringHeight() * 0.5f; }
    float lBorderBottom() const override { return ly() - stringHeight() * 0.5f; }

    /// Appends the glyph with its left edge at `xOffset`.
    void SetCharacter(QVFontCharacterSprite* inChar, float xOffset, float yOffset);
    int CharacterCount() const { return static_cast<int>(_characters.size()); }
    /// None outside the line.
    QVFontCharacterSprite* GetChar(int index) const;
    QVFontCharacterSprite* GetLast() const { return GetChar(CharacterCount() - 1); }
    void clearCharacters(int startIndex, bool destruct);
    void clearString() { clearCharacters(0, true); }
    void CalcDimensions(const QVFontCharacterSprite* inChar);
    void setColor(Color inColor);

    float stringWidth() const { return _stringWidth * object().localScale().x; }
    float stringHeight() const { return fieldHeight() * object().localScale().y; }
    float fieldHeight() const { return std::max(0.f, _fieldTop - _fieldBottom); }

private:
    std::vector<Ref<QVFontCharacterSprite>> _characters;
    float _stringWidth = 0.f;
    float _fieldTop = -engine::infinity;
    float _fieldBottom = engine::infinity;
};

/// A text in a bitmap font. Its children are its lines, and theirs are the glyphs.
/// With top alignment the object's origin is in the middle of the first line.
class QVSpriteString : public QVBaseObject {
public:
    using stringAlignment = ::stringAlignment;
    using stringVerticalAlignment = ::stringVerticalAlignment;

    /// Applied to every text: the first anywhere in it, the second at its start.
    static inline engine::OrderedMap<std::string, std::string> replacements;
    static inline engine::OrderedMap<std::string, std::string> frontReplacements;

    /// Setting the text that is shown does nothing, even in another font or colour.
    void setString(std::string_view inString, std::string_view inFont, Color inColor, bool destroyAllOldChars = true);
    void setString(std::string_view inString, const TextStyle& style);
    void SetDigitSequence(float inValue, std::string_view inFont, Color inColor, int min, int max);
    void setColor(Color inColor);
    void clearString();
    /// Removes the lines from `startIndex` on.
    void clearCharacters(int startIndex);
    void AddLine();

    const std::string& currentString() const { return _currentString; }
    int lineCount() const { return static_cast<int>(_lines.size()); }
    /// Of the longest line.
    float stringWidth() const;
    /// The height of one line of the font.
    float stringHeight() const { return _stringHeight * object().localScale().y; }
    /// Layouts that add it are tuned for 0.
    float characterHeight() const { return 0.f; }
    /// From the top of the first line to the bottom of the last, unscaled.
    float fieldHeight() const { return _fieldTop - _fieldBottom; }
    float ystack() const { return _yStack; }

    /// Lets go of its lines as they end, so that a new text set later in the same frame does not end them again.
    void destruct() override;
    bool visible() const override;
    void setVisible(bool visible) override;
    float w() const override { return stringWidth(); }
    float h() const override { return fieldHeight(); }
    float borderLeft() const override;
    float borderRight() const override;
    float lBorderLeft() const override;
    float lBorderRight() const override;
    float borderTop() const override { return y() + _fieldTop; }
    float borderBottom() const override { return y() + _fieldBottom; }
    float lBorderTop() const override { return ly() + _fieldTop; }
    float lBorderBottom() const override { return ly() + _fieldBottom; }

    // Set these before the text.
    stringAlignment alignment = stringAlignment::left;
    stringVerticalAlignment vertAlignment = stringVerticalAlignment::top;
    float lineWidth = std::numeric_limits<float>::max();

private:
    void beginLayout(std::string_view font);
    void layOut(std::string_view font, Color color);
    bool addGlyph(char32_t character, std::string_view font, Color color);
    void placeGlyph(QVFontCharacterSprite& glyph);
    void breakLine(float lineHeight);
    void wrapFrom(int firstGlyph);
    void alignLines();
    const QVSpriteStringLine* widestLine() const;

    std::vector<Ref<QVSpriteStringLine>> _lines;
    std::string _currentString;
    float _xStack = 0.f;
    float _yStack = 0.f;
    float _yOffset = 0.f;
    float _stringHeight = 0.f;
    float _fieldTop = 0.f;
    float _fieldBottom = 0.f;
};
