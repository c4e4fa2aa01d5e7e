#pragma once
#include <vector>

#include "engine/render/gl/vertex_stream.hpp"

namespace engine {

/// Leaves new items unset where `resize` would zero them, for lists that are written whole right after.
template <class T>
struct LeftUnset : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = LeftUnset<U>;
    };
    template <class U>
    void construct(U* item) noexcept {
        ::new (static_cast<void*>(item)) U;
    }
    template <class U, class... Arguments>
    void construct(U* item, Arguments&&... arguments) {
        ::new (static_cast<void*>(item)) U(std::forward<Arguments>(arguments)...);
    }
};

/// One drawable of a merged batch, with its mesh in the form in which it is drawn.
struct MergedMember {
    /// Also tells the same drawable apart from frame to frame.
    const Mat4* placement;
    std::span<const PackedVertex> vertices;
    /// Whole triangles only.
    std::span<const std::uint32_t> indices;
    /// Changes whenever the lists above do.
    std::uint64_t revision;
    Vec3 pointLight;
};

/// Small meshes joined into one stream, in which every vertex names its member, whose placement and light a uniform
/// block holds for the vertex stage to apply. The stream is kept from frame to frame: of the members that come again
/// in the same places, only what changed is written and sent, and the stream is laid out anew from the first member
/// that came, went or changed its length on. It holds at most `placementsPerBlock` members.
class MergedBatch {
public:
    MergedBatch();
    /// The stream becomes these members, in this order.
    void update(std::span<const MergedMember> members);
    void draw() const;
    std::size_t triangles() const { return _indices.size() / 3; }

private:
    /// What a member was drawn with, and where its part of the stream lies.
    struct Placed {
        const Mat4* source;
        std::uint64_t revision;
        Mat4 placement;
        std::array<std::uint8_t, 4> light;
        std::uint32_t firstVertex, vertexCount, firstIndex, indexCount;

        bool sameAs(const MergedMember& member, std::array<std::uint8_t, 4> newLight) const;
        void writeVertices(std::span<const PackedVertex> vertices, std::uint32_t member,
                           std::span<PackedVertex> out) const;
        void writeIndices(std::span<const std::uint32_t> indices, std::span<std::uint32_t> out) const;
    };
    /// Parts of a list that must be sent again.
    template <class T>
    struct Changes {
        struct Range {
            std::size_t begin, end;
        };
        std::vector<Range> ranges;

        void add(std::size_t begin, std::size_t end);
        void send(GLenum target, std::span<const T> list);
    };

    /// Brings the members that kept their places up to date, and returns how many did.
    std::size_t keepPlaces(std::span<const MergedMember> members);
    void layOutFrom(std::size_t first, std::span<const MergedMember> members);
    void send();

    std::vector<Placed> _placed;
    std::vector<PackedVertex, LeftUnset<PackedVertex>> _vertices;
    std::vector<Placement> _placements;  ///< One for each member.
    std::vector<std::uint32_t, LeftUnset<std::uint32_t>> _indices;
    Changes<PackedVertex> _changedVertices;
    Changes<Placement> _changedPlacements;
    Changes<std::uint32_t> _changedIndices;
    VertexStream _stream;
    GlBuffer _placementBlock;
    /// How many items each buffer has room for.
    std::size_t _vertexRoom = 0, _indexRoom = 0;
};

}  // namespace engine
