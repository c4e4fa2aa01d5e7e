/*
 * Looks up shaders and materials by name from XML data. Shaders come from one file and are parsed
 * together at the first lookup. Materials are indexed first, by name across the files under
 * "materials", and each is built from its element when it is first asked for. Shaders stay in
 * their map, while the material index is dropped by a reset hook and built again at the next
 * lookup.
 */
#include <map>

#include "engine/core/reset_hook.hpp"
#include "engine/render/material.hpp"
#include "engine/resources/resources.hpp"
#include "engine/resources/xml_file.hpp"

namespace engine::resources {
namespace {

// A pugi node is a mere handle into a parsed document, so each entry also holds a share of the
// file that its element came from. Entries from the same file share one XmlFile.
struct MaterialEntry {
    std::shared_ptr<XmlFile> file;
    pugi::xml_node element;
    MaterialPtr material;  ///< Made on first use.
};

using Shaders = std::map<std::string, Shader, std::less<>>;
using Materials = std::map<std::string, MaterialEntry, std::less<>>;

// Shaders stay for the whole process: compiled programs and left-over materials point to them.
Shaders shaders;
// None means not indexed yet, which differs from an index without materials: an empty folder is
// not listed again at each lookup.
std::optional<Materials> materials;
const ResetHook dropMaterials([] { materials.reset(); });

Shader readShader(const XmlFile& file, pugi::xml_node element) {
    // A new attribute needs a place in this list as well as a read below.
    file.allowOnly(element, {"name", "source", "defines", "blend", "queue", "writesColor", "writesDepth", "testsDepth",
                             "cullsBackFaces", "castsShadows"});
    Shader shader;
    file.read(element, "name", shader.name);
    file.read(element, "source", shader.source);
    file.read(element, "defines", shader.defines);
    file.read(element, "blend", shader.blend);
    file.read(element, "queue", shader.queue);
    file.read(element, "writesColor", shader.writesColor);
    file.read(element, "writesDepth", shader.writesDepth);
    file.read(element, "testsDepth", shader.testsDepth);
    file.read(element, "cullsBackFaces", shader.cullsBackFaces);
    file.read(element, "castsShadows", shader.castsShadows);
    return shader;
}

void readShaders() {
    const XmlFile file("shaders/shaders", text("shaders/shaders").value_or(""));
    // emplace does not replace, so of two shaders with one name the first stays.
    for (const pugi::xml_node element : file.entries("shader"))
        shaders.emplace(element.attribute("name").value(), readShader(file, element));
}

MaterialPtr readMaterial(const XmlFile& file, pugi::xml_node element) {
    file.allowOnly(element,
                   {"name", "shader", "color", "texture", "detailTexture", "textureOffset", "textureScale", "queue"});
    auto material = std::make_shared<Material>();
    file.read(element, "name", material->name);
    file.read(element, "shader", material->shader);
    file.read(element, "color", material->color);
    file.read(element, "texture", material->mainTexture);
    file.read(element, "detailTexture", material->detailTexture);
    file.read(element, "textureOffset", material->textureOffset);
    file.read(element, "textureScale", material->textureScale);
    file.read(element, "queue", material->renderQueue);
    // This tests that the attribute exists, not what it holds, so shader="" passes.
    if (!element.attribute("shader")) file.complain(element, "a material needs a shader");
    // Each float child becomes one entry under its own name: name="shine" value="0.5" is read into
    // floats["shine"].
    for (const pugi::xml_node property : element.children("float"))
        file.read(property, "value", material->floats[property.attribute("name").value()]);
    return material;
}

Materials& materialIndex() {
    if (materials) return *materials;
    materials.emplace();
    // The paths arrive sorted, so when two files name the same material, the one from the earlier
    // path stays and the later element gets the complaint.
    for (const std::string& path : list("materials")) {
        const auto file = std::make_shared<XmlFile>(path, text(path).value_or(""));
        for (const pugi::xml_node element : file->entries("material"))
            if (!materials->emplace(element.attribute("name").value(), MaterialEntry{file, element}).second)
                file->complain(element, "another material has this name");
    }
    return *materials;
}

}  // namespace

const Shader* shader(std::string_view name) {
    // An empty map doubles as the sign that the file has not been read.
    if (shaders.empty()) readShaders();
    const auto entry = shaders.find(name);
    // Map nodes do not move and no shader is erased, so callers may keep this pointer.
    return entry == shaders.end() ? nullptr : &entry->second;
}

MaterialPtr material(std::string_view name) {
    const auto found = materialIndex().find(name);
    // The index call above has to come first: it fills the optional that is dereferenced here.
    if (found == materials->end()) return nullptr;
    MaterialEntry& entry = found->second;
    // Built once, then shared: until the index is dropped, callers asking for one name get the
    // same object, and a change made through one pointer shows in the others.
    if (!entry.material) entry.material = readMaterial(*entry.file, entry.element);
    return entry.material;
}

std::vector<std::string> materialNames() {
    std::vector<std::string> names;
    // Lists names from the index without building a material, in the map's sorted order.
    for (const auto& [name, entry] : materialIndex()) names.push_back(name);
    return names;
}

}  // namespace engine::resources
