#pragma once
// Packing colours into vertices, apart from the vertex layout so that only the code that packs reads the intrinsics.
#include <array>
#include <cstdint>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/math/color.hpp"

namespace engine {

/// `toByte` of each part, the four at once.
inline std::array<std::uint8_t, 4> packColor(Color color) {
    using Parts = float __attribute__((vector_size(4 * sizeof(float))));
    using Masks = std::int32_t __attribute__((vector_size(4 * sizeof(std::int32_t))));
    Parts parts{color.r, color.g, color.b, color.a};
#ifdef __SSE2__
    // As `clamp01`, so that a NaN gives 0: each part above 0 is kept, else it becomes 0; each below 1 is kept, else 1.
    // The processor's maximum and minimum make exactly these two choices, a NaN or a zero in the first place giving the
    // second.
    parts = reinterpret_cast<Parts>(
        _mm_min_ps(_mm_max_ps(reinterpret_cast<__m128>(parts), _mm_setzero_ps()), _mm_set1_ps(1.f)));
#else
    parts = reinterpret_cast<Parts>(reinterpret_cast<Masks>(parts) & (parts > 0.f));
    const Masks below = parts < 1.f;
    parts = reinterpret_cast<Parts>((reinterpret_cast<Masks>(parts) & below) |
                                    (reinterpret_cast<Masks>(Parts{1.f, 1.f, 1.f, 1.f}) & ~below));
#endif
    const Masks whole = __builtin_convertvector(parts * 255.f + 0.5f, Masks);
#ifdef __SSE2__
    // Each part is 0 to 255 by now, so the saturating packs to 16 and then 8 bits leave it as it is, in two steps
    // where a conversion would take each part out of its lane alone.
    const __m128i shorts = _mm_packs_epi32(reinterpret_cast<__m128i>(whole), reinterpret_cast<__m128i>(whole));
    const auto packed = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(shorts, shorts)));
    std::array<std::uint8_t, 4> bytes;
    std::memcpy(bytes.data(), &packed, sizeof packed);
    return bytes;
#else
    using Bytes = std::uint8_t __attribute__((vector_size(4)));
    const Bytes bytes = __builtin_convertvector(whole, Bytes);
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
#endif
}

}  // namespace engine
