#pragma once
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "playtest/driver.hpp"

namespace playtest {

/// The words of one command. Double quotes hold a word with blanks together.
class Words {
public:
    explicit Words(std::string_view line);

    bool empty() const { return _next == _words.size(); }
    bool nextIsNumber() const;
    /// Takes the next word if it is this one.
    bool skip(std::string_view word);
    std::string text();
    float number();
    float numberOr(float fallback) { return empty() ? fallback : number(); }
    std::string rest();

private:
    std::vector<std::string> _words;
    std::size_t _next = 0;
};

/// Runs the playtest language, which docs/playtest.md describes. While it exists, it watches the log.
class Script {
public:
    explicit Script(engine::Engine& host);
    ~Script();

    /// Throws a `Failure` that names the line.
    void run(std::string_view text);

    Driver driver;
    /// Whether a logged error fails the script, unless it has said to expect it.
    bool failsOnErrors = true;

private:
    void runLine(std::string_view line);
    void expectError(Words& words);
    void note(engine::log::Level level, std::string_view line);

    engine::log::Sink _outerSink;
    std::vector<std::string> _expectedErrors;
    std::vector<std::string> _errors;
};

using Command = void (*)(Driver&, Words&);
/// Pixels from the top left as in a screenshot, or a name and perhaps "number N" for its Nth appearance, which is
/// waited for until it is at rest. The point is from the bottom left, as the engine takes it.
engine::Vec2 readPoint(Driver& driver, Words& words);
/// None for an unknown name.
Command findCommand(std::string_view name);

}  // namespace playtest
