#pragma once

class QVCoreSystem;

/// Makes every screen of the game, each under the key by which it is asked for.
void registerScreens(QVCoreSystem& menus);
