#pragma once
#include <gtest/gtest.h>

#include <map>

#include "engine/core/log.hpp"
#include "engine/engine.hpp"

/// A headless engine with the baked data, an empty scene and an empty store. Any logged error that the test did not
/// expect fails it.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    void step(int frames = 1, float secondsEach = 1.f / 60.f);
    void wait(float realSeconds);
    /// Steps until `condition` holds. False if it still does not after `limit` real seconds.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, float limit = 30.f);

    /// At least one error containing `part` must be logged by the end of the test, before or after this call.
    void expectError(std::string part);
    /// Whether a line containing `part` has been logged, at any level.
    bool logged(std::string_view part) const;

    /// Quits and starts a new engine on the same saved values, as closing and reopening the game would.
    void restart();

    engine::EngineConfig config;
    std::unique_ptr<engine::Engine> host;

private:
    std::map<std::pair<engine::log::Level, std::string>, int> _log;
    std::vector<std::string> _expectedErrors;
    engine::log::Sink _previousSink;
};
