#pragma once
#include "engine/core/log.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

namespace engine::console {

/// In screen pixels from the top left.
struct Overlay {
    Mesh mesh;
    Material material;
};

void remember(log::Level level, std::string_view line);
const Overlay& buildOverlay(Vec2 screenSize);

}  // namespace engine::console
