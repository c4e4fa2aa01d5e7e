/*
 * Averages the vertices that share a grid cell into one, then rebuilds the triangles on those
 * averages, leaving out collapsed and repeated ones.
 */
#include "engine/render/simplify.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace engine {

Mesh simplify(const Mesh& mesh, float cellSize) {
    std::map<std::array<int, 3>, std::uint32_t> cells;
    std::vector<std::uint32_t> cellOfVertex;
    std::vector<glm::vec4> sums;
    for (const Vec3& vertex : mesh.vertices()) {
        const Vec3 place = vertex / cellSize;
        // A new cell takes the next free index in `sums`, which is also its vertex's index in the
        // simplified mesh.
        const auto [cell, isNew] =
            cells.try_emplace({floorToInt(place.x), floorToInt(place.y), floorToInt(place.z)}, sums.size());
        if (isNew) sums.emplace_back(0.f);
        // The fourth component counts vertices: x of 1 and 3 sum to 4 with w 2, giving 2.
        sums[cell->second] += glm::vec4(vertex, 1.f);
        cellOfVertex.push_back(cell->second);
    }

    Mesh simple;
    for (const glm::vec4& sum : sums) simple.editVertices().push_back(Vec3(sum) / sum.w);
    std::set<std::array<std::uint32_t, 3>> kept;
    const std::vector<std::uint32_t>& indices = mesh.indices();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        std::array corners{cellOfVertex.at(indices[i]), cellOfVertex.at(indices[i + 1]),
                           cellOfVertex.at(indices[i + 2])};
        if (corners[0] == corners[1] || corners[1] == corners[2] || corners[0] == corners[2]) continue;
        // Starting at the smallest index makes repeats compare equal yet keeps the winding: (5, 2,
        // 7) becomes (2, 7, 5), while its reverse (7, 2, 5) becomes (2, 5, 7) and stays.
        std::ranges::rotate(corners, std::ranges::min_element(corners));
        if (kept.insert(corners).second)
            simple.editIndices().insert(simple.editIndices().end(), corners.begin(), corners.end());
    }
    return simple;
}

}  // namespace engine
