#pragma once
#include <string_view>

/// The name of the game's data and save folders.
inline constexpr std::string_view gameFolderName = "braxo";

/// Puts the game into the empty scene of a new engine. Throws `engine::StartupError` when its data is unusable.
void startGame();
