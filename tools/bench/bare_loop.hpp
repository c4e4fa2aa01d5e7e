#pragma once
#include "engine/platform/display.hpp"

namespace bench {

/// Milliseconds a frame for the least that a renderer could do: one static buffer of that many triangles, over a
/// ground that fills the screen, drawn into a shadow map and then with it. It needs a current OpenGL context.
double timeBareLoop(engine::Resolution screen, int triangles, int shadowMapSize);

}  // namespace bench
