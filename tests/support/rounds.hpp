#pragma once
#include <cstdlib>

#include "engine/core/text.hpp"

/// How often a stress test repeats: `usual` times, multiplied by the environment's BRAXO_STRESS for a long run.
inline int stressRounds(int usual) {
    const char* factor = std::getenv("BRAXO_STRESS");
    return usual * engine::parseInt(factor ? factor : "").value_or(1);
}
