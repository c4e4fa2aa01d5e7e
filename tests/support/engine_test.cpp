/*
 * Gives each test its own headless engine and fails the test for errors it did not announce. Log
 * lines are counted through a redirected sink while the test runs, and the destructor compares
 * them with the parts given to expectError. Time passes only when a test steps the host.
 */
#include "support/engine_test.hpp"

#include <algorithm>

#include "engine/core/clock.hpp"
#include "engine/core/text.hpp"
#include "engine/store/store.hpp"
#include "framework/base_object.hpp"
#include "playtest/headless.hpp"

using engine::log::Level;

EngineTest::EngineTest() : config(playtest::headlessConfig()), host(playtest::makeHeadlessEngine(config)) {
    _previousSink = engine::log::redirect([this](Level level, std::string_view line) {
        ++_log[{level, std::string(line)}];
    });
}

EngineTest::~EngineTest() {
    // The host goes first, while the sink still listens, so errors logged during its shutdown
    // count too. The old sink returns before the log it would write to is destroyed.
    host.reset();
    engine::log::redirect(std::move(_previousSink));
    std::vector<std::string> unmet = _expectedErrors;
    for (const auto& [entry, count] : _log) {
        // Lines below error level are ignored, except notes of a double destruct, which need
        // announcing at whatever level they come.
        if (entry.first != Level::error && !entry.second.starts_with(QVBaseObject::doubleDestructNote)) continue;
        const auto matches = [&](const std::string& part) { return engine::contains(entry.second, part); };
        if (std::ranges::none_of(_expectedErrors, matches))
            ADD_FAILURE() << "logged " << count << "x: " << entry.second;
        // One part may excuse many lines, but each part must match at least one, or it is reported
        // below.
        std::erase_if(unmet, matches);
    }
    for (const std::string& part : unmet) ADD_FAILURE() << "no error was logged that contains: " << part;
}

void EngineTest::step(int frames, float secondsEach) {
    for (int i = 0; i < frames; ++i) host->step(secondsEach);
}

void EngineTest::wait(float realSeconds) {
    // Counts 60 frames to the second, so 0.5 gives 30 steps.
    step(engine::roundToInt(realSeconds * 60.f));
}

// Tests the condition before the first step and again after each one. A limit of 1 allows 60
// steps, then returns false.
bool EngineTest::waitUntil(const std::function<bool()>& condition, float limit) {
    for (int framesLeft = engine::roundToInt(limit * 60.f); !condition(); step())
        if (--framesLeft < 0) return false;
    return true;
}

void EngineTest::expectError(std::string part) {
    _expectedErrors.push_back(std::move(part));
}

bool EngineTest::logged(std::string_view part) const {
    return std::ranges::any_of(_log, [part](const auto& entry) { return engine::contains(entry.first.second, part); });
}

// Quits first, so that whatever is saved on quitting is in the copied values. Store and clock are
// read before the old host is destroyed, then put back into the new one. With a save folder the
// copy is skipped.
void EngineTest::restart() {
    host->quit();
    const engine::Store::Values saved = engine::store().values();
    const engine::DateTime now = engine::clock::now();
    host.reset();
    host = playtest::makeHeadlessEngine(config);
    engine::clock::setCalendar(now);
    if (!config.saveFolder)
        for (const auto& [key, value] : saved) engine::store().set(key, value);
}
