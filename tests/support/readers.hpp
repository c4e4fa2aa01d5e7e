#pragma once
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.hpp"

/// Every reader of data that comes from disk or from outside the program, each wrapped so that it can be handed any
/// bytes at all, again and again, in one running game: the coverage-guided fuzzer runs them, and the inputs that it
/// found faults with are replayed by the tests.
namespace readers {

struct Reader {
    std::string name;
    /// Real inputs of the game's own, taken from its content and from records that it wrote.
    std::function<std::vector<std::string>()> samples;
    /// Reads the input as the game would, uses what it gave, and leaves the game as it found it.
    std::function<void(std::string_view input)> read;
    /// How many inputs it may take before the game is started afresh, for readers whose results pile up.
    int inputsPerGame = 0;
};

const std::vector<Reader>& all();
const Reader* find(std::string_view name);

/// A headless game at its main menu, with save slot 0 holding a team of three with their gear.
class Game {
public:
    Game();
    ~Game();
    void restart();

private:
    std::unique_ptr<engine::Engine> _host;
};

}  // namespace readers
