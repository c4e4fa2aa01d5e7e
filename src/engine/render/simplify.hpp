#pragma once
#include "engine/render/mesh.hpp"

namespace engine {

/// Merges all vertices within each cube of that size, and drops the triangles that this flattens. Only the shape is
/// kept.
Mesh simplify(const Mesh& mesh, float cellSize);

}  // namespace engine
