#pragma once
#include <array>

#include "engine/render/gl/gl_object.hpp"
#include "engine/render/render_list.hpp"

namespace engine {

struct PackedVertex {
    Vec3 position;
    Vec2 uv;
    std::array<std::int8_t, 4> normalAndGlow;
    std::array<std::uint8_t, 4> color;
    std::array<std::uint8_t, 4> light;  ///< The drawable's point light, in the merged stream.
};

/// One copy of an instanced mesh.
struct Instance {
    glm::mat3x4 placement;  ///< Transposed.
    std::array<std::uint8_t, 4> light;
};

/// Sends drawables that share a material to OpenGL in as few calls as it can, keeping their order: many copies of
/// one mesh are instanced, and everything else is transformed here and merged.
class Batcher {
public:
    Batcher();
    ~Batcher();

    /// The program and its state must be set.
    void draw(std::span<const Drawable* const> drawables);

    /// A coarse copy that will do for casting shadows. It lasts until the mesh changes.
    static const Mesh& silhouetteOf(const Mesh& mesh);

    int drawCalls = 0;
    int triangles = 0;

private:
    struct Geometry;
    friend struct GpuMesh;

    void merge(const Drawable& drawable);
    void drawMerged();
    void drawInstanced(std::span<const Drawable* const> copies);
    /// Counts a call, and now and then flushes, so that OpenGL can start on what it has been given.
    void countCall(int triangles);

    std::unique_ptr<Geometry> _stream;
    GlBuffer _instanceBuffer;
    std::vector<PackedVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Instance> _instances;
    int _unflushed = 0;
};

}  // namespace engine
