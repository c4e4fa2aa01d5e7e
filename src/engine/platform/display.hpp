#pragma once
#include <vector>

namespace engine {

struct Resolution {
    int width = 0, height = 0;
    bool operator==(const Resolution&) const = default;
};

/// The screen as the game sees it. Its size stays the same when the player resizes the window.
namespace display {

int width();
int height();
float dpi();

/// The monitor's modes, smallest first.
std::vector<Resolution> resolutions();
Resolution desktopResolution();
bool isFullScreen();
void setResolution(Resolution resolution, bool fullScreen);

/// 0 (no shadows) to 3.
int qualityLevel();
void setQualityLevel(int level);
int vSyncCount();
void setVSyncCount(int count);
/// Never more than 60.
int targetFrameRate();
void setTargetFrameRate(int framesPerSecond);
void keepAwake(bool awake);
/// Ignored on the desktop, where nothing else would show the player where the finger is.
void setPointerVisible(bool visible);

/// The host's side.
void setScreen(Resolution size, int tallestPicture);

}  // namespace display
}  // namespace engine
