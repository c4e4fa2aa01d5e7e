#include "engine/render/gl/merged_batch.hpp"

#include <algorithm>
#include <cstring>
#include <glm/matrix.hpp>

namespace engine {
namespace {

/// Changed parts of a list that lie closer than this many bytes are sent as one.
constexpr std::size_t joinedGapBytes = 4096;

template <class T>
void fillBuffer(GLenum target, const std::vector<T>& list) {
    glBufferData(target, std::ssize(std::as_bytes(std::span(list))), list.data(), GL_DYNAMIC_DRAW);
}

}  // namespace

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
    // Bit for bit: equal bits give an equal picture, and nothing less needs to.
    return revision == member.revision && light == newLight &&
           std::memcmp(&placement, member.placement, sizeof placement) == 0;
}

void MergedBatch::Placed::writePlacement(std::span<Instance> out) const {
    std::ranges::fill(out, Instance{glm::transpose(placement), light});
}

void MergedBatch::Placed::writeIndices(std::span<const std::uint32_t> indices, std::span<std::uint32_t> out) const {
    // The vertex stage cannot see that a placement mirrors, so the winding is turned back here.
    const std::size_t swap = mirrors(placement) ? 1 : 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        out[i] = firstVertex + indices[i];
        out[i + 1] = firstVertex + indices[i + 1 + swap];
        out[i + 2] = firstVertex + indices[i + 2 - swap];
    }
}

MergedBatch::MergedBatch() {
    _stream.bind();
    glBindBuffer(GL_ARRAY_BUFFER, _placementBuffer);
    placeByInstances(0);
}

void MergedBatch::update(std::span<const MergedMember> members) {
    if (keepsLayout(members))
        moveChanged(members);
    else
        rebuild(members);
}

void MergedBatch::draw() const {
    glBindVertexArray(_stream.layout);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_indices.size()), GL_UNSIGNED_INT, nullptr);
}

bool MergedBatch::keepsLayout(std::span<const MergedMember> members) const {
    if (members.size() != _placed.size()) return false;
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i].placement != _placed[i].source || members[i].revision != _placed[i].revision) return false;
    return true;
}

/// The same drawables with the same meshes: only the placements of those that moved or changed light are written.
void MergedBatch::moveChanged(std::span<const MergedMember> members) {
    for (std::size_t i = 0; i < members.size(); ++i) {
        const MergedMember& member = members[i];
        Placed& placed = _placed[i];
        const std::array light = packLight(member.pointLight);
        if (placed.sameAs(member, light)) continue;
        const bool mirrored = mirrors(placed.placement);
        placed.placement = *member.placement;
        placed.light = light;
        placed.writePlacement(std::span(_placements).subspan(placed.firstVertex, placed.vertexCount));
        _changedPlacements.add(placed.firstVertex, placed.firstVertex + placed.vertexCount);
        if (mirrors(placed.placement) == mirrored) continue;
        placed.writeIndices(member.indices, std::span(_indices).subspan(placed.firstIndex, placed.indexCount));
        _changedIndices.add(placed.firstIndex, placed.firstIndex + placed.indexCount);
    }
    if (_changedPlacements.ranges.empty() && _changedIndices.ranges.empty()) return;
    _stream.bind();
    _changedIndices.send(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBindBuffer(GL_ARRAY_BUFFER, _placementBuffer);
    _changedPlacements.send(GL_ARRAY_BUFFER, _placements);
}

/// Members came, went or changed mesh: the stream is laid out anew.
void MergedBatch::rebuild(std::span<const MergedMember> members) {
    _placed.clear();
    _vertices.clear();
    _indices.clear();
    for (const MergedMember& member : members) {
        const Placed& placed = _placed.emplace_back(
            Placed{member.placement, member.revision, *member.placement, packLight(member.pointLight),
                   static_cast<std::uint32_t>(_vertices.size()), static_cast<std::uint32_t>(member.vertices.size()),
                   static_cast<std::uint32_t>(_indices.size()), static_cast<std::uint32_t>(member.indices.size())});
        _vertices.insert(_vertices.end(), member.vertices.begin(), member.vertices.end());
        _indices.resize(_indices.size() + placed.indexCount);
        placed.writeIndices(member.indices, std::span(_indices).subspan(placed.firstIndex));
    }
    _placements.resize(_vertices.size());
    for (const Placed& placed : _placed)
        placed.writePlacement(std::span(_placements).subspan(placed.firstVertex, placed.vertexCount));
    _stream.fill(_vertices, _indices, GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, _placementBuffer);
    fillBuffer(GL_ARRAY_BUFFER, _placements);
}

}  // namespace engine
