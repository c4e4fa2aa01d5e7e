/*
 * Small helpers for screen positions, for turning identifiers and phrases into display text, and
 * for fitting a model into a frame. The letter tests cover ASCII only, so other bytes pass through
 * the case changes unaltered.
 */
#include "framework/tools.hpp"

#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/platform/display.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace QVTools {
namespace {

bool isLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool isLetter(char c) {
    return isLower(c) || (c >= 'A' && c <= 'Z');
}
bool isSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
char raised(char c) {
    return isLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

Vec3 getCentroidalScreenPosition(Vec3 p) {
    return p - Vec3(engine::display::width(), engine::display::height(), 0) * 0.5f;
}

std::string ToSpaceSeparatedStringFromCamelCase(std::string_view inString) {
    std::string words;
    for (const char c : inString) {
        // Whatever is neither lower case nor a space starts a new word, digits included: "mk2"
        // gives " Mk 2". Spaces in the input are dropped.
        if (isLower(c) && !words.empty()) {
            words += c;
        } else if (!isSpace(c)) {
            words += {' ', raised(c)};
        }
    }
    return words;
}

std::string ToUpperFromCamelCase(std::string_view inString) {
    return engine::toUpper(ToSpaceSeparatedStringFromCamelCase(inString));
}

std::string ToCapitalCase(std::string_view inString) {
    std::string text(inString);
    bool awaitingLetter = true;
    for (char& c : text) {
        if (awaitingLetter) c = raised(c);
        // Digits and signs before a word do not use up the wait for a letter, so "2nd" becomes
        // "2Nd".
        awaitingLetter = awaitingLetter ? !isLetter(c) : isSpace(c);
    }
    return text;
}

std::string ToSentenceCase(std::string_view inString) {
    std::string text(inString);
    bool atSentenceStart = true;
    for (char& c : text) {
        if (atSentenceStart) c = raised(c);
        // Spaces leave the state alone, so the letter after ". " is raised, but in "3.5m" the 5
        // ends the wait and the m stays.
        if (!isSpace(c)) atSentenceStart = c == '.';
    }
    return text;
}

Vec3 Fit3DModelToFrame(SceneObject& inModel, float inWidth, float inHeight, bool scaleIfSmaller) {
    engine::Bounds box = engine::visibleBounds(inModel);
    const bool fitsAlready = box.size().x <= inWidth && box.size().y <= inHeight;
    if ((fitsAlready && !scaleIfSmaller) || box.size().z == 0.f) return box.center();

    const auto rescale = [&](float scale) {
        inModel.setLocalScale(scale);
        box = engine::visibleBounds(inModel);
    };
    rescale(inWidth / box.size().z);
    // setLocalScale replaces the scale, so the correction is multiplied by the current one: at
    // scale 2, a height of 16 in a frame of 8 gives 8 / 16 * 2 = 1.
    if (box.size().y > inHeight) rescale(inHeight / box.size().y * inModel.localScale().x);
    return box.center();
}

}  // namespace QVTools

void QVLog::AllPlatforms(std::string_view msg) {
    engine::log::info("{}", msg);
}
