#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/geometry.hpp"

namespace engine {

struct GpuMesh;

/// Triangles, clockwise seen from the front. Every list but positions and indices may be empty.
/// An `edit…` call hands out the list itself and marks the mesh as changed: don't keep it beyond the frame.
class Mesh {
public:
    std::string name;

    const std::vector<Vec3>& vertices() const { return _vertices; }
    const std::vector<Vec3>& normals() const { return _normals; }
    const std::vector<Vec2>& uvs() const { return _uvs; }
    /// Empty is a state of its own, which draws white.
    const std::vector<Color>& colors() const { return _colors; }
    /// Per vertex: 1 is unlit, 0 is lit.
    const std::vector<float>& glow() const { return _glow; }
    const std::vector<std::uint32_t>& indices() const { return _indices; }

    std::vector<Vec3>& editVertices() { return changed(_vertices); }
    std::vector<Vec3>& editNormals() { return changed(_normals); }
    std::vector<Vec2>& editUvs() { return changed(_uvs); }
    std::vector<Color>& editColors() { return changed(_colors); }
    std::vector<float>& editGlow() { return changed(_glow); }
    std::vector<std::uint32_t>& editIndices() { return changed(_indices); }

    /// For a mesh whose lists keep their length while only their front changes, as loose triangles have it: the
    /// lists, handed out without dropping what is drawn. `changedFront` must follow.
    struct Front {
        std::vector<Vec3>& vertices;
        std::vector<Color>& colors;
        std::vector<std::uint32_t>& indices;
    };
    Front editFront() { return {_vertices, _colors, _indices}; }
    /// The first `count` vertices and all the indices are new, and the bounds are those of the first `count`.
    void changedFront(std::size_t count);

    void setVertices(std::span<const Vec3> list) { editVertices().assign(list.begin(), list.end()); }
    void setUvs(std::span<const Vec2> list) { editUvs().assign(list.begin(), list.end()); }
    void setColors(std::span<const Color> list) { editColors().assign(list.begin(), list.end()); }
    void setIndices(std::span<const std::uint32_t> list) { editIndices().assign(list.begin(), list.end()); }

    void clear();
    /// Only lit meshes need normals.
    void recalculateNormals();
    void append(const Mesh& other, const Mat4& placement);
    /// Always up to date.
    const Bounds& bounds() const { return _boundsStale ? freshBounds() : _bounds; }
    /// For a writer that grew a `BoxAround` the vertices as it wrote them, in their order, after its last edit: the box
    /// that `bounds` would find, without going over them again.
    void foundBounds(const Bounds& bounds) {
        _bounds = bounds;
        _boundsStale = false;
    }

private:
    friend struct GpuMesh;

    template <class List>
    List& changed(List& list) {
        _boundsStale = true;
        _boundedVertices = wholeList;
        _changedFront = 0;
        // A drawn form that this mesh alone holds is packed again where it is, as for the meshes that change every
        // frame, rather than dropped and made anew; a copy keeps the one they shared.
        if (_gpu.use_count() > 1) _gpu.reset();
        else _repackWhole = true;
        return list;
    }

    const Bounds& freshBounds() const;

    static constexpr std::size_t wholeList = ~std::size_t{0};

    std::vector<Vec3> _vertices, _normals;
    std::vector<Vec2> _uvs;
    std::vector<Color> _colors;
    std::vector<float> _glow;
    std::vector<std::uint32_t> _indices;
    mutable Bounds _bounds;
    mutable bool _boundsStale = true;
    std::size_t _boundedVertices = wholeList;
    /// Vertices at the front that the drawn copy has yet to take, and whether the indices are new too.
    mutable std::size_t _changedFront = 0;
    mutable bool _indicesChanged = false;
    /// Whether the drawn form must be packed whole again, any list having changed.
    mutable bool _repackWhole = false;
    mutable std::shared_ptr<GpuMesh> _gpu;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
