/*
 * Keeps the quit flag, the failure message and the last accepted web address in one shared state,
 * and works out where game data and saves belong. Asking to quit or to fail just records the
 * request, and ending the game is left to whoever polls quitRequested. The folder functions read
 * the environment and the disk but not the state, so they can be called at any time.
 */
#include "engine/platform/application.hpp"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdio>

#include "engine/core/log.hpp"
#include "engine/core/reset_hook.hpp"
#include "engine/platform/web_client.hpp"
#include "engine/platform/window.hpp"

namespace engine::application {
namespace {

namespace fs = std::filesystem;

struct State {
    bool quitRequested = false;
    std::string failure;
    std::string lastOpenedUrl;
} state;

const ResetHook resetApplication([] { state = {}; });

// A relative path counts as unset, since its meaning would change with the working folder: "saves"
// gives an empty path, "/home/a" comes back unchanged, and null is accepted.
fs::path absoluteOrNone(const char* value) {
    return value && value[0] == '/' ? value : "";
}

fs::path homeFolder() {
    if (fs::path home = absoluteOrNone(std::getenv("HOME")); !home.empty()) return home;
    // getpwuid gives null for a user without an entry, which ends as an empty path.
    const passwd* account = getpwuid(getuid());
    return absoluteOrNone(account ? account->pw_dir : nullptr);
}

}  // namespace

void quit() {
    state.quitRequested = true;
}

void fail(std::string message) {
    // Logged first, because the next line moves the message away.
    log::error("{}", message);
    state.failure = std::move(message);
    quit();
}

bool quitRequested() {
    return state.quitRequested;
}
const std::string& failure() {
    return state.failure;
}

bool openUrl(std::string_view address) {
    if (!isWebAddress(address)) return false;
    state.lastOpenedUrl = address;
    // Without a visible window no browser is started, yet the address is recorded and the call
    // succeeds.
    return !Window::visible() || SDL_OpenURL(state.lastOpenedUrl.c_str()) == 0;
}

const std::string& lastOpenedUrl() {
    return state.lastOpenedUrl;
}

fs::path findDataFolder(std::string_view gameName) {
    const std::unique_ptr<char, void (*)(void*)> base(SDL_GetBasePath(), SDL_free);
    const fs::path programFolder = base ? base.get() : ".";
    // A program in /usr/bin gets /usr/share/ plus the game's name. The ".." is resolved in the
    // text alone, without looking at the disk.
    const fs::path installed = (programFolder / ".." / "share" / gameName).lexically_normal();
    // A data folder beside the program wins even when an installed one exists. If neither exists
    // the result is still the one beside the program, so callers can be handed a folder that is
    // not there.
    return fs::exists(programFolder / "data") || !fs::exists(installed) ? programFolder / "data" : installed;
}

std::optional<fs::path> userDataFolder(std::string_view gameName) {
    if (const fs::path chosen = absoluteOrNone(std::getenv("XDG_DATA_HOME")); !chosen.empty()) return chosen / gameName;
    const fs::path home = homeFolder();
    if (home.empty()) return std::nullopt;
    return home / ".local" / "share" / gameName;
}

std::string noUserDataFolder() {
    return "neither HOME nor XDG_DATA_HOME names a folder, and this user has no home folder";
}

void showError(std::string_view title, std::string_view message) {
    std::fputs(fmt::format("{}: {}\n", title, message).c_str(), stderr);
    // Started from a terminal, the player has just read it there.
    if (!isatty(STDERR_FILENO))
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, std::string(title).c_str(), std::string(message).c_str(),
                                 nullptr);
}

}  // namespace engine::application
