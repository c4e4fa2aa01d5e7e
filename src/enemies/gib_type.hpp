#pragma once

/// Chooses the pool that a burst of shrapnel comes from.
enum class ENUM_gibType { fish, crab, horror, mechanical, pinata };
enum class ENUM_bulletCasingType { impactCasing, energyCasing };
