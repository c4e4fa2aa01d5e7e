#include "engine/render/gl/merged_batch.hpp"

#include <algorithm>
#include <cstring>
#include <glm/matrix.hpp>

namespace engine {
namespace {

/// Changed parts of a list that lie closer than this many bytes are sent as one.
constexpr std::size_t joinedGapBytes = 4096;
/// Vertices of members that went, beyond twice those in use, that a stream keeps before it is laid out again.
constexpr std::size_t unusedVerticesKept = 4096;
/// How far ahead among those drawn before a member is looked for.
constexpr std::size_t lookAhead = 8;
/// Indices in holes, beyond those in use, that a stream drawn in any order keeps before it is laid out again.
constexpr std::size_t unusedIndicesKept = 8192;
constexpr std::uint32_t notMatched = ~std::uint32_t{0};
/// How many updates a member that went keeps its vertices and slot, in case it or another of its mesh comes.
constexpr std::uint64_t restingUpdates = 30;

}  // namespace

template <class T>
inline void MergedBatch::Changes<T>::add(std::size_t begin, std::size_t end) {
    constexpr std::size_t gap = joinedGapBytes / sizeof(T);
    if (!ranges.empty() && begin <= ranges.back().end + gap && end + gap >= ranges.back().begin) {
        ranges.back() = {std::min(ranges.back().begin, begin), std::max(ranges.back().end, end)};
        return;
    }
    addApart(begin, end);
}

template <class T>
void MergedBatch::Changes<T>::addApart(std::size_t begin, std::size_t end) {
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

namespace {

bool sameBits(Vec3 a, Vec3 b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

inline bool MergedBatch::Placed::sameAs(const MergedMember& member) const {
    // The light bit for bit: equal bits give an equal picture, and nothing less needs to. The placement is the same
    // while its version is, since no other placement ever has that version.
    return revision == member.revision && pose == member.pose && sameBits(pointLight, member.pointLight);
}

void MergedBatch::Placed::writeVertices(std::span<const PackedVertex> vertices, std::uint32_t member,
                                        std::span<PackedVertex> out) const {
    // Each vertex whole, numbered on the way, rather than copied as a block and then numbered.
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        PackedVertex vertex = vertices[i];
        vertex.member = member;
        out[i] = vertex;
    }
}

void MergedBatch::Placed::writeIndices(std::span<const std::uint32_t> indices, std::span<std::uint32_t> out) const {
    if (!mirrored) {
        // In their order, a few lanes at a time.
        using Lanes = std::uint32_t __attribute__((vector_size(4 * sizeof(std::uint32_t))));
        std::size_t i = 0;
        for (; i + 4 <= indices.size(); i += 4) {
            Lanes four;
            std::memcpy(&four, indices.data() + i, sizeof four);
            four += firstVertex;
            std::memcpy(out.data() + i, &four, sizeof four);
        }
        for (; i < indices.size(); ++i) out[i] = firstVertex + indices[i];
        return;
    }
    // The vertex stage cannot see that a placement mirrors, so the winding is turned back here.
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        out[i] = firstVertex + indices[i];
        out[i + 1] = firstVertex + indices[i + 2];
        out[i + 2] = firstVertex + indices[i + 1];
    }
}

MergedBatch::MergedBatch() {
    glBindBuffer(GL_UNIFORM_BUFFER, _placementBlock);
    // As large as the block, which the vertex stage may read whole.
    glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(placementBlockBytes()), nullptr, GL_DYNAMIC_DRAW);
}

void MergedBatch::update(std::span<const MergedMember> members, MemberOrder order) {
    ++_updates;
    if (!_resting.empty() && _updates > restingUpdates) wake(_updates - restingUpdates);
    // Indices matched in any order no longer follow their members, as a stream drawn in order needs them to.
    if (order == MemberOrder::kept && _outOfOrder) {
        layOut(members);
    } else if (const std::size_t kept = keepPlaces(members); kept < members.size() || kept < _placed.size()) {
        const bool matched = !keepsNoneOf(members) &&
                             (order == MemberOrder::any ? matchFrom(kept, members) : rearrangeFrom(kept, members));
        if (!matched || _vertices.size() > 2 * _usedVertices + unusedVerticesKept ||
            2 * _holeIndices > _indices.size() + unusedIndicesKept)
            layOut(members);
    }
    send();
}

void MergedBatch::draw() const {
    glBindBufferBase(GL_UNIFORM_BUFFER, placementBinding, _placementBlock);
    glBindVertexArray(_stream.layout);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_indices.size()), GL_UNSIGNED_INT, nullptr);
}

bool MergedBatch::refresh(Placed& placed, const MergedMember& member) {
    if (placed.sameAs(member)) return false;
    const bool remeshed = member.revision != placed.revision, wasMirrored = placed.mirrored;
    placed.revision = member.revision;
    placed.pose = member.pose;
    placed.mirrored = mirrors(*member.placement);
    // Mostly only the placement changed, and the light packed for the slot stands.
    if (sameBits(placed.pointLight, member.pointLight)) {
        _placements[placed.slot].rows = Placement::rowsOf(*member.placement);
    } else {
        placed.pointLight = member.pointLight;
        _placements[placed.slot] = Placement::of(*member.placement, packLight(placed.pointLight));
    }
    _changedPlacements.add(placed.slot, placed.slot + 1);
    if (remeshed) {
        placed.writeVertices(member.vertices, placed.slot,
                             std::span<PackedVertex>(_vertices).subspan(placed.firstVertex));
        _changedVertices.add(placed.firstVertex, placed.firstVertex + placed.vertexCount);
    }
    return remeshed || placed.mirrored != wasMirrored;
}

namespace {

bool isDrawnAs(const MergedMember& member, const auto& placed) {
    return member.placement == placed.source && member.vertices.size() == placed.vertexCount &&
           member.indices.size() == placed.indexCount;
}

}  // namespace

bool MergedBatch::keepsNoneOf(std::span<const MergedMember> members) const {
    // A stream whose first members are none of those drawn first before holds something else now, as a batch does that
    // paints another picture into a texture: its room would only go unused, and it is laid out anew at once.
    const std::size_t ahead = std::min(members.size(), lookAhead), before = std::min(_placed.size(), lookAhead);
    for (std::size_t i = 0; i < ahead; ++i)
        for (std::size_t j = 0; j < before; ++j)
            if (isDrawnAs(members[i], _placed[j])) return false;
    return true;
}

std::size_t MergedBatch::keepPlaces(std::span<const MergedMember> members) {
    const std::size_t common = std::min(members.size(), _placed.size());
    for (std::size_t i = 0; i < common; ++i) {
        const MergedMember& member = members[i];
        Placed& placed = _placed[i];
        if (!isDrawnAs(member, placed)) return i;
        if (!refresh(placed, member)) continue;
        placed.writeIndices(member.indices,
                            std::span<std::uint32_t>(_indices).subspan(placed.firstIndex, placed.indexCount));
        _changedIndices.add(placed.firstIndex, placed.firstIndex + placed.indexCount);
    }
    return common;
}

void MergedBatch::rest(const Placed& gone) {
    _resting.push_back({gone.revision, gone.firstVertex, gone.vertexCount, gone.slot, _updates});
    _usedVertices -= gone.vertexCount;
}

void MergedBatch::wake(std::uint64_t restedSince) {
    std::erase_if(_resting, [&](const Resting& resting) {
        if (resting.since > restedSince) return false;
        _freeSlots.push_back(resting.slot);
        return true;
    });
}

std::size_t MergedBatch::roomFor(const MergedMember& member) {
    // One that went a little while ago with the same packing of the same mesh, this drawable or another, left the
    // vertices that this one needs, numbered by the slot that it also leaves. It is looked for before the resting are
    // woken for their slots, which would lose it.
    const auto twin = std::ranges::find_if(_resting, [&](const Resting& r) {
        return r.revision == member.revision && r.vertexCount == member.vertices.size();
    });
    if (twin != _resting.end()) return static_cast<std::size_t>(twin - _resting.begin());
    if (!_freeSlots.empty() || _placements.size() < placementsPerBlock()) return newRoom;
    wake(_updates);
    return _freeSlots.empty() ? noRoom : newRoom;
}

MergedBatch::Placed MergedBatch::add(const MergedMember& member, std::uint32_t firstIndex, std::size_t room) {
    if (room != newRoom) {
        const auto resting = _resting.begin() + static_cast<std::ptrdiff_t>(room);
        const Placed placed{member.placement,
                            member.revision,
                            member.pose,
                            member.pointLight,
                            resting->firstVertex,
                            resting->vertexCount,
                            firstIndex,
                            static_cast<std::uint32_t>(member.indices.size()),
                            resting->slot,
                            mirrors(*member.placement)};
        // The last in its place, as their order does not matter.
        *resting = _resting.back();
        _resting.pop_back();
        _placements[placed.slot] = Placement::of(*member.placement, packLight(placed.pointLight));
        _changedPlacements.add(placed.slot, placed.slot + 1);
        _usedVertices += placed.vertexCount;
        return placed;
    }
    std::uint32_t slot = 0;
    if (_freeSlots.empty()) {
        slot = static_cast<std::uint32_t>(_placements.size());
        _placements.emplace_back();
    } else {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    }
    const Placed placed{member.placement,
                        member.revision,
                        member.pose,
                        member.pointLight,
                        static_cast<std::uint32_t>(_vertices.size()),
                        static_cast<std::uint32_t>(member.vertices.size()),
                        firstIndex,
                        static_cast<std::uint32_t>(member.indices.size()),
                        slot,
                        mirrors(*member.placement)};
    _placements[slot] = Placement::of(*member.placement, packLight(placed.pointLight));
    _changedPlacements.add(slot, slot + 1);
    _vertices.resize(_vertices.size() + placed.vertexCount);
    placed.writeVertices(member.vertices, slot, std::span<PackedVertex>(_vertices).subspan(placed.firstVertex));
    _changedVertices.add(placed.firstVertex, _vertices.size());
    _usedVertices += placed.vertexCount;
    return placed;
}

bool MergedBatch::rearrangeFrom(std::size_t first, std::span<const MergedMember> members) {
    // A member that went shows as one of the next `lookAhead` drawn before that is not there now.
    const std::size_t firstIndex = first > 0 ? _placed[first - 1].firstIndex + _placed[first - 1].indexCount : 0;
    _newPlaced.clear();
    _newIndices.clear();
    // The new indices are put together apart from the old, which kept members still copy theirs from. Where what comes
    // before the first change is much shorter than what follows it, the new list starts as a copy of that and then
    // takes the old one's place whole; otherwise it holds only what follows, which is then copied back. Mostly the
    // members soon go on as before, and only the few that changed are copied back, with the rest moved up or down as
    // a block: that costs less than copying all before the change whenever that is more than a small part.
    _newFrom = firstIndex < (_indices.size() - firstIndex) / 4 ? 0 : firstIndex;
    if (_newFrom == 0) _newIndices.append(std::span<const std::uint32_t>(_indices).first(firstIndex));
    const auto drop = [this](const Placed& gone) { rest(gone); };
    std::size_t next = first;          // the first of those drawn before that is yet to be matched
    std::size_t checkedUntil = first;  // in members: no run of the same members to the end starts before it
    for (std::size_t i = first; i < members.size(); ++i) {
        const MergedMember& member = members[i];
        // From here on the same members as before, in the same order: their indices move as one block.
        if (i >= checkedUntil && members.size() - i == _placed.size() - next) {
            std::size_t same = 0;
            while (i + same < members.size() && isDrawnAs(members[i + same], _placed[next + same])) ++same;
            if (i + same == members.size()) {
                keepRun(first, firstIndex, next, members.subspan(i));
                return true;
            }
            checkedUntil = i + same + 1;
        }
        const auto at = static_cast<std::uint32_t>(_newFrom + _newIndices.size());
        const std::size_t end = std::min(_placed.size(), next + lookAhead);
        std::size_t match = next;
        while (match < end && !isDrawnAs(member, _placed[match])) ++match;
        if (match == end) {
            const std::size_t room = roomFor(member);
            if (room == noRoom) return false;
            const Placed& added = _newPlaced.emplace_back(add(member, at, room));
            _newIndices.resize(_newIndices.size() + added.indexCount);
            added.writeIndices(member.indices, std::span<std::uint32_t>(_newIndices).subspan(at - _newFrom));
            continue;
        }
        for (; next < match; ++next) drop(_placed[next]);
        Placed& placed = _newPlaced.emplace_back(_placed[next++]);
        const bool rewrite = refresh(placed, member);
        const std::uint32_t was = placed.firstIndex;
        placed.firstIndex = at;
        if (rewrite) {
            _newIndices.resize(_newIndices.size() + placed.indexCount);
            placed.writeIndices(member.indices,
                                std::span<std::uint32_t>(_newIndices).subspan(at - _newFrom, placed.indexCount));
        } else {
            _newIndices.append(std::span<const std::uint32_t>(_indices).subspan(was, placed.indexCount));
        }
    }
    for (; next < _placed.size(); ++next) drop(_placed[next]);
    _placed.resize(first);
    _placed.insert(_placed.end(), _newPlaced.begin(), _newPlaced.end());
    if (_newFrom == 0) {
        std::swap(_indices, _newIndices);
    } else {
        _indices.resize(firstIndex);
        _indices.append(_newIndices);
    }
    _changedIndices.add(firstIndex, _indices.size());
    return true;
}

void MergedBatch::keepRun(std::size_t first, std::size_t firstIndex, std::size_t next,
                          std::span<const MergedMember> run) {
    // The run's indices move as one block to follow what came before them, which then takes its place in front.
    const std::size_t oldStart = _placed[next].firstIndex, length = _indices.size() - oldStart;
    const std::size_t newStart = _newFrom + _newIndices.size();
    if (_newFrom == 0) {
        // The new list holds all before the run, which follows it there.
        _newIndices.append(std::span<const std::uint32_t>(_indices).subspan(oldStart, length));
        std::swap(_indices, _newIndices);
    } else {
        if (newStart > oldStart) _indices.resize(newStart + length);
        if (newStart != oldStart)
            std::memmove(_indices.data() + newStart, _indices.data() + oldStart, length * sizeof(std::uint32_t));
        std::ranges::copy(_newIndices, _indices.begin() + static_cast<std::ptrdiff_t>(firstIndex));
        _indices.resize(newStart + length);
    }
    _changedIndices.add(firstIndex, newStart == oldStart ? newStart : _indices.size());

    const std::size_t before = _newPlaced.size();
    if (first + before != next) {
        _placed.erase(_placed.begin() + static_cast<std::ptrdiff_t>(first),
                      _placed.begin() + static_cast<std::ptrdiff_t>(next));
        _placed.insert(_placed.begin() + static_cast<std::ptrdiff_t>(first), _newPlaced.begin(), _newPlaced.end());
    } else {
        std::ranges::copy(_newPlaced, _placed.begin() + static_cast<std::ptrdiff_t>(first));
    }
    for (std::size_t i = 0; i < run.size(); ++i) {
        Placed& placed = _placed[first + before + i];
        placed.firstIndex = static_cast<std::uint32_t>(placed.firstIndex - oldStart + newStart);
        if (!refresh(placed, run[i])) continue;
        placed.writeIndices(run[i].indices,
                            std::span<std::uint32_t>(_indices).subspan(placed.firstIndex, placed.indexCount));
        _changedIndices.add(placed.firstIndex, placed.firstIndex + placed.indexCount);
    }
}

std::uint32_t MergedBatch::roomForIndices(std::size_t count) {
    const auto hole = std::ranges::find_if(_holes, [&](const Hole& h) { return h.count >= count; });
    if (hole == _holes.end()) {
        const auto at = static_cast<std::uint32_t>(_indices.size());
        _indices.resize(_indices.size() + count);
        return at;
    }
    const std::uint32_t at = hole->first;
    // What the member leaves of the hole stays one.
    hole->first += static_cast<std::uint32_t>(count);
    hole->count -= static_cast<std::uint32_t>(count);
    _holeIndices -= count;
    if (hole->count == 0) _holes.erase(hole);
    return at;
}

bool MergedBatch::matchFrom(std::size_t first, std::span<const MergedMember> members) {
    // Each member is looked for among the next few of those drawn before, from the last one found on, since the
    // members mostly come in the order of the frame before.
    _outOfOrder = true;
    _matchOf.assign(members.size() - first, notMatched);
    _taken.assign(_placed.size(), 0);
    std::size_t next = first;
    for (std::size_t i = first; i < members.size(); ++i) {
        const std::size_t end = std::min(_placed.size(), next + lookAhead);
        std::size_t match = next;
        while (match < end && !isDrawnAs(members[i], _placed[match])) ++match;
        if (match == end) continue;
        _matchOf[i - first] = static_cast<std::uint32_t>(match);
        _taken[match] = 1;
        next = match + 1;
    }
    // Those that went first, so that their slots and holes serve those that came.
    for (std::size_t j = first; j < _placed.size(); ++j) {
        if (_taken[j]) continue;
        const Placed& gone = _placed[j];
        rest(gone);
        if (gone.indexCount == 0) continue;
        std::fill_n(_indices.begin() + gone.firstIndex, gone.indexCount, 0u);
        _changedIndices.add(gone.firstIndex, gone.firstIndex + gone.indexCount);
        _holes.push_back({gone.firstIndex, gone.indexCount});
        _holeIndices += gone.indexCount;
    }
    _newPlaced.clear();
    for (std::size_t i = first; i < members.size(); ++i) {
        const MergedMember& member = members[i];
        if (const std::uint32_t match = _matchOf[i - first]; match != notMatched) {
            Placed& placed = _newPlaced.emplace_back(_placed[match]);
            if (!refresh(placed, member)) continue;
            placed.writeIndices(member.indices,
                                std::span<std::uint32_t>(_indices).subspan(placed.firstIndex, placed.indexCount));
            _changedIndices.add(placed.firstIndex, placed.firstIndex + placed.indexCount);
            continue;
        }
        const std::size_t room = roomFor(member);
        if (room == noRoom) return false;
        const Placed& added = _newPlaced.emplace_back(add(member, roomForIndices(member.indices.size()), room));
        added.writeIndices(member.indices,
                           std::span<std::uint32_t>(_indices).subspan(added.firstIndex, added.indexCount));
        _changedIndices.add(added.firstIndex, added.firstIndex + added.indexCount);
    }
    _placed.resize(first);
    _placed.insert(_placed.end(), _newPlaced.begin(), _newPlaced.end());
    return true;
}

void MergedBatch::layOut(std::span<const MergedMember> members) {
    _placed.clear();
    _holes.clear();
    _holeIndices = 0;
    _outOfOrder = false;
    _placements.clear();
    _freeSlots.clear();
    _resting.clear();
    _vertices.clear();
    _indices.clear();
    _usedVertices = 0;
    _changedPlacements.ranges.clear();
    _changedVertices.ranges.clear();
    _changedIndices.ranges.clear();
    // Room for the whole stream at once, rather than growing member by member and copying what it held so far, and
    // more to grow into, so that the members that come in the next frames are added without copying it all: for the
    // vertices and the slots as many again, about as far as they grow before the stream is laid out anew; for the
    // indices, which are put together apart as they change, as much as the buffers keep.
    std::size_t vertexTotal = 0, indexTotal = 0;
    for (const MergedMember& member : members) {
        vertexTotal += member.vertices.size();
        indexTotal += member.indices.size();
    }
    _vertices.reserve(2 * vertexTotal);
    _indices.reserve(indexTotal + indexTotal / 4);
    _placed.reserve(members.size());
    _placements.reserve(std::min(placementsPerBlock(), 2 * members.size()));
    for (const MergedMember& member : members) {
        const Placed& placed = _placed.emplace_back(add(member, static_cast<std::uint32_t>(_indices.size())));
        _indices.resize(_indices.size() + placed.indexCount);
        placed.writeIndices(member.indices, std::span<std::uint32_t>(_indices).subspan(placed.firstIndex));
    }
    _changedIndices.add(0, _indices.size());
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
