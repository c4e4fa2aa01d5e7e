/*
 * Turns the words of a script line into actions on the running game. `findCommand` gives the
 * function for a command's name, and that function takes its own arguments from `Words` in the
 * order they are written, then acts through the driver, the engine's input or the game itself.
 * Commands that touch a place share `readPoint`, which accepts pixels or the name of something on
 * the screen. Arguments that make no sense end in a `Failure`.
 */
#include <map>

#include "battle/game_controller.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/core/text.hpp"
#include "engine/platform/console.hpp"
#include "engine/render/renderer.hpp"
#include "playtest/bot/autoplay.hpp"
#include "playtest/bot/quartermaster.hpp"
#include "playtest/dormant.hpp"
#include "playtest/missions.hpp"
#include "playtest/monkey.hpp"
#include "playtest/order_commands.hpp"
#include "playtest/recording.hpp"
#include "playtest/script.hpp"
#include "playtest/sight.hpp"

namespace playtest {
namespace {

constexpr float usualLimit = 30.f;
/// Buttons slide in, so one that is not there yet gets a moment to arrive.
constexpr float arrivalLimit = 5.f;

Vec2 screenSize() {
    return {engine::display::width(), engine::display::height()};
}

}  // namespace

// Reads either two numbers or a name with an optional "number N". A named thing is waited for
// until it has stopped moving, so the touch does not land where a sliding button was a moment ago.
Vec2 readPoint(Driver& driver, Words& words) {
    if (words.nextIsNumber()) {
        // Braces evaluate from left to right, so x is read before y. Scripts count y from the top
        // and the engine from the bottom: on a screen 768 high, 100 becomes 668.
        const Vec2 pixel{words.number(), words.number()};
        return {pixel.x, screenSize().y - pixel.y};
    }
    const std::string name = words.text();
    // Scripts count from one, so "number 3" gives index 2. Number 0 wraps to a huge index that
    // matches nothing, and the wait below runs out.
    const std::size_t index = words.skip("number") ? engine::truncToInt(words.number()) - 1 : 0;
    // Each test stores the newest position and compares it with the one before. Starting outside
    // the screen makes the first sighting count as movement, so a thing normally has to be seen in
    // two tests, less than 2 pixels apart.
    Vec2 point(-1.f);
    const auto atRest = [&] {
        const std::vector<Sighting> found = findByName(name);
        return index < found.size() && distance(std::exchange(point, found[index].point), found[index].point) < 2.f;
    };
    driver.until(atRest, arrivalLimit, '"' + name + '"');
    return point;
}

namespace {

// "until [no] KIND NAME [SECONDS]". With "no" it waits for the test to become false, so "until no
// thing X" ends once nothing called X is found.
void until(Driver& driver, Words& words) {
    const bool wanted = !words.skip("no");
    const std::string kind = words.text(), name = words.text();
    const std::map<std::string, std::function<bool()>> tests{
        {"screen", [&] { return currentScreenKey() == name; }},
        {"text", [&] { return showsText(name); }},
        {"thing", [&] { return !findByName(name).empty(); }},
        {"state", [&] { return GE_Main::instance && engine::enumName(GE_Main::instance->state()) == name; }},
    };
    if (!tests.contains(kind)) throw Failure("cannot wait for a " + kind);
    driver.until([&] { return tests.at(kind)() == wanted; }, words.numberOr(usualLimit), "that");
}

void tap(Driver& driver, Words& words) {
    // The point needs its own statement: the words are used up as they are read, and C++ does not
    // fix the order in which the arguments of one call are evaluated.
    const Vec2 point = readPoint(driver, words);
    driver.tap(point, words.skip("for") ? words.number() : 0.f);
}

// Finger 0 stays down when this returns, so other commands can run before "release" lifts it. A
// tap or drag in between would use the same finger.
void press(Driver& driver, Words& words) {
    engine::input::fingerDown(0, readPoint(driver, words));
    driver.step(2);
}

void release(Driver& driver, Words&) {
    for (const engine::Touch& touch : engine::input::touches()) engine::input::fingerUp(touch.fingerId, touch.position);
    driver.step(2);
}

void drag(Driver& driver, Words& words) {
    const Vec2 from = readPoint(driver, words);
    const Vec2 to = readPoint(driver, words);
    driver.drag(from, to, words.numberOr(0.4f));
}

void pinch(Driver& driver, Words& words) {
    const Vec2 center = readPoint(driver, words);
    driver.pinch(center, words.number());
}

void wheel(Driver& driver, Words& words) {
    engine::input::setMousePosition(readPoint(driver, words));
    const int notches = engine::truncToInt(words.number());
    // One notch a frame, with the sign giving the direction: -3 turns the wheel by -1 in three
    // successive frames.
    for (int i = 0; i < std::abs(notches); ++i) {
        engine::input::turnWheel(notches > 0 ? 1.f : -1.f);
        driver.step();
    }
}

void key(Driver& driver, Words& words) {
    std::string name = words.text();
    // Digit keys have enum names such as "digit5", so that a script can simply say "key 5".
    if (engine::parseInt(name)) name = "digit" + name;
    const std::optional<engine::Key> pressed = engine::parseEnum<engine::Key>(name);
    if (!pressed) throw Failure("unknown key");
    driver.press(*pressed, words.skip("for") ? words.number() : 0.f);
}

void focus(Driver& driver, Words& words) {
    const bool focused = words.skip("on");
    if (!focused && !words.skip("off")) throw Failure("focus is on or off");
    driver.host.setFocused(focused);
    driver.step();
}

void shiftClock(Driver&, Words& words) {
    // Hours may be fractional or negative: 1.5 moves the calendar on by 5,400,000 ms, and -1 sets
    // it back an hour.
    const std::chrono::duration<float, std::ratio<3600>> hours(words.number());
    engine::clock::setCalendar(engine::clock::now() + std::chrono::duration_cast<std::chrono::milliseconds>(hours));
}

void console(Driver& driver, Words& words) {
    GE_Main::instance->makeDebugConsole();
    if (!engine::console::execute(words.rest())) throw Failure("the console does not know that command");
    driver.step();
}

void mission(Driver& driver, Words& words) {
    const int index = engine::truncToInt(words.number());
    startMission(driver, index, words.skip("endless"));
}

void veterans(Driver& driver, Words&) {
    waitForMainMenu(driver);
    makeVeterans();
}

void openScreen(Driver& driver, Words& words) {
    const std::string key = words.text();
    jumpToScreen(driver, key, words.empty() ? "" : words.text());
}

/// "for SECONDS" of real time, or "during SECONDS" of the game's, which a recorded game needs to be made again alike.
void playByBot(Driver& driver, Words& words) {
    const Strategy& strategy = Strategy::named(words.text());
    // The real-time limit stays at `longestBattle` here, and the game's own seconds go in as a
    // separate argument.
    if (words.skip("during"))
        return fmt::print("{}\n", autoplay(driver, strategy, longestBattle, double(words.number())).row());
    fmt::print("{}\n", autoplay(driver, strategy, words.skip("for") ? words.number() : longestBattle).row());
}

void shot(Driver&, Words& words) {
    engine::Renderer* renderer = engine::Renderer::current();
    // The program sets up drawing beforehand, and only if a line of the script starts with "shot
    // ", so a picture asked for in another way can end here.
    if (!renderer) throw Failure("nothing is being drawn");
    if (!renderer->screenshot({engine::display::width(), engine::display::height()}).savePng(words.text()))
        throw Failure("cannot write the picture");
}

}  // namespace

Command findCommand(std::string_view name) {
    static const std::map<std::string_view, Command> commands{
        {"wait", [](Driver& driver, Words& words) { driver.wait(words.number()); }},
        {"until", until},
        {"tap", tap},
        {"press", press},
        {"release", release},
        {"drag", drag},
        {"pinch", pinch},
        {"wheel", wheel},
        {"key", key},
        {"focus", focus},
        {"clock", shiftClock},
        {"console", console},
        {"mission", mission},
        {"monkey", [](Driver& driver, Words& words) { unleashMonkey(driver, engine::truncToInt(words.number())); }},
        {"veterans", veterans},
        {"screen", openScreen},
        {"dormant", [](Driver& driver, Words& words) { openDormant(driver, words.text()); }},
        {"autoplay", playByBot},
        {"campaign", [](Driver& driver, Words& words) { playCampaign(driver, Strategy::named(words.text())); }},
        {"shot", shot},
        {"dump", [](Driver&, Words&) { fmt::print("{}", describeScreen()); }},
    };
    // This table is searched first, then the battle orders, so a name in both would mean the
    // command here. Whatever is left goes to `recordingCommand`, unknown names included.
    if (const auto command = commands.find(name); command != commands.end()) return command->second;
    if (const auto command = orderCommands().find(name); command != orderCommands().end()) return command->second;
    return recordingCommand(name);
}

}  // namespace playtest
