#pragma once

class UI_MenuSystem;

/// Lets the games service show its two screens and announce its unlocks through the menus.
void presentGamesService(UI_MenuSystem& menus);
