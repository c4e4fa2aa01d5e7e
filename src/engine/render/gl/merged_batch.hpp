#pragma once
#include <vector>

#include "engine/render/gl/vertex_stream.hpp"

namespace engine {

/// One drawable of a merged batch, with its mesh in the form in which it is drawn.
struct MergedMember {
    /// Tells the same drawable apart from frame to frame.
    const Mat4* placement;
    std::span<const PackedVertex> vertices;
    std::span<const Vec3> normals;
    /// Whole triangles only.
    std::span<const std::uint32_t> indices;
    /// Changes whenever the lists above do.
    std::uint64_t revision;
    Vec3 pointLight;
};

/// Small meshes moved into place here and joined into one stream, which is kept from frame to frame: a member that
/// did not move keeps its vertices, and only what changed is moved again and sent to OpenGL.
class MergedBatch {
public:
    /// The stream becomes these members, in this order.
    void update(std::span<const MergedMember> members);
    void draw() const;
    std::size_t triangles() const { return _indices.size() / 3; }

private:
    /// What a member was moved to, and where its part of the stream lies.
    struct Placed {
        const Mat4* source;
        std::uint64_t revision;
        Mat4 placement;
        std::array<std::uint8_t, 4> light;
        std::uint32_t firstVertex, vertexCount, firstIndex, indexCount;

        bool sameAs(const MergedMember& member, std::array<std::uint8_t, 4> newLight) const;
    };
    /// Parts of a list that must be sent again.
    template <class T>
    struct Changes {
        struct Range {
            std::size_t begin, end;
        };
        std::vector<Range> ranges;

        void add(std::size_t begin, std::size_t end);
        void send(GLenum target, const std::vector<T>& list);
    };

    bool keepsLayout(std::span<const MergedMember> members) const;
    void moveChanged(std::span<const MergedMember> members);
    void rebuild(std::span<const MergedMember> members);
    /// The index of the old member that `member` continues, looking a few places beyond `from`.
    std::size_t continued(const MergedMember& member, std::size_t from) const;

    std::vector<Placed> _placed, _nextPlaced;
    std::vector<PackedVertex> _vertices, _nextVertices;
    std::vector<std::uint32_t> _indices, _nextIndices;
    Changes<PackedVertex> _changedVertices;
    Changes<std::uint32_t> _changedIndices;
    VertexStream _stream;
};

}  // namespace engine
