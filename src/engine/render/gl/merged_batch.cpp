#include "engine/render/gl/merged_batch.hpp"

#include <algorithm>
#include <cstring>
#include <glm/matrix.hpp>

namespace engine {
namespace {

/// Changed parts of a list that lie closer than this many bytes are sent as one.
constexpr std::size_t joinedGapBytes = 4096;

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
void MergedBatch::Changes<T>::send(GLenum target, std::span<const T> list) {
    for (const Range range : ranges)
        if (range.end > range.begin)
            glBufferSubData(target, static_cast<GLintptr>(range.begin * sizeof(T)),
                            static_cast<GLsizeiptr>((range.end - range.begin) * sizeof(T)), list.data() + range.begin);
    ranges.clear();
}

bool MergedBatch::Placed::sameAs(const MergedMember& member, std::array<std::uint8_t, 4> newLight) const {
    // Bit for bit: equal bits give an equal picture, and nothing less needs to.
    return revision == member.revision && light == newLight &&
           std::memcmp(&placement, member.placement, sizeof placement) == 0;
}

void MergedBatch::Placed::writeVertices(std::span<const PackedVertex> vertices, std::uint32_t member,
                                        std::span<PackedVertex> out) const {
    std::ranges::copy(vertices, out.begin());
    for (PackedVertex& vertex : out.first(vertices.size())) vertex.member = member;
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
    glBindBuffer(GL_UNIFORM_BUFFER, _placementBlock);
    // As large as the block, which the vertex stage may read whole.
    glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(placementBlockBytes()), nullptr, GL_DYNAMIC_DRAW);
}

void MergedBatch::update(std::span<const MergedMember> members) {
    const std::size_t kept = keepPlaces(members);
    if (kept < members.size() || kept < _placed.size()) layOutFrom(kept, members);
    send();
}

void MergedBatch::draw() const {
    glBindBufferBase(GL_UNIFORM_BUFFER, placementBinding, _placementBlock);
    glBindVertexArray(_stream.layout);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_indices.size()), GL_UNSIGNED_INT, nullptr);
}

std::size_t MergedBatch::keepPlaces(std::span<const MergedMember> members) {
    const std::size_t common = std::min(members.size(), _placed.size());
    for (std::size_t i = 0; i < common; ++i) {
        const MergedMember& member = members[i];
        Placed& placed = _placed[i];
        if (member.placement != placed.source || member.vertices.size() != placed.vertexCount ||
            member.indices.size() != placed.indexCount)
            return i;
        const std::array light = packLight(member.pointLight);
        if (placed.sameAs(member, light)) continue;
        const bool remeshed = member.revision != placed.revision, mirrored = mirrors(placed.placement);
        placed.revision = member.revision;
        placed.placement = *member.placement;
        placed.light = light;
        _placements[i] = Placement::of(placed.placement, light);
        _changedPlacements.add(i, i + 1);
        if (remeshed) {
            placed.writeVertices(member.vertices, static_cast<std::uint32_t>(i),
                                 std::span(_vertices).subspan(placed.firstVertex));
            _changedVertices.add(placed.firstVertex, placed.firstVertex + placed.vertexCount);
        }
        if (!remeshed && mirrors(placed.placement) == mirrored) continue;
        placed.writeIndices(member.indices, std::span(_indices).subspan(placed.firstIndex, placed.indexCount));
        _changedIndices.add(placed.firstIndex, placed.firstIndex + placed.indexCount);
    }
    return common;
}

void MergedBatch::layOutFrom(std::size_t first, std::span<const MergedMember> members) {
    _placed.resize(first);
    _placements.resize(first);
    const std::size_t firstVertex = first > 0 ? _placed.back().firstVertex + _placed.back().vertexCount : 0;
    const std::size_t firstIndex = first > 0 ? _placed.back().firstIndex + _placed.back().indexCount : 0;
    _vertices.resize(firstVertex);
    _indices.resize(firstIndex);
    for (const MergedMember& member : members.subspan(first)) {
        const auto number = static_cast<std::uint32_t>(_placed.size());
        const Placed& placed = _placed.emplace_back(
            Placed{member.placement, member.revision, *member.placement, packLight(member.pointLight),
                   static_cast<std::uint32_t>(_vertices.size()), static_cast<std::uint32_t>(member.vertices.size()),
                   static_cast<std::uint32_t>(_indices.size()), static_cast<std::uint32_t>(member.indices.size())});
        _placements.push_back(Placement::of(placed.placement, placed.light));
        _vertices.resize(_vertices.size() + placed.vertexCount);
        placed.writeVertices(member.vertices, number, std::span(_vertices).subspan(placed.firstVertex));
        _indices.resize(_indices.size() + placed.indexCount);
        placed.writeIndices(member.indices, std::span(_indices).subspan(placed.firstIndex));
    }
    _changedVertices.add(firstVertex, _vertices.size());
    _changedPlacements.add(first, _placements.size());
    _changedIndices.add(firstIndex, _indices.size());
}

void MergedBatch::send() {
    // A stream that outgrew its buffers gets larger ones, with room to grow a little more.
    if (_vertices.size() > _vertexRoom || _indices.size() > _indexRoom) {
        _vertexRoom = _vertices.size() + _vertices.size() / 4;
        _indexRoom = _indices.size() + _indices.size() / 4;
        _stream.bind();
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertexRoom * sizeof(PackedVertex)), nullptr,
                     GL_DYNAMIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_indexRoom * sizeof(std::uint32_t)), nullptr,
                     GL_DYNAMIC_DRAW);
        _changedVertices.ranges.assign({{0, _vertices.size()}});
        _changedIndices.ranges.assign({{0, _indices.size()}});
    }
    if (_changedVertices.ranges.empty() && _changedPlacements.ranges.empty() && _changedIndices.ranges.empty()) return;
    _stream.bind();
    _changedVertices.send(GL_ARRAY_BUFFER, _vertices);
    _changedIndices.send(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBindBuffer(GL_UNIFORM_BUFFER, _placementBlock);
    _changedPlacements.send(GL_UNIFORM_BUFFER, _placements);
}

}  // namespace engine
