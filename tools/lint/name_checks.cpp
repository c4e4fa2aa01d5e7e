// Names of sprites and sounds, wherever content or code writes one.
#include <map>
#include <set>

#include "data/code_names.hpp"
#include "data/hero_record.hpp"
#include "data/tower_row.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/resources/resources.hpp"
#include "engine/resources/xml_file.hpp"
#include "heroes/skill.hpp"
#include "heroes/skill_catalogue.hpp"
#include "lint/checks.hpp"
#include "screens/encyclopedia/page_records.hpp"

namespace lint {
namespace {

using namespace engine;

struct Names {
    std::set<std::string> sprites, clips;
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

/// The fields of a plain record that name content, as one element of a file gives them.
template <class Record>
void checkRecordNames(const Names& names, const XmlFile& file, pugi::xml_node element,
                      const std::vector<RecordField<Record>>& fields) {
    for (const RecordField<Record>& field : fields)
        if (const pugi::xml_attribute attribute = element.attribute(std::string(field.name).c_str());
            attribute && field.names != ContentKind::none)
            checkName(names, file, element, attribute, field.names, field.limits.prefix);
}

void checkTowerTableNames(const Names& names, const std::string& path) {
    const XmlFile file(path, resources::text(path).value_or(""));
    for (const pugi::xpath_node& match : file.document().select_nodes("//tower"))
        checkRecordNames(names, file, match.node(), TowerRow::fields());
}

/// An encyclopedia page, read as the screen reads it, element by element through the declared fields.
template <class Record>
void checkPageRecords(const Names& names, const XmlFile& file, const char* elements) {
    for (const pugi::xpath_node& match : file.document().select_nodes(elements)) {
        file.readRecord(match.node(), Record::fields());
        checkRecordNames(names, file, match.node(), Record::fields());
    }
}

void checkPageNames(const Names& names, const std::string& path) {
    const XmlFile file(path, resources::text(path).value_or(""));
    checkPageRecords<PageTopic>(names, file, "//MenuItem");
    checkPageRecords<PageList>(names, file, "//ContentList");
    checkPageRecords<PageElement>(names, file, "//Element");
}

/// The whole names that the code makes from the start of a name, where the lint can list them.
std::vector<std::string> completionsOf(std::string_view start) {
    std::vector<std::string> names;
    if (start == names::spriteStart("gSkillIcon")) {
        const auto add = [&](const auto& kinds) {
            for (const auto& kind : kinds) names.push_back(GE_HeroSkill::skillIconOf(kind.key));
        };
        for (const ENUM_HeroClass heroClass : allHeroClasses) add(abilitiesOf(heroClass)), add(passivesOf(heroClass));
        add(sharedPassives());
    }
    if (start == names::spriteStart("gHeroPortrait"))
        for (const ENUM_HeroClass heroClass : allHeroClasses)
            names.push_back(GE_HeroDataFile::portraitSpriteOf(heroClass));
    return names;
}

/// The table of the names that the code writes itself, each at the line that declares it. Of a name that the code
/// completes, each completion the lint can list, or else some name that begins so.
void checkCodeNames(const Names& names) {
    for (const code_names::Entry& entry : code_names::table) {
        const std::set<std::string>& known = entry.kind == ContentKind::sprite ? names.sprites : names.clips;
        const std::string_view kind = entry.kind == ContentKind::sprite ? "sprite" : "clip";
        const std::string name(entry.text);
        if (!entry.start) {
            if (!known.contains(name)) log::error("{}:{}: there is no {} \"{}\"", code_names::file, entry.line, kind, name);
            continue;
        }
        const std::vector<std::string> completions = completionsOf(entry.text);
        for (const std::string& whole : completions)
            if (!known.contains(whole))
                log::error("{}:{}: there is no {} \"{}\"", code_names::file, entry.line, kind, whole);
        const auto next = known.lower_bound(name);
        if (completions.empty() && (next == known.end() || !next->starts_with(name)))
            log::error("{}:{}: no {} begins \"{}\"", code_names::file, entry.line, kind, name);
    }
}

}  // namespace

void checkNames() {
    const Names names{collectSprites(), collectClips()};
    for (const char* folder : {"templates", "Levels"})
        for (const std::string& path : resources::list(folder)) checkTemplateNames(names, path);
    for (const std::string& path : resources::list("data")) checkTowerTableNames(names, path);
    for (const std::string& path : resources::list("Encyclopedia")) checkPageNames(names, path);
    checkCodeNames(names);
}

}  // namespace lint
