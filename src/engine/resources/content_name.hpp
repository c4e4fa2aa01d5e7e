#pragma once
#include <string>

namespace engine {

/// What a text field names, for the lint to look it up among the content.
enum class ContentKind { none, sprite, clip };

/// A text that names a piece of content of one kind. It reads as the plain text it is.
template <ContentKind kind>
struct ContentName : std::string {
    ContentName() = default;
    ContentName(std::string text) : std::string(std::move(text)) {}
    ContentName(const char* text) : std::string(text) {}
};
using SpriteName = ContentName<ContentKind::sprite>;
using ClipName = ContentName<ContentKind::clip>;

}  // namespace engine
