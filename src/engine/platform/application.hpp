#pragma once
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// The game cannot start; `what()` is written for the player.
struct StartupError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace application {

/// Ends the game after this frame.
void quit();
/// Logs the error and ends the game; the host shows the message and exits with a failure.
void fail(std::string message);
bool quitRequested();
/// The message given to `fail`, if any.
const std::string& failure();

/// Opens an http or https address in the player's browser. Any other address is refused.
bool openUrl(std::string_view address);
/// The last address that `openUrl` accepted.
const std::string& lastOpenedUrl();

/// Beside the program in a build folder, else where `cmake --install` puts it.
std::filesystem::path findDataFolder(std::string_view gameName);
/// Below XDG_DATA_HOME, or its default in the home folder, which the password database gives where HOME is unset.
/// None where there is no home folder: the working folder would give each place the game starts in its own progress.
std::optional<std::filesystem::path> userDataFolder(std::string_view gameName);
/// The notice for a session without a folder to save in.
std::string noUserDataFolder();
/// On the terminal, and in a message box where there is a display.
void showError(std::string_view title, std::string_view message);

}  // namespace application
}  // namespace engine
