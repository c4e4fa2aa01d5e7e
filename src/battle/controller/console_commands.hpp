#pragma once
#include <string>

#include "engine/platform/console.hpp"

// The developer commands. A handler gets the words after the command and returns a text for the console to show.
using ConsoleArguments = engine::console::Arguments;

void registerConsoleCommands();

// These two are also reached without the console: by the tutorial's hidden gesture and by the developer menu.
std::string handConsoleCommand_unlocklevels(const ConsoleArguments& arguments);
std::string handConsoleCommand_allteam(const ConsoleArguments& arguments);

std::string handConsoleCommand_superteam(const ConsoleArguments& arguments);
std::string handConsoleCommand_memoryList(const ConsoleArguments& arguments);
std::string handConsoleCommand_memoryJunk(const ConsoleArguments& arguments);
std::string handConsoleCommand_memoryDeleteRandomKeys(const ConsoleArguments& arguments);
std::string handConsoleCommand_renderinfo(const ConsoleArguments& arguments);
