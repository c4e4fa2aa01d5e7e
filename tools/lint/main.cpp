#include <iostream>
#include <set>

#include "engine/core/log.hpp"
#include "lint/checks.hpp"
#include "playtest/headless.hpp"

int main() {
    std::set<std::string> mistakes;
    engine::log::redirect([&](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::error && mistakes.emplace(line).second) std::cerr << line << '\n';
    });
    const auto host = playtest::makeHeadlessEngine(playtest::headlessConfig());
    for (const auto check :
         {lint::checkShaders, lint::checkMaterials, lint::checkTemplates, lint::checkNames, lint::checkPages})
        check();
    lint::checkGame(*host);
    std::cout << mistakes.size() << " mistakes in the content\n";
    return mistakes.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
