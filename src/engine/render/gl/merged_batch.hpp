#pragma once
#include <vector>

#include "engine/render/gl/vertex_stream.hpp"

namespace engine {

/// Whether a stream must draw its members in the order they are given, or may draw them in any order, as a depth map
/// comes out the same whatever order its casters are drawn in.
enum class MemberOrder { kept, any };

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
    /// The placement's version, as its drawable has it.
    std::uint64_t pose = 0;
};

/// Small meshes joined into one stream, in which every vertex names its member's slot, whose placement and light a
/// uniform block holds for the vertex stage to apply. The stream is kept from frame to frame: a member that comes
/// again keeps its vertices and its slot, and only what changed of it is written and sent; one that comes new is added
/// at the end of the vertices and in a free slot, and one that went leaves its room unused, though for a few updates
/// its vertices and slot serve one of the same mesh that comes, as if it had come again. Only the indices are in
/// the members' order, and are moved up or down from the first member that came or went on. When the unused room
/// outgrows what is used, or the slots run out, the stream is laid out again. It holds at most `placementsPerBlock`
/// members.
///
/// A stream whose members may come in any order moves no indices: one that went leaves a hole of indices that all
/// name vertex 0, and so draw nothing, and one that came takes a hole as large as its own indices or goes at the end.
class MergedBatch {
public:
    MergedBatch();
    /// The stream becomes these members, in this order unless it may be any.
    void update(std::span<const MergedMember> members, MemberOrder order = MemberOrder::kept);
    void draw() const;
    /// Those drawn, holes left out.
    std::size_t triangles() const { return (_indices.size() - _holeIndices) / 3; }
    /// Those in use and those kept unused, of members that went.
    std::size_t heldVertices() const { return _vertices.size(); }
    /// Whether none of the first few members is one of the first few drawn before, so that the stream would be laid
    /// out anew for them.
    bool keepsNoneOf(std::span<const MergedMember> members) const;

private:
    /// What a member was drawn with, and where its part of the stream lies.
    struct Placed {
        const Mat4* source;
        std::uint64_t revision, pose;
        /// As it came, packed only once it changes.
        Vec3 pointLight;
        std::uint32_t firstVertex, vertexCount, firstIndex, indexCount;
        std::uint32_t slot;
        /// Whether the placement mirrors, which turns the winding of its indices.
        bool mirrored;

        bool sameAs(const MergedMember& member) const;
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

        /// Runs for nearly every member that changed, so it is made part of its caller.
        [[gnu::always_inline]] void add(std::size_t begin, std::size_t end);
        void send(GLenum target, std::span<const T> list);

    private:
        /// A range too far from the last to join it, out of the way of `add`.
        [[gnu::noinline]] void addApart(std::size_t begin, std::size_t end);
    };

    /// Brings the members that kept their places up to date, and returns how many did.
    std::size_t keepPlaces(std::span<const MergedMember> members);
    /// Brings a member that comes again up to date; true if its indices must be written again.
    bool refresh(Placed& placed, const MergedMember& member);
    /// Matches the members from `first` on with those drawn before, adds those that came and drops those that went.
    /// False if it ran out of slots, which leaves it to be laid out anew.
    bool rearrangeFrom(std::size_t first, std::span<const MergedMember> members);
    /// Ends a rearrangement whose last members, from `next` of those drawn before on, are `run`, the same in the same
    /// order.
    void keepRun(std::size_t first, std::size_t firstIndex, std::size_t next, std::span<const MergedMember> run);
    /// Matches the members from `first` on with those drawn before wherever their indices lie, leaves holes where
    /// members went and fills them with those that came. False if it ran out of slots.
    bool matchFrom(std::size_t first, std::span<const MergedMember> members);
    /// Where `count` new indices go: into the first hole that has room for them, or at the end.
    std::uint32_t roomForIndices(std::size_t count);
    void layOut(std::span<const MergedMember> members);
    /// Where a member that comes finds its vertices and slot: the place among the resting of one that left what it
    /// needs, `newRoom` for room at the ends and a free slot, or `noRoom` when even the resting, once they gave up
    /// their slots, left none.
    std::size_t roomFor(const MergedMember& member);
    static constexpr std::size_t newRoom = ~std::size_t{0}, noRoom = newRoom - 1;
    /// A new member's vertices and slot, where `roomFor` found them.
    Placed add(const MergedMember& member, std::uint32_t firstIndex, std::size_t room = newRoom);
    /// Keeps the vertices and slot of a member that went.
    void rest(const Placed& gone);
    /// Frees the slots of the members that went in update `restedSince` or before.
    void wake(std::uint64_t restedSince);
    void send();

    std::vector<Placed> _placed;
    UnsetList<PackedVertex> _vertices;
    std::vector<Placement> _placements;  ///< One for each slot.
    std::vector<std::uint32_t> _freeSlots;
    /// A member that went, whose vertices and slot are kept for a few updates in case it, or another of the same mesh,
    /// comes: a thing is drawn in another material for a moment when it is hit, and one of a kind replaces another.
    struct Resting {
        std::uint64_t revision;
        std::uint32_t firstVertex, vertexCount, slot;
        std::uint64_t since;  ///< The update in which it went.
    };
    std::vector<Resting> _resting;
    std::uint64_t _updates = 0;
    std::size_t _usedVertices = 0;
    UnsetList<std::uint32_t> _indices;
    /// Where the indices from the first change on are put together, with those before it when they are fewer.
    UnsetList<std::uint32_t> _newIndices;
    /// Where in the whole list the new indices start: 0 when they begin with a copy of those before the first change.
    std::size_t _newFrom = 0;
    std::vector<Placed> _newPlaced;
    /// Holes among the indices, of members that went from a stream that may draw in any order.
    struct Hole {
        std::uint32_t first, count;
    };
    std::vector<Hole> _holes;
    std::size_t _holeIndices = 0;
    /// Whether the indices may lie in another order than their members.
    bool _outOfOrder = false;
    /// While members are matched in any order: which of those drawn before each member is, or `notMatched`, and
    /// whether each of those drawn before was taken.
    std::vector<std::uint32_t> _matchOf;
    std::vector<std::uint8_t> _taken;
    Changes<PackedVertex> _changedVertices;
    Changes<Placement> _changedPlacements;
    Changes<std::uint32_t> _changedIndices;
    VertexStream _stream;
    GlBuffer _placementBlock;
    /// How many items each buffer has room for.
    std::size_t _vertexRoom = 0, _indexRoom = 0;
};

}  // namespace engine
