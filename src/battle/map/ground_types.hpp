#pragma once

/// The grid of ground tiles, columns by rows. Also known as `GE_GameMap::GROUND_CONFIG_PROFILE`.
enum class GROUND_CONFIG_PROFILE { small2x2, square3x3, wide4x2, tall2x4 };

/// The world whose ground, sky and light a level has. Also known as `GE_GameMap::GROUND_TEXTURE`.
enum class GROUND_TEXTURE { steamCrust, horror, robo };
