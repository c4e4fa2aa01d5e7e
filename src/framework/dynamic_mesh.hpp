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

    Ref<engine::MeshRenderer> mf;
    /// The slots, of which the first `_tNum` are in use.
    std::vector<QVDynamicTriangle> _listA;
    int _tNum = 0;
};
