/*
 * Plays a script or a recorded game from the command line, without a window. `readOptions` turns
 * the arguments into `Options`, and `run` fetches the script, sets up log, engine and perhaps
 * drawing, then starts the game and runs the text. Errors travel as exceptions to `main`, which
 * prints them and returns a failing exit code.
 */
#include <fmt/format.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/game.hpp"
#include "engine/core/text.hpp"
#include "playtest/headless.hpp"
#include "playtest/script.hpp"

namespace {

using playtest::Failure;

constexpr const char* usage =
    "usage: braxo-playtest [--size WxH] [--seed N] [--saves DIR] [--log] [--keep-going] [--economy] SCRIPT\n"
    "       braxo-playtest [--log] --replay RECORDED_GAME";

struct Options {
    engine::EngineConfig config = playtest::headlessConfig();
    std::string scriptFile;
    /// A recorded game to play again, in place of a script.
    std::string replayFile;
    bool printsLog = false;
    bool keepsGoing = false;
    /// Pictures as the game draws them in a window without a graphics card.
    engine::Renderer::Finish finish = engine::Renderer::Finish::fine;
};

int positiveNumber(std::string_view text) {
    // Text that is no number becomes 0, so it fails with the usage message just as zero and
    // negative numbers do.
    const int number = engine::parseInt(text).value_or(0);
    if (number <= 0) throw Failure(usage);
    return number;
}

Options readOptions(std::span<char*> arguments) {
    Options options;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view word = arguments[i];
        // Moves `i` on to the option's value, so the loop does not read it again as an option. An
        // option at the very end, with no value, fails.
        const auto value = [&] { return ++i < arguments.size() ? arguments[i] : throw Failure(usage); };
        if (word == "--size") {
            const std::vector<std::string> sides = engine::split(value(), 'x');
            options.config.screen = {positiveNumber(sides.front()), positiveNumber(sides.back())};
        } else if (word == "--seed") {
            options.config.seed = positiveNumber(value());
        } else if (word == "--saves") {
            options.config.saveFolder = value();
        } else if (word == "--log") {
            options.printsLog = true;
        } else if (word == "--keep-going") {
            options.keepsGoing = true;
        } else if (word == "--replay") {
            options.replayFile = value();
        } else if (word == "--economy") {
            options.finish = engine::Renderer::Finish::economy;
        } else if (!std::exchange(options.scriptFile, word).empty()) {
            // The exchange stores this word and gives back the script named before it, so a second
            // script name ends here.
            throw Failure(usage);
        }
    }
    // Equal means that both are missing or both are given, and exactly one is needed.
    if (options.scriptFile.empty() == options.replayFile.empty()) throw Failure(usage);
    return options;
}

std::string readScript(const std::string& path) {
    std::ifstream file(path);
    // "-" stands for standard input, so failing to open a file of that name does not matter.
    if (path != "-" && !file) throw Failure("cannot read " + path);
    std::ostringstream text;
    text << (path == "-" ? std::cin.rdbuf() : file.rdbuf());
    return text.str();
}

// Looks at the text before it runs. A replay is a single "replay" line by then, so it gets no
// drawing.
bool takesPictures(std::string_view script) {
    return std::ranges::any_of(engine::split(script, '\n'),
                               [](const std::string& line) { return engine::trim(line).starts_with("shot "); });
}

void run(const Options& options) {
    const std::string text =
        options.replayFile.empty() ? readScript(options.scriptFile) : fmt::format("replay \"{}\"", options.replayFile);
    engine::log::redirect([&options](engine::log::Level level, std::string_view line) {
        // With `--keep-going` errors no longer stop the script, so they are printed even without
        // `--log`.
        if (options.printsLog || (options.keepsGoing && level == engine::log::Level::error)) std::cerr << line << '\n';
    });
    // The engine comes first because drawing and script work on it. Locals are destroyed in
    // reverse, so both are gone before the engine is.
    const std::unique_ptr<engine::Engine> host = playtest::makeHeadlessEngine(options.config);
    // From the start, because the ground is painted while a level loads.
    std::optional<playtest::OffscreenDrawing> drawing;
    if (takesPictures(text)) drawing.emplace(options.finish);

    playtest::Script script(*host);
    script.failsOnErrors = !options.keepsGoing;
    startGame();
    script.run(text);
    host->quit();
}

}  // namespace

int main(int count, char** arguments) {
    try {
        run(readOptions({arguments, arguments + count}));
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
