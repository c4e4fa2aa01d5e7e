/*
 * Turns content files into templates and animator graphs, and finds them by name, folder or file.
 * The first lookup reads all that is listed under "templates"; `load` and `define` later add to
 * the same library. The reset hook drops everything, pointers handed out included, and the next
 * lookup reads the files again.
 */
#include <map>

#include "engine/animation/animator_graph.hpp"
#include "engine/core/reset_hook.hpp"
#include "engine/resources/resources.hpp"
#include "engine/resources/template_draft.hpp"

namespace engine {
namespace {

struct Library {
    // Owns the templates, in reading order. Each is allocated on its own, so the plain pointers in
    // the maps stay valid when the vector grows.
    std::vector<std::unique_ptr<Template>> all;
    // The first template of a name keeps it. A later one is reported, but stays in `all` and is
    // still returned by `addFile`.
    std::map<std::string, const Template*, std::less<>> byName;
    // Holds a null for a file without templates, so that `load` need not read it again.
    std::map<std::string, const Template*, std::less<>> firstOfFile;
    std::map<std::string, AnimatorGraph, std::less<>> animators;

    /// Gives the file's templates.
    std::vector<const Template*> addFile(std::string path, std::string text) {
        // Shared by the sources of its templates, whose elements point into its document.
        const auto file = std::make_shared<const XmlFile>(std::move(path), std::move(text));
        for (const pugi::xml_node element : file->entries("animator"))
            if (!animators.emplace(element.attribute("name").value(), AnimatorGraph::read(*file, element)).second)
                file->complain(element, "another animator has this name");

        std::vector<const Template*> added;
        for (const pugi::xml_node element : file->entries("template")) {
            auto source = std::make_unique<TemplateSource>(file, element, element.attribute("name").value());
            const Template* entry = all.emplace_back(std::make_unique<Template>(std::move(source))).get();
            if (!byName.emplace(entry->name(), entry).second) file->complain(element, "another template has this name");
            added.push_back(entry);
        }
        firstOfFile[file->path()] = added.empty() ? nullptr : added.front();
        return added;
    }
};

std::optional<Library> loaded;
const ResetHook dropTemplates([] { loaded.reset(); });

Library& library() {
    if (loaded) return *loaded;
    // Set before the files are read, so a call of `library` during the loop gets the partly filled
    // library instead of starting over.
    loaded.emplace();
    for (const std::string& path : resources::list("templates"))
        loaded->addFile(path, resources::text(path).value_or(""));
    return *loaded;
}

}  // namespace

const Template* templates::find(std::string_view name) {
    const auto entry = library().byName.find(name);
    return entry == library().byName.end() ? nullptr : entry->second;
}

std::vector<const Template*> templates::in(std::string_view path) {
    std::string folder = "templates/" + std::string(path);
    if (!folder.ends_with('/')) folder += '/';
    std::vector<const Template*> found;
    // The slash on both sides makes whole names match: "enemies" finds the file
    // "templates/enemies" and those below it, but not "templates/enemies2".
    for (const auto& entry : library().all)
        if ((entry->path() + '/').starts_with(folder) && !entry->source().isAbstract()) found.push_back(entry.get());
    return found;
}

const Template* templates::load(std::string_view path) {
    // Covers files already read, also those known to hold no template. A missing file is not
    // remembered and is looked for again at the next call.
    if (const auto entry = library().firstOfFile.find(path); entry != library().firstOfFile.end()) return entry->second;
    std::optional<std::string> text = resources::text(path);
    if (!text) return nullptr;
    const std::vector<const Template*> added = library().addFile(std::string(path), std::move(*text));
    return added.empty() ? nullptr : added.front();
}

const Template* templates::define(std::string_view xml) {
    // All such texts share the path "inline", which then stands for the latest of them in
    // `firstOfFile`.
    const std::vector<const Template*> added = library().addFile("inline", std::string(xml));
    return added.empty() ? nullptr : added.back();
}

const AnimatorGraph* AnimatorGraph::find(std::string_view name) {
    const auto entry = library().animators.find(name);
    return entry == library().animators.end() ? nullptr : &entry->second;
}

}  // namespace engine
