/*
 * Provides console commands that list, scramble or thin out the stored data, and one that reports
 * what is used for rendering. The memory commands take their keys from QVLocalStorage but write
 * straight to the engine's store. The render report goes from mesh renderers to materials, and
 * from those to textures and shaders. The handlers log their results themselves and so return an
 * empty text.
 */
#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "battle/controller/console_commands.hpp"
#include "battle/game_controller.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/text.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/store/store.hpp"
#include "framework/local_storage.hpp"

using engine::log::info;
using ValueType = QVLocalStorage::eTypeData;

namespace {

constexpr std::string_view rule = "----------------------";

// The set puts the keys in alphabetical order and drops duplicates, so two listings of the same
// data can be compared line by line.
std::set<std::string> sortedKeys() {
    const auto keys = QVLocalStorage::GetAllKeys();
    return {keys.begin(), keys.end()};
}

// For a random value between 0 and 1 the result lies between -555555 and 444444, so both signs
// turn up. A value of 0.5 gives -55555.5.
float junk() {
    return engine::random().value() * 999999.f - 555555.f;
}

// Takes keys out of the slot's registry only. Their values stay in the store, which leaves data
// that the registry no longer mentions.
void forgetAThirdOfKeys(int slot) {
    // Each slot has its own registry, named by the slot number followed by registryKey.
    const std::string registry = fmt::format("{}{}", slot, QVLocalStorage::registryKey);
    const auto keys = engine::split(engine::store().getString(registry), ',');
    info("Keys: {}", fmt::join(keys, ", "));

    std::vector<std::string> kept;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (engine::random().range(0, 3) == 0) {
            info("Forget: {} = {}", i, keys[i]);
        } else {
            kept.push_back(keys[i]);
        }
    }
    // The list is written back with a comma after the last key as well: a, b and c without b
    // become "a,c,".
    engine::store().setString(registry, fmt::format("{},", fmt::join(kept, ",")));
}

template <class T>
void addOnce(std::vector<const T*>& list, const T* item) {
    // Skips null and compares addresses, so two materials that merely share a name count as two.
    // Items keep the order in which they were first met.
    if (item && std::ranges::count(list, item) == 0) list.push_back(item);
}

}  // namespace

std::string handConsoleCommand_memoryList(const ConsoleArguments&) {
    info("Read out memory key pairs");
    std::string listing;
    for (const auto& key : sortedKeys())
        listing += fmt::format("{}\t\t{}\n", engine::enumName(QVLocalStorage::FindLocalType(key)), key);
    info("{}", listing);
    return "";
}

std::string handConsoleCommand_memoryJunk(const ConsoleArguments&) {
    info("Fill memory with Junk");
    for (const auto& key : sortedKeys()) {
        // The junk matches the type found for the key, so a later read meets a wrong value but not
        // a wrong type. Text keys get a whole number written out in digits.
        switch (QVLocalStorage::FindLocalType(key)) {
        case ValueType::Int: engine::store().setInt(key, engine::roundToInt(junk())); break;
        case ValueType::String: engine::store().setString(key, std::to_string(engine::roundToInt(junk()))); break;
        case ValueType::Float: engine::store().setFloat(key, junk()); break;
        // Keys of these types keep their present value.
        case ValueType::Bool:
        case ValueType::Unknown: break;
        }
    }
    info("Done Writing random Junk");
    return "";
}

std::string handConsoleCommand_memoryDeleteRandomKeys(const ConsoleArguments&) {
    // Each slot is thinned out on its own, so the same key may vanish from one slot and stay in
    // another.
    for (int slot = 0; slot < QVLocalStorage::slotCount; ++slot) forgetAThirdOfKeys(slot);
    info("Done creating fuzzy memory");
    return "";
}

std::string handConsoleCommand_renderinfo(const ConsoleArguments&) {
    std::vector<const engine::Material*> materials;
    std::vector<const engine::Texture*> textures;
    std::vector<const engine::Shader*> shaders;
    // Only renderers beneath GE_Main's own object are visited, so the counts leave out whatever
    // hangs elsewhere in the scene.
    for (const auto* renderer : GE_Main::instance->object().findAllInChildren<engine::MeshRenderer>()) {
        addOnce<engine::Material>(materials, renderer->sharedMaterial().get());
    }
    for (const auto* material : materials) {
        // Just the main texture of a material is noted. A material without one adds nothing, since
        // addOnce skips null.
        addOnce<engine::Texture>(textures, material->mainTexture.get());
        addOnce(shaders, material->shader);
    }

    // The index 0 is used twice, so one argument draws the rule on both sides of the title.
    info("{0} RENDER INFO {0}", rule);
    info("num materials in use: {}", materials.size());
    info("num textures in use: {}", textures.size());
    info("num shaders in use: {}", shaders.size());
    info("{}", rule);
    for (const auto* material : materials) info("using material: {}", material->name);
    info("{}", rule);
    for (const auto* texture : textures) {
        const std::string title =
            texture->name.empty() ? "using unnamed texture (?):" : "using texture: " + texture->name;
        info("{} t.width: {} t.height: {}", title, texture->width(), texture->height());
    }
    info("{}", rule);
    for (const auto* shader : shaders) info("using shader: {}", shader->name);
    info("{}", rule);
    return "";
}
