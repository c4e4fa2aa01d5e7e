#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip;
class Mesh;
class Texture;
struct Material;
struct Model;
struct Shader;

/// The baked data, by path without extension. A miss gives none and logs nothing: the caller knows what it means.
namespace resources {

/// An .xml, .txt or .glsl file.
std::optional<std::string> text(std::string_view path);
/// Shared while anything holds it, and freed when nothing does.
std::shared_ptr<Texture> texture(std::string_view path);
/// In name order.
std::vector<std::shared_ptr<AudioClip>> clipsIn(std::string_view folder);
/// The paths of all files at any depth below the folder, in name order.
std::vector<std::string> list(std::string_view folder);

/// Below "models/".
const Model* model(std::string_view path);
/// "family/model#node", "family/model" for its first mesh, or the unit-sized "quad" (in xy), "plane" (xz) or "cube".
std::shared_ptr<Mesh> mesh(std::string_view reference);
const Shader* shader(std::string_view name);
std::shared_ptr<Material> material(std::string_view name);
std::vector<std::string> materialNames();

const std::filesystem::path& root();
void setRoot(std::filesystem::path folder);
/// Stands in for a text file, or with none for its absence, until the engine shuts down.
void overrideText(std::string path, std::optional<std::string> text);

}  // namespace resources
}  // namespace engine
