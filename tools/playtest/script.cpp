/*
 * Runs a script line by line: `run` trims each line, `runLine` cuts it into `Words` and hands them
 * to the command that the first word names. Failures arrive by two ways, thrown by a command or
 * heard in the log by `note`, and both gather in `_errors`. `run` looks there after each line, so
 * a command that returns normally still fails when it logged an error. An "expect error" line must
 * come before the line that logs it.
 */
#include "playtest/script.hpp"

#include <fmt/ranges.h>

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "engine/core/text.hpp"
#include "framework/base_object.hpp"

namespace playtest {

Words::Words(std::string_view line) {
    std::istringstream stream{std::string(line)};
    for (std::string word; stream >> std::quoted(word);) _words.push_back(word);
}

bool Words::nextIsNumber() const {
    return !empty() && engine::parseFloat(_words[_next]);
}

bool Words::skip(std::string_view word) {
    const bool matches = !empty() && _words[_next] == word;
    // Moves on by one on a match and by nothing otherwise, so a caller can try several words in
    // turn.
    _next += matches;
    return matches;
}

std::string Words::text() {
    if (empty()) throw Failure("a word is missing");
    return _words[_next++];
}

float Words::number() {
    if (!nextIsNumber()) throw Failure("a number is missing");
    // The word is tested before it is taken, so a failed call leaves it in place.
    return *engine::parseFloat(text());
}

std::string Words::rest() {
    // Throws when no word is left. Words are joined by single blanks, so quotes and wider gaps are
    // not kept.
    std::string joined = text();
    while (!empty()) joined += ' ' + text();
    return joined;
}

Script::Script(engine::Engine& host)
    : driver(host), _outerSink(engine::log::redirect(std::bind_front(&Script::note, this))) {}
Script::~Script() {
    // The sink installed by the constructor is bound to this object, so it must not outlive it.
    engine::log::redirect(std::move(_outerSink));
}

void Script::note(engine::log::Level level, std::string_view line) {
    if (_outerSink) _outerSink(level, line);
    const bool fault = level == engine::log::Level::error || line.starts_with(QVBaseObject::doubleDestructNote);
    if (!fault || !failsOnErrors) return;
    // An expected error matches by any part of the line, and the same line logged twice is
    // reported once.
    const auto within = [line](const std::string& part) { return engine::contains(line, part); };
    if (std::ranges::none_of(_expectedErrors, within) && std::ranges::count(_errors, line) == 0)
        _errors.emplace_back(line);
}

void Script::run(std::string_view text) {
    int number = 0;
    for (const std::string& line : engine::split(text, '\n')) {
        ++number;
        try {
            runLine(engine::trim(line));
        } catch (const std::exception& failure) {
            _errors.emplace_back(failure.what());
        }
        if (!_errors.empty()) throw Failure(fmt::format("line {}: {}\n  {}", number, line, fmt::join(_errors, "\n  ")));
    }
}

void Script::runLine(std::string_view line) {
    if (line.empty() || line.starts_with('#')) return;
    Words words(line);
    if (words.skip("expect"))
        expectError(words);
    else if (const Command command = findCommand(words.text()))
        command(driver, words);
    else
        throw Failure("unknown command");
    // A command must take all its words, so a stray argument fails after the command has run.
    if (!words.empty()) throw Failure("too many words");
}

void Script::expectError(Words& words) {
    if (!words.skip("error")) throw Failure("only errors can be expected");
    _expectedErrors.push_back(words.text());
}

}  // namespace playtest
