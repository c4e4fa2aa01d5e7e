/*
 * Finds data files below one root folder by path without extension and turns them into texts,
 * textures, sounds, models and meshes. Lookups go through locate, which keeps paths inside the
 * root, and findFile, which tries the extensions in order. What is kept differs by kind: textures
 * while in use, models and built-in shapes until the reset hook empties the cache, sound clips not
 * at all.
 */
#include "engine/resources/resources.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/audio/audio.hpp"
#include "engine/core/reset_hook.hpp"
#include "engine/render/texture.hpp"
#include "engine/resources/model.hpp"

namespace engine::resources {
namespace {

namespace fs = std::filesystem;

template <class Value>
using ByPath = std::map<std::string, Value, std::less<>>;

// An entry without a value means something in two of these maps: an overridden text that counts as
// absent, and a model that was missing or failed to load.
struct Cache {
    ByPath<std::optional<std::string>> overriddenTexts;
    ByPath<std::weak_ptr<Texture>> textures;
    ByPath<std::optional<Model>> models;
    ByPath<MeshPtr> shapes;
} cache;

fs::path dataFolder;
const ResetHook dropCache([] { cache = {}; });

/// Always inside the data folder, whatever the path says.
fs::path locate(std::string_view path) {
    // Normalizing below "/" swallows any leading "..": "../../a" becomes "/a", then "a" below the
    // data folder.
    return dataFolder / (fs::path("/") / path).lexically_normal().relative_path();
}

std::optional<fs::path> findFile(std::string_view path, std::initializer_list<const char*> extensions) {
    std::error_code ignored;
    // The extension is appended, not replaced, so "rock.old" is looked for as "rock.old.xml". The
    // first match in the given order wins.
    for (const char* extension : extensions)
        if (const fs::path file = locate(path).concat(extension); fs::is_regular_file(file, ignored)) return file;
    return std::nullopt;
}

/// A unit square around `center`, seen from the front with `right` and `up` as its axes.
void addFace(Mesh& mesh, Vec3 center, Vec3 right, Vec3 up) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices().size());
    for (const Vec2 corner : {Vec2(0.f, 1.f), Vec2(1.f, 1.f), Vec2(0.f, 0.f), Vec2(1.f, 0.f)}) {
        mesh.editVertices().push_back(center + right * (corner.x - 0.5f) + up * (corner.y - 0.5f));
        // With right (1, 0, 0) and up (0, 1, 0) this is (0, 0, -1), towards the viewer.
        mesh.editNormals().push_back(cross(up, right));
        mesh.editUvs().push_back(corner);
    }
    // Corners run top left, top right, bottom left, bottom right; both triangles go clockwise seen
    // from the front.
    for (const std::uint32_t corner : {0, 1, 2, 1, 3, 2}) mesh.editIndices().push_back(first + corner);
}

MeshPtr makeShape(std::string_view name) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    if (name == "quad") addFace(*mesh, Vec3(0.f), axis::right, axis::up);
    if (name == "plane") addFace(*mesh, Vec3(0.f), axis::right, axis::forward);
    if (name == "cube")
        for (const auto& [right, up] :
             {std::pair{axis::right, axis::up}, {axis::forward, axis::up}, {axis::right, axis::forward}})
            for (const float side : {1.f, -1.f}) addFace(*mesh, cross(up, right * side) * 0.5f, right * side, up);
    return mesh;
}

}  // namespace

const fs::path& root() {
    return dataFolder;
}
void setRoot(fs::path folder) {
    dataFolder = std::move(folder);
}
void overrideText(std::string path, std::optional<std::string> text) {
    cache.overriddenTexts[std::move(path)] = std::move(text);
}

std::optional<std::string> text(std::string_view path) {
    // An override without text returns none here and hides the file on disk.
    if (const auto entry = cache.overriddenTexts.find(path); entry != cache.overriddenTexts.end()) return entry->second;
    const std::optional<fs::path> file = findFile(path, {".xml", ".txt", ".glsl"});
    if (!file) return std::nullopt;
    std::ostringstream contents;
    contents << std::ifstream(*file, std::ios::binary).rdbuf();
    return std::move(contents).str();
}

TexturePtr texture(std::string_view path) {
    // The reference stays good during loading because map nodes do not move. A failed load leaves
    // an expired pointer, so the next call tries again.
    std::weak_ptr<Texture>& known = cache.textures[std::string(path)];
    if (TexturePtr alive = known.lock()) return alive;
    const std::optional<fs::path> file = findFile(path, {".png", ".jpg"});
    TexturePtr loaded = file ? Texture::fromFile(*file) : nullptr;
    known = loaded;
    return loaded;
}

std::vector<std::string> list(std::string_view folder) {
    std::vector<std::string> paths;
    std::error_code missing;
    // With the root "data", "data/materials/a.xml" loses its first five characters and its
    // extension, giving "materials/a".
    const std::size_t prefix = (dataFolder / "").string().size();
    for (const auto& entry : fs::recursive_directory_iterator(locate(folder), missing))
        if (entry.is_regular_file())
            paths.push_back(fs::path(entry.path()).replace_extension().string().substr(prefix));
    std::ranges::sort(paths);
    // Files differing only in extension give equal paths; sorting has put them side by side, as
    // unique requires.
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

std::vector<AudioClipPtr> clipsIn(std::string_view folder) {
    std::vector<AudioClipPtr> clips;
    // Files that have no .ogg under their path are passed over.
    for (const std::string& path : list(folder))
        if (const auto file = findFile(path, {".ogg"})) clips.push_back(std::make_shared<AudioClip>(*file));
    return clips;
}

const Model* model(std::string_view path) {
    const auto [entry, isNew] = cache.models.try_emplace(std::string(path));
    // A miss is stored as well, so the disk is not searched again for it until the cache is
    // dropped, which also ends the life of returned pointers.
    if (isNew)
        if (const auto file = findFile("models/" + entry->first, {".glb"})) entry->second = Model::load(*file);
    return entry->second ? &*entry->second : nullptr;
}

MeshPtr mesh(std::string_view reference) {
    if (reference == "quad" || reference == "plane" || reference == "cube") {
        MeshPtr& shape = cache.shapes[std::string(reference)];
        return shape ? shape : shape = makeShape(reference);
    }
    // "trees/oak#leaf" asks model "trees/oak" for node "leaf"; without '#', the whole reference is
    // the path and the empty name picks the first mesh.
    const std::size_t hash = reference.find('#');
    const Model* owner = model(reference.substr(0, hash));
    return owner ? owner->findMesh(hash == reference.npos ? "" : reference.substr(hash + 1)) : nullptr;
}

}  // namespace engine::resources
