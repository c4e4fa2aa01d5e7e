/*
 * Keeps the commands under lower-case names together with the line being typed. Keys come in
 * through swallows and characters through type and backspace; submit then hands the finished line
 * to execute, which runs the command named by its first word. The reset hook empties the whole
 * state, commands included, so they have to be added again afterwards.
 */
#include "engine/platform/console.hpp"

#include <map>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/reset_hook.hpp"
#include "engine/core/text.hpp"
#include "engine/input/input.hpp"

namespace engine::console {
namespace {

struct State {
    std::map<std::string, Command> commands;
    std::string inputLine;
    bool open = false;
} state;

const ResetHook resetConsole([] { state = {}; });

}  // namespace

void addCommand(std::string_view name, Command command) {
    state.commands[toLower(name)] = std::move(command);
}

bool execute(std::string_view line) {
    const Arguments typed = words(line);
    // A line without words has no front to read, so the empty name is looked up instead.
    const auto command = state.commands.find(typed.empty() ? "" : toLower(typed.front()));
    if (command == state.commands.end()) {
        log::warning("unknown command: {}", line);
        return false;
    }
    try {
        command->second({typed.begin() + 1, typed.end()});
    } catch (const std::exception& fault) {
        // A command that throws was still found, so the result stays true and the exception goes
        // no further than the log.
        log::error("the command \"{}\" was cut short: {}", line, fault.what());
    }
    return true;
}

bool isOpen() {
    return state.open;
}

void setOpen(bool open) {
    if (open) input::cancelAll();
    state.open = open;
}

bool swallows(Key key, bool down) {
    // While closed, the console claims nothing but the backquote key, and that only once a command
    // exists. Releases are claimed as well as presses.
    if (!state.open && (key != Key::backquote || state.commands.empty())) return false;
    if (down && key == Key::enter) submit();
    if (down && (key == Key::backquote || key == Key::back)) setOpen(!state.open);
    return true;
}

void type(std::string_view text) {
    // The key that toggles the console also types a character, which must not end up in the line.
    if (state.open) state.inputLine += replaceAll(text, "`", "");
}

void backspace() {
    if (state.open && !state.inputLine.empty()) state.inputLine.pop_back();
}

void submit() {
    // The line is emptied before the command runs, so a command that looks at it finds it blank.
    const std::string line = std::exchange(state.inputLine, {});
    log::info("> {}", line);
    execute(line);
}

const std::string& inputLine() {
    return state.inputLine;
}

}  // namespace engine::console
