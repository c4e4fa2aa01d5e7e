// Names of sprites and sounds, wherever content or code writes one.
#include <fstream>
#include <regex>
#include <set>

#include "data/tower_row.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/resources/resources.hpp"
#include "engine/resources/xml_file.hpp"
#include "lint/checks.hpp"

namespace lint {
namespace {

using namespace engine;

struct Names {
    std::set<std::string> sprites, clips;

    void requireSprite(const std::string& name, std::string_view user) const {
        if (!name.empty() && !sprites.contains(name)) log::error("{}: there is no sprite \"{}\"", user, name);
    }
    void requireClip(const std::string& name, std::string_view user) const {
        if (!name.empty() && !clips.contains(name)) log::error("{}: there is no clip \"{}\"", user, name);
    }
};

std::set<std::string> collectSprites() {
    std::map<std::string, std::string> sheetOfSprite;
    std::set<std::string> names;
    for (const std::string& sheet : resources::list("spritesheets")) {
        if (sheet.ends_with("@2x")) continue;
        if (!resources::texture(sheet)) log::error("{} has no picture", sheet);
        const XmlFile file(sheet, resources::text(sheet).value_or(""));
        for (const pugi::xml_node sprite : file.entries("SubTexture")) {
            const auto [entry, isNew] = sheetOfSprite.emplace(sprite.attribute("name").value(), sheet);
            if (!isNew) log::error("{} is in both {} and {}", entry->first, entry->second, sheet);
            names.insert(replaceAll(entry->first, "_f0001", ""));
        }
    }
    return names;
}

std::set<std::string> collectClips() {
    std::set<std::string> names;
    for (const char* folder : {"Sound", "Music", "hero_voices"}) {
        for (const AudioClipPtr& clip : resources::clipsIn(folder)) {
            if (!names.insert(clip->name()).second) log::error("two clips are named {}", clip->name());
            if (clip->length() <= 0.f) log::error("{} is empty", clip->file().string());
        }
    }
    return names;
}

/// Looks up a name that a declared field holds, in the file and line where it is written.
void checkName(const Names& names, const XmlFile& file, pugi::xml_node element, pugi::xml_attribute attribute,
               ContentKind kind, std::string_view prefix) {
    const std::string name = std::string(prefix) + attribute.value();
    if (std::string_view(attribute.value()).empty()) return;
    if (kind == ContentKind::sprite && !names.sprites.contains(name))
        file.complainAbout(element, attribute, FieldError(fmt::format("there is no sprite \"{}\"", name)));
    if (kind == ContentKind::clip && !names.clips.contains(name))
        file.complainAbout(element, attribute, FieldError(fmt::format("there is no clip \"{}\"", name)));
}

/// Every component of a template or level, by the fields its class declares.
void checkTemplateNames(const Names& names, const std::string& path) {
    const XmlFile file(path, resources::text(path).value_or(""));
    for (const pugi::xpath_node& match : file.document().select_nodes("//*")) {
        const ComponentType* type = ComponentType::find(match.node().name());
        if (!type) continue;
        std::vector<Field> fields;
        type->describe(fields);
        for (const pugi::xml_attribute attribute : match.node().attributes()) {
            const auto field = std::ranges::find(fields, std::string_view(attribute.name()), &Field::name);
            if (field != fields.end() && field->names != ContentKind::none)
                checkName(names, file, match.node(), attribute, field->names, field->limits.prefix);
        }
    }
}

void checkTowerTableNames(const Names& names, const std::string& path) {
    const XmlFile file(path, resources::text(path).value_or(""));
    for (const pugi::xpath_node& match : file.document().select_nodes("//tower"))
        for (const RecordField<TowerRow>& field : TowerRow::fields())
            if (const pugi::xml_attribute attribute = match.node().attribute(std::string(field.name).c_str());
                attribute && field.names != ContentKind::none)
                checkName(names, file, match.node(), attribute, field.names, field.limits.prefix);
}

/// The encyclopedia's pages are read element by element rather than through declared fields.
void checkPageNames(const Names& names, const std::string& path) {
    pugi::xml_document document;
    document.load_string(resources::text(path).value_or("").c_str());
    for (const pugi::xpath_node& match : document.select_nodes("//@*")) {
        const std::string field = match.attribute().name(), value = match.attribute().value();
        const bool isImage = field == "name" && match.parent().attribute("type").value() == std::string_view("image");
        if (isImage || field == "icon") names.requireSprite(value, path);
    }
}

void checkLiterals(const Names& names, const std::filesystem::path& source) {
    static const std::regex sprite(R"re("(g[A-Z]\w+)")re");
    static const std::regex clip(R"re((?:playSoundByName|setMusic|getSoundObjByName)\("([^"]+)")re");
    std::ifstream file(source);
    std::smatch match;
    for (std::string line; std::getline(file, line);) {
        if (std::regex_search(line, match, clip)) names.requireClip(match[1], source.string());
        for (std::sregex_iterator found(line.begin(), line.end(), sprite); found != std::sregex_iterator(); ++found) {
            // The code completes some names, such as a skill's icon, so the start of a name will do.
            const std::string name = (*found)[1];
            if (name == "gEndLevelBG") continue;  // Only an object is called that.
            const auto next = names.sprites.lower_bound(name);
            if (next == names.sprites.end() || !next->starts_with(name)) names.requireSprite(name, source.string());
        }
    }
}

}  // namespace

void checkNames() {
    const Names names{collectSprites(), collectClips()};
    for (const char* folder : {"templates", "Levels"})
        for (const std::string& path : resources::list(folder)) checkTemplateNames(names, path);
    for (const std::string& path : resources::list("data")) checkTowerTableNames(names, path);
    for (const std::string& path : resources::list("Encyclopedia")) checkPageNames(names, path);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(BRAXO_SOURCE_FOLDER))
        if (entry.is_regular_file()) checkLiterals(names, entry.path());
}

}  // namespace lint
