#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input.hpp"

/// The developer console: commands by name, and an overlay that shows the log and swallows the keys while open.
namespace engine::console {

/// The words that follow the command's name.
using Arguments = std::vector<std::string>;
using Command = std::function<void(const Arguments&)>;

/// Names ignore case. A second command of the same name replaces the first.
void addCommand(std::string_view name, Command command);
/// False, with a warning, for an unknown command.
bool execute(std::string_view line);

bool isOpen();
void setOpen(bool open);

// The host's side.
/// Whether the key is the console's. Once there are commands, the backquote key opens and closes it.
bool swallows(Key key, bool down);
void type(std::string_view text);
void backspace();
void submit();
const std::string& inputLine();

}  // namespace engine::console
