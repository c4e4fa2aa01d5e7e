/*
 * Runs the content checks and turns what they log into an exit status. The checks return nothing:
 * the redirected log prints each distinct error once and keeps it in a set, whose size is the
 * final count. The redirect comes before the engine is made, so that errors from its start count
 * too, and replaced texts are in place before the first check reads any.
 */
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "engine/core/log.hpp"
#include "engine/resources/resources.hpp"
#include "lint/checks.hpp"
#include "playtest/headless.hpp"

namespace {

/// Each argument RESOURCE=FILE checks the content with that file's text in place of the resource's, to try a change.
bool replaceResources(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const std::size_t equals = argument.find('=');
        // Without an equals sign, npos + 1 wraps to 0 and the whole argument is tried as a file;
        // the test below refuses it either way.
        std::ifstream file(std::string(argument.substr(equals + 1)));
        if (equals == std::string_view::npos || !file) {
            std::cerr << "usage: braxo-lint [RESOURCE=FILE]...\n";
            return false;
        }
        std::stringstream text;
        text << file.rdbuf();
        engine::resources::overrideText(std::string(argument.substr(0, equals)), text.str());
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::set<std::string> mistakes;
    engine::log::redirect([&](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::error && mistakes.emplace(line).second) std::cerr << line << '\n';
    });
    const auto host = playtest::makeHeadlessEngine(playtest::headlessConfig());
    if (!replaceResources(argc, argv)) return EXIT_FAILURE;
    for (const auto check :
         {lint::checkShaders, lint::checkMaterials, lint::checkTemplates, lint::checkNames, lint::checkPages})
        check();
    lint::checkGame(*host);
    std::cout << mistakes.size() << " mistakes in the content\n";
    return mistakes.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
