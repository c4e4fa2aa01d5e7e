#pragma once

namespace engine {

/// Puts static state back as it was at process start whenever an engine shuts down, so that one process can run
/// the game many times: `const engine::ResetHook forgetProgress([] { progress = {}; });` at namespace scope.
class ResetHook {
public:
    explicit ResetHook(void (*reset)());
    static void runAll();
};

}  // namespace engine
