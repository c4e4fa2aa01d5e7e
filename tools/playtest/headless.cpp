#include "playtest/headless.hpp"

#include "app/game.hpp"
#include "engine/core/clock.hpp"
#include "engine/platform/application.hpp"

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded to the end. Unloaded, what its globals hold would be reported as leaks of no module.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace playtest {

engine::EngineConfig headlessConfig() {
    return {.dataFolder = engine::application::findDataFolder(gameFolderName)};
}

std::unique_ptr<engine::Engine> makeHeadlessEngine(const engine::EngineConfig& config) {
    using namespace std::chrono;
    auto host = std::make_unique<engine::Engine>(config);
    engine::clock::setCalendar(local_days(2030y / June / 3) + 10h);
    return host;
}

}  // namespace playtest
