#include "engine/render/gl/merged_batch.hpp"

#include <algorithm>
#include <cstring>
#include <glm/matrix.hpp>

namespace engine {
namespace {

/// How far ahead a rebuild looks for the old place of a member, past those that have vanished.
constexpr std::size_t vanishedLookAhead = 8;
/// Changed parts of the stream that lie closer than this many bytes are sent as one.
constexpr std::size_t joinedGapBytes = 4096;

void placeVertices(const MergedMember& member, const Mat4& placement, std::array<std::uint8_t, 4> light,
                   std::span<PackedVertex> out) {
    const glm::mat3 turn(normalized(Vec3(placement[0])), normalized(Vec3(placement[1])),
                         normalized(Vec3(placement[2])));
    std::ranges::copy(member.vertices, out.begin());
    const std::size_t turned = std::min(member.normals.size(), out.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        PackedVertex& vertex = out[i];
        vertex.position = transformPoint(placement, vertex.position);
        if (i < turned)
            vertex.normalAndGlow =
                packNormal(glm::clamp(turn * member.normals[i], -1.f, 1.f), vertex.normalAndGlow[3]);
        vertex.light = light;
    }
}

void placeIndices(std::span<const std::uint32_t> indices, std::uint32_t first, bool mirrored,
                  std::span<std::uint32_t> out) {
    const std::size_t swap = mirrored ? 1 : 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        out[i] = first + indices[i];
        out[i + 1] = first + indices[i + 1 + swap];
        out[i + 2] = first + indices[i + 2 - swap];
    }
}

}  // namespace

/// Adds a changed part, joined to the last one when they lie close.
template <class T>
void MergedBatch::Changes<T>::add(std::size_t begin, std::size_t end) {
    if (!ranges.empty() && begin <= ranges.back().end + joinedGapBytes / sizeof(T)) {
        ranges.back().end = std::max(ranges.back().end, end);
        return;
    }
    ranges.push_back({begin, end});
}

template <class T>
void MergedBatch::Changes<T>::send(GLenum target, const std::vector<T>& list) {
    for (const Range range : ranges)
        glBufferSubData(target, static_cast<GLintptr>(range.begin * sizeof(T)),
                        static_cast<GLsizeiptr>((range.end - range.begin) * sizeof(T)), list.data() + range.begin);
    ranges.clear();
}

bool MergedBatch::Placed::sameAs(const MergedMember& member, std::array<std::uint8_t, 4> newLight) const {
    // Bit for bit, since equal bits give an equal picture and nothing else need.
    return revision == member.revision && light == newLight &&
           std::memcmp(&placement, member.placement, sizeof placement) == 0;
}

void MergedBatch::update(std::span<const MergedMember> members) {
    if (keepsLayout(members))
        moveChanged(members);
    else
        rebuild(members);
}

void MergedBatch::draw() const {
    glBindVertexArray(_stream.layout);
    for (int row = 0; row < 3; ++row) glVertexAttrib4f(firstPlacementRow + row, row == 0, row == 1, row == 2, 0.f);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_indices.size()), GL_UNSIGNED_INT, nullptr);
}

bool MergedBatch::keepsLayout(std::span<const MergedMember> members) const {
    if (members.size() != _placed.size()) return false;
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i].placement != _placed[i].source || members[i].revision != _placed[i].revision) return false;
    return true;
}

/// The same drawables with the same meshes: only those that moved or changed light are placed again and sent.
void MergedBatch::moveChanged(std::span<const MergedMember> members) {
    for (std::size_t i = 0; i < members.size(); ++i) {
        const MergedMember& member = members[i];
        Placed& placed = _placed[i];
        const std::array light = packLight(member.pointLight);
        if (placed.sameAs(member, light)) continue;
        const bool wasMirrored = mirrors(placed.placement);
        placed.placement = *member.placement;
        placed.light = light;
        placeVertices(member, placed.placement, light,
                      std::span(_vertices).subspan(placed.firstVertex, placed.vertexCount));
        _changedVertices.add(placed.firstVertex, placed.firstVertex + placed.vertexCount);
        if (mirrors(placed.placement) == wasMirrored) continue;
        placeIndices(member.indices, placed.firstVertex, mirrors(placed.placement),
                     std::span(_indices).subspan(placed.firstIndex, placed.indexCount));
        _changedIndices.add(placed.firstIndex, placed.firstIndex + placed.indexCount);
    }
    if (_changedVertices.ranges.empty() && _changedIndices.ranges.empty()) return;
    _stream.bind();
    _changedVertices.send(GL_ARRAY_BUFFER, _vertices);
    _changedIndices.send(GL_ELEMENT_ARRAY_BUFFER, _indices);
}

/// Members came, went or changed mesh: the stream is laid out anew, and those that stayed as they were are copied.
void MergedBatch::rebuild(std::span<const MergedMember> members) {
    _nextPlaced.clear();
    _nextVertices.clear();
    _nextIndices.clear();
    std::size_t from = 0;
    for (const MergedMember& member : members) {
        const Placed& placed = _nextPlaced.emplace_back(Placed{
            member.placement, member.revision, *member.placement, packLight(member.pointLight),
            static_cast<std::uint32_t>(_nextVertices.size()), static_cast<std::uint32_t>(member.vertices.size()),
            static_cast<std::uint32_t>(_nextIndices.size()), static_cast<std::uint32_t>(member.indices.size())});
        _nextVertices.resize(_nextVertices.size() + placed.vertexCount);
        _nextIndices.resize(_nextIndices.size() + placed.indexCount);
        const std::span vertices = std::span(_nextVertices).subspan(placed.firstVertex);
        const std::span indices = std::span(_nextIndices).subspan(placed.firstIndex);

        const std::size_t old = continued(member, from);
        if (old < _placed.size()) from = old + 1;
        if (old < _placed.size() && _placed[old].sameAs(member, placed.light)) {
            const Placed& before = _placed[old];
            std::copy_n(_vertices.begin() + before.firstVertex, before.vertexCount, vertices.begin());
            const std::uint32_t shift = placed.firstVertex - before.firstVertex;
            std::transform(_indices.begin() + before.firstIndex, _indices.begin() + before.firstIndex + before.indexCount,
                           indices.begin(), [shift](std::uint32_t index) { return index + shift; });
        } else {
            placeVertices(member, placed.placement, placed.light, vertices);
            placeIndices(member.indices, placed.firstVertex, mirrors(placed.placement), indices);
        }
    }
    std::swap(_placed, _nextPlaced);
    std::swap(_vertices, _nextVertices);
    std::swap(_indices, _nextIndices);
    _stream.fill(_vertices, _indices, GL_DYNAMIC_DRAW);
}

std::size_t MergedBatch::continued(const MergedMember& member, std::size_t from) const {
    const std::size_t end = std::min(_placed.size(), from + vanishedLookAhead);
    for (std::size_t i = from; i < end; ++i)
        if (_placed[i].source == member.placement && _placed[i].revision == member.revision) return i;
    return _placed.size();
}

}  // namespace engine
