/*
 * Collects the functions in a list built on first use, so that hooks at namespace scope in any
 * source file find it ready.
 */
#include "engine/core/reset_hook.hpp"

#include <vector>

namespace engine {
namespace {

std::vector<void (*)()>& hooks() {
    static std::vector<void (*)()> all;
    return all;
}

}  // namespace

ResetHook::ResetHook(void (*reset)()) {
    hooks().push_back(reset);
}

void ResetHook::runAll() {
    for (const auto reset : hooks()) reset();
}

}  // namespace engine
