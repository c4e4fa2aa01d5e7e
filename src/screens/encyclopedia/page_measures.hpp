#pragma once

/// Measures that the encyclopedia's frames and pages share.
namespace encyclopedia {

/// The height of a frame's title bar: what a frame holds stays below it.
inline constexpr float titleBarHeight = 60.f;
/// Running text is drawn larger than elsewhere in the menus: the pages are for reading, and have the room. The
/// longest enemy's note still takes only three lines.
inline constexpr float textScale = 1.2f;

}  // namespace encyclopedia
