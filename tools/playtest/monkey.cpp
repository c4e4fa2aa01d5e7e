/*
 * Sends random input to the game to find out whether it breaks or gets stuck. `unleashMonkey` asks
 * a `Monkey` for one random act per event, counts the events by the screen they end on, and fails
 * if that screen stays the same for too long. Fingers may stay down between events, so they are
 * cancelled at the end.
 */
#include "playtest/monkey.hpp"

#include <fmt/format.h>

#include <map>

#include "data/game_data.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/random.hpp"
#include "playtest/sight.hpp"

namespace playtest {
namespace {

using engine::Key;
using engine::Vec2;
namespace input = engine::input;

/// So many events that never change the screen mean that it is a trap.
constexpr int longestStay = 6000;

class Monkey {
public:
    // Takes one number from the engine's generator as a seed. The later draws come from `_dice`,
    // so the monkey's choices do not use up the numbers that the game draws.
    explicit Monkey(Driver& driver) : _driver(driver), _dice(engine::random().range(0, 1 << 24)) {}

    void act() {
        // The thresholds add up: 50 in 100 tap a thing, 10 tap anywhere, 8 drag, 2 pinch, and so
        // on, with the last 10 just waiting.
        const int roll = _dice.range(0, 100);
        if (roll < 50) return _driver.tap(interestingPoint());
        if (roll < 60) return _driver.tap(anyPoint());
        if (roll < 68) return drag();
        if (roll < 70) return pinch();
        if (roll < 78) return useLooseFinger();
        if (roll < 79) return _driver.press(Key::back);
        // The upper bound is left out of the range, so one is added to let `Key::z` come up.
        if (roll < 87) return _driver.press(static_cast<Key>(_dice.range(0, static_cast<int>(Key::z) + 1)));
        if (roll < 89) return turnWheel();
        if (roll < 90) return goAway();
        _driver.wait(_dice.range(0.f, 1.5f));
    }

private:
    Vec2 anyPoint() {
        return Vec2{_dice.value(), _dice.value()} * Vec2(engine::display::width(), engine::display::height());
    }

    Vec2 interestingPoint() {
        std::vector<Sighting> things = lookAround();
        std::erase_if(things, [](const Sighting& thing) {
            return !thing.reachable || (thing.kind != Sighting::Kind::touchArea && thing.kind != Sighting::Kind::unit);
        });
        // With nothing to touch, any point will do, which also avoids indexing an empty list.
        return things.empty() ? anyPoint() : things[_dice.range(0, static_cast<int>(things.size()))].point;
    }

    void drag() {
        const Vec2 from = interestingPoint(), to = anyPoint();
        _driver.drag(from, to, _dice.range(0.f, 0.15f));
    }

    void pinch() {
        // Drawn in a statement of its own, so that the same dice give the same pinch whatever
        // order the compiler evaluates arguments in.
        const Vec2 center = anyPoint();
        _driver.pinch(center, _dice.range(-300.f, 300.f));
    }

    /// A second hand, which presses, stays down across other events, and lets go somewhere.
    void useLooseFinger() {
        // The driver's own gestures use fingers 0 and 1, so this one can stay down through them.
        constexpr int finger = 2;
        _looseFingerIsDown = !_looseFingerIsDown;
        // A press picks a new point. A release mostly reuses it, but in about 3 of 10 cases lets
        // go elsewhere.
        if (_looseFingerIsDown || _dice.value() < 0.3f) _loosePoint = interestingPoint();
        (_looseFingerIsDown ? input::fingerDown : input::fingerUp)(finger, _loosePoint);
        _driver.step(_dice.range(0, 2));
    }

    void turnWheel() {
        input::setMousePosition(anyPoint());
        input::turnWheel(_dice.value() < 0.5f ? 1.f : -1.f);
        _driver.step();
    }

    void goAway() {
        _driver.host.setFocused(false);
        _driver.step(_dice.range(0, 3));
        // While the game is out of focus the calendar sometimes jumps, by up to 2000 minutes back
        // or just under 3000 forward.
        if (_dice.value() < 0.3f)
            engine::clock::setCalendar(engine::clock::now() + std::chrono::minutes(_dice.range(-2000, 3000)));
        _driver.host.setFocused(true);
        _driver.step();
    }

    Driver& _driver;
    engine::Random _dice;
    Vec2 _loosePoint{0.f};
    bool _looseFingerIsDown = false;
};

}  // namespace

void unleashMonkey(Driver& driver, int events) {
    Monkey monkey(driver);
    std::map<std::string, int> eventsByScreen;
    std::string screen;
    int stay = 0;
    for (int event = 0; event < events; ++event) {
        monkey.act();
        // The exchange gives back the screen from before this event. A change sets the count to 0,
        // so only an unbroken stay reaches the limit.
        stay = std::exchange(screen, currentScreenKey()) == currentScreenKey() ? stay + 1 : 0;
        if (stay > longestStay) throw Failure("the monkey cannot leave\n" + describeScreen());
        if (!screen.empty()) ++eventsByScreen[screen];
    }
    input::cancelAll();
    driver.step(4);
    // The save-slot screen leaves a slot half loaded. A player has to choose one next, but a script may go on
    // elsewhere.
    const bool isBeforeTheChoice =
        currentScreenKey() == "mainMenu" || currentScreenKey() == "saveSlot" || currentScreenKey() == "credits";
    if (isBeforeTheChoice) GE_GameData::loadSlot(0);
    for (const auto& [key, count] : eventsByScreen) fmt::print("monkey {} {}\n", key, count);
}

}  // namespace playtest
