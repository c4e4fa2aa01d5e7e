/*
 * Shows part of a sprite by replacing its quad with up to four smaller ones. `Fill` clamps the
 * amount and lets `cut` work out the visible pieces in fractions of the sprite, which `rebuild`
 * maps onto positions and texture coordinates. The corners of the whole quad are saved on first
 * use, before a rebuild overwrites the vertices they come from.
 */
#include "menu/widgets/filled_sprite.hpp"

#include <array>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace {

using Corner = UIO_FilledSprite::Corner;
using FillType = UIO_FilledSprite::FillType;
/// Points in fractions of the sprite, clockwise from the bottom left. A wedge has two that coincide.
using Quad = std::array<Vec2, 4>;

constexpr float quarterTurn = 1.5707964f;
constexpr float thinnestWedge = 0.001f;
constexpr float widestWedge = 0.999f;

/// The visible pieces of the sprite: at most its four quarters.
struct Pieces {
    std::array<Quad, 4> quads{};
    std::size_t count = 0;

    // Does not check for room; `cut` adds at most one piece per quarter.
    void add(const Quad& quad) { quads[count++] = quad; }
    void addWedge(Quad quad, float amount, bool flip, int pivot);
};

Quad box(Vec2 low, Vec2 high) {
    return {low, {low.x, high.y}, high, {high.x, low.y}};
}

// Adds the part of `quad` swept around its corner `pivot`. `amount` is a share of a quarter turn
// and may lie outside 0 to 1: too little adds nothing, too much the whole quad.
void Pieces::addWedge(Quad quad, float amount, bool flip, int pivot) {
    if (amount < thinnestWedge) return;
    // The pivot's level edge leads to the next corner for odd pivots and to the previous one for
    // even ones. Swapping `flip` on odd pivots makes the parameter mean clockwise at every corner.
    const bool oddPivot = pivot % 2 == 1;
    flip = flip != oddPivot;
    if (amount > widestWedge && !flip) return add(quad);

    // For a unit quad with pivot 0, amount 0.25 and no flip, the angle is 22.5 degrees and the
    // exit about {1, 0.41}. Corners 1 and 2 both move there, which leaves a triangle on the bottom
    // edge.
    const float angle = (flip ? 1.f - engine::clamp01(amount) : engine::clamp01(amount)) * quarterTurn;
    const Vec2 direction{std::cos(angle), std::sin(angle)};
    const auto corner = [&](int steps) -> Vec2& { return quad[static_cast<std::size_t>((pivot + steps) % 4)]; };
    // Where the sweeping edge leaves the quad.
    const Vec2 exit = corner(0) + (corner(2) - corner(0)) * (direction / std::max(direction.x, direction.y));

    // The sweep starts along the pivot's level edge, or its upright one when flipped. The corner at the end of the
    // other edge moves to the exit, and so does the far corner until the sweep has passed it.
    corner(flip == oddPivot ? 1 : 3) = exit;
    if (flip ? direction.y > direction.x : direction.x > direction.y) corner(2) = exit;
    add(quad);
}

Pieces cut(FillType type, float amount, bool invert) {
    // An amount of 0.3 covers 0 to 0.3, or 0.7 to 1 when inverted.
    const float low = invert ? 1.f - amount : 0.f;
    const float high = invert ? 1.f : amount;
    Pieces pieces;
    switch (type) {
    case FillType::Horizontal: pieces.add(box({low, 0.f}, {high, 1.f})); break;
    case FillType::Vertical: pieces.add(box({0.f, low}, {1.f, high})); break;
    case FillType::Radial90: pieces.addWedge(box(Vec2(0.f), Vec2(1.f)), amount, invert, 0); break;
    case FillType::Radial180:
        // Both halves pivot on the middle of the bottom edge. An amount of 0.75 gives the left
        // half 1.5, so all of it, and the right half 0.5. Inverted, the right half fills first.
        for (int side = 0; side < 2; ++side) {
            const float left = 0.5f * static_cast<float>(side);
            const auto halvesBefore = static_cast<float>(invert ? 1 - side : side);
            pieces.addWedge(box({left, 0.f}, {left + 0.5f, 1.f}), 2.f * amount - halvesBefore, !invert, (side + 3) % 4);
        }
        break;
    case FillType::Radial360:
        // Each quarter pivots on the sprite's centre. The fill runs counter-clockwise from the
        // top, or clockwise when inverted: 0.6 makes 2.4 quarters, so the left two are whole, the
        // bottom right gets 0.4 and the top right nothing. A case added below needs braces around
        // this one, as a jump may not skip the initialisation.
        int pivot = 2;
        for (const Vec2 origin : box(Vec2(0.f), Vec2(0.5f))) {
            const auto quartersBefore = static_cast<float>(invert ? pivot : 3 - pivot);
            pieces.addWedge(box(origin, origin + 0.5f), 4.f * amount - quartersBefore, invert, pivot);
            pivot = (pivot + 1) % 4;
        }
        break;
    }
    return pieces;
}

void rebuild(engine::Mesh& mesh, const Pieces& pieces, const Corner& low, const Corner& high) {
    std::vector<Vec3>& vertices = mesh.editVertices();
    std::vector<Vec2>& uvs = mesh.editUvs();
    std::vector<std::uint32_t>& indices = mesh.editIndices();
    vertices.clear();
    uvs.clear();
    indices.clear();
    for (const Quad& quad : std::span(pieces.quads).first(pieces.count)) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        // Two triangles per quad. Where two corners of a wedge coincide, one of them has no area.
        for (const std::uint32_t corner : {0u, 1u, 2u, 2u, 3u, 0u}) indices.push_back(first + corner);
        for (const Vec2 share : quad) {
            vertices.emplace_back(low.position + (high.position - low.position) * share, 0.f);
            uvs.push_back(low.uv + (high.uv - low.uv) * share);
        }
    }
    // The colour is copied first, because `assign` must not get a reference into the vector that
    // it overwrites.
    if (!mesh.colors().empty()) mesh.editColors().assign(vertices.size(), Color(mesh.colors().front()));
}

}  // namespace

void UIO_FilledSprite::InitFilledSprite() {
    if (!_spriteMeshFilter)
        return engine::log::error(
            "No mesh filter found for {}. Make sure to create a filled sprite with "
            "'createCustomSprite<UIO_FilledSprite>'",
            name());
    // Must run while the mesh is still the full quad, whose vertices 2 and 1 are taken as bottom
    // left and top right.
    const engine::Mesh& quad = _spriteMeshFilter->ownMesh();
    const auto corner = [&](std::size_t index) { return Corner{Vec2(quad.vertices()[index]), quad.uvs()[index]}; };
    _whole = Whole{.bottomLeft = corner(2), .topRight = corner(1)};
}

void UIO_FilledSprite::Fill(FillType fillType, float fillAmount, bool invert) {
    _fillAmount = engine::clamp01(fillAmount);
    if (!_whole) InitFilledSprite();
    // Without a mesh filter `_whole` stays empty, so each call tries again, logs the error and
    // stops here.
    if (!_whole) return;

    _spriteMeshFilter->setEnabled(_fillAmount > 0.f);
    // At 0 the mesh keeps its last shape and is just disabled; a later amount above 0 enables it
    // again.
    if (_fillAmount == 0.f) return;
    const Pieces pieces = cut(fillType, _fillAmount, invert);
    if (pieces.count > 0) rebuild(_spriteMeshFilter->ownMesh(), pieces, _whole->bottomLeft, _whole->topRight);
}
