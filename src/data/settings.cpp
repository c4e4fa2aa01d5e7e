/*
 * Saves the player's settings as one text of "name value" lines under a single key of the store,
 * and reads them back line by line into the static members of GE_Settings. Each reader changes its
 * setting only when the value is usable, so a bad line leaves the present value standing.
 */
#include "data/settings.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/reset_hook.hpp"
#include "engine/core/text.hpp"
#include "engine/store/store.hpp"

namespace {

constexpr std::string_view recordKey = "ExtraSettings";
constexpr int highestStep = 3;

// Repeats the initial values in the header, so a changed default has to be changed in both places.
const engine::ResetHook restoreDefaults([] {
    GE_Settings::MusicVolume = 1.f;
    GE_Settings::GoreAmount = GE_Settings::LightingQuality = highestStep;
    GE_Settings::SoundEffects = GE_Settings::RightClick = GE_Settings::useTM = GE_Settings::Fullscreen = true;
    GE_Settings::Resolution = {0.f, 0.f};
    GE_Settings::VSyncCount = 1;
});

const char* truthText(bool value) {
    return value ? "True" : "False";
}

/// The nudge keeps a loaded volume, which can be a hair under its percentage, from sinking with every save.
int volumePercent() {
    return engine::truncToInt(GE_Settings::MusicVolume * 100.f + 0.001f);
}

// Accepts either word in any case, and leaves the setting alone for anything else.
bool readTruth(std::string_view word, bool& setting) {
    const std::string lower = engine::toLower(word);
    if (lower != "true" && lower != "false") return false;
    setting = lower == "true";
    return true;
}

bool readStep(std::string_view word, int& setting) {
    const std::optional<int> step = engine::parseInt(word);
    // A number out of range is still usable: 7 becomes 3 and -1 becomes 0.
    if (step) setting = std::clamp(*step, 0, highestStep);
    return step.has_value();
}

bool readVolume(std::string_view word) {
    const std::optional<int> percent = engine::parseInt(word);
    if (percent) GE_Settings::MusicVolume = engine::clamp01(static_cast<float>(*percent) * 0.01f);
    return percent.has_value();
}

/// False when the line names a setting but gives it no usable value.
bool readLine(std::string_view key, std::string_view value) {
    if (key == "MusicVolume") return readVolume(value);
    if (key == "SoundEffects") return readTruth(value, GE_Settings::SoundEffects);
    if (key == "GoreAmount") return readStep(value, GE_Settings::GoreAmount);
    if (key == "RightClickMove") return readTruth(value, GE_Settings::RightClick);
    if (key == "LightingQuality") return readStep(value, GE_Settings::LightingQuality);
    if (key == "useTM") return readTruth(value, GE_Settings::useTM);
    // Headings, blank lines and unknown names end up here and pass without an error.
    return true;
}

}  // namespace

// The names must match those in readLine, where RightClick goes by "RightClickMove". Fullscreen,
// Resolution and VSyncCount are not written.
void GE_Settings::SaveData() {
    engine::store().setString(recordKey, fmt::format("--AUDIO SETTINGS--\nMusicVolume {}\nSoundEffects {}\n\n"
                                                     "--GAME SETTINGS--\nGoreAmount {}\nRightClickMove {}\n\n"
                                                     "--QUALITY SETTINGS--\nLightingQuality {}\n\n"
                                                     "--OTHER SETTINGS--\nuseTM {}",
                                                     volumePercent(), truthText(SoundEffects), GoreAmount,
                                                     truthText(RightClick), LightingQuality, truthText(useTM)));
}

void GE_Settings::LoadData() {
    for (const std::string& line : engine::split(engine::store().getString(recordKey), '\n')) {
        std::vector<std::string> words = engine::split(line, ' ');
        // Guarantees a second word to read. "SoundEffects" alone gets an empty value, which is
        // then reported as malformed.
        words.resize(2);
        if (!readLine(words[0], words[1])) engine::log::error("GE_Settings > ignoring the malformed line: {}", line);
    }
    // Must follow the loop, since the record itself can set it to true.
    RightClick = false;
}
