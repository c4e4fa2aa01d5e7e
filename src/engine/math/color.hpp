/*
 * Holds a colour as four floats and does arithmetic on it part by part. Alpha is treated like the
 * other three, which lets `lerp` blend colour and opacity in one expression.
 */
#pragma once
#include "engine/math/scalar.hpp"

namespace engine {

/// Components may leave 0..1; they are clamped only when drawn.
struct Color {
    float r = 0.f, g = 0.f, b = 0.f, a = 1.f;

    static constexpr Color fromBytes(int r, int g, int b, int a = 255) {
        // 255 gives exactly 1 and 51 gives 0.2; values outside 0 to 255 pass through unclamped.
        constexpr auto part = [](int byte) { return static_cast<float>(byte) / 255.f; };
        return {part(r), part(g), part(b), part(a)};
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Alpha adds up too: red plus green has an alpha of 2.
    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    /// Scales alpha too.
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    // Compares floats exactly, so colours reached by different sums may differ by rounding.
    constexpr bool operator==(const Color&) const = default;
};

// `t` is held to 0..1, so it never overshoots: black to white at 0.25 gives 0.25 in each colour
// part and keeps alpha at 1.
constexpr Color lerp(Color from, Color to, float t) {
    return from + (to - from) * clamp01(t);
}

namespace colors {
inline constexpr Color white{1.f, 1.f, 1.f};
inline constexpr Color black{0.f, 0.f, 0.f};
inline constexpr Color grey{0.5f, 0.5f, 0.5f};
inline constexpr Color clear{0.f, 0.f, 0.f, 0.f};
inline constexpr Color red{1.f, 0.f, 0.f};
inline constexpr Color green{0.f, 1.f, 0.f};
inline constexpr Color blue{0.f, 0.f, 1.f};
inline constexpr Color cyan{0.f, 1.f, 1.f};
inline constexpr Color magenta{1.f, 0.f, 1.f};
inline constexpr Color yellow{1.f, 0.92f, 0.016f};
}  // namespace colors

}  // namespace engine
