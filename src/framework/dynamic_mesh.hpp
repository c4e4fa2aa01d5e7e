#pragma once
#include <array>

#include "framework/vocabulary.hpp"

struct QVDynamicTriangle {
    std::array<Vec3, 3> triangle{};
    std::array<Color, 3> tColors{engine::colors::clear, engine::colors::clear, engine::colors::clear};
    /// In sixtieths of a game second.
    float lifespan = 0.f;
    /// Multiplies the colours each frame.
    float fadeBy = 0.f;
};

/// A mesh of loose triangles that fade and expire one by one: beams and trails.
class QVDynamicMesh final : public engine::Component {
public:
    void init(engine::MeshRenderer* inMeshFilter, int inMode);
    void update() override;

    /// A full mesh drops the triangle.
    void addTriangle(const QVDynamicTriangle& dTriangle);
    int triangleCount() const { return _tNum; }

private:
    static constexpr int _maxTriangles = 6000;

    /// What a triangle keeps beside its corners and colours, which live in the mesh's own lists at three times its
    /// slot, so that a frame moves them only when a triangle before it expired.
    struct Slot {
        float lifespan = 0.f;
        float fadeBy = 0.f;
        /// The factor its colours still owe: a frame shows them before its own fade, which the next frame applies.
        float dueFade = 1.f;
    };

    Ref<engine::MeshRenderer> mf;
    engine::MeshPtr m;
    /// The slots, of which the first `_tNum` are in use.
    std::vector<Slot> _listA;
    int _tNum = 0;
    /// The first `_indexedCorners` indices of this mesh's list are 0, 1, 2 and so on, as the last frame left them;
    /// trusted only of `m`, which keeps its mesh alive.
    const engine::Mesh* _indexedMesh = nullptr;
    std::size_t _indexedCorners = 0;
};
