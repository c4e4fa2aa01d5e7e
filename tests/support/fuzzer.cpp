/*
 * Damages a sample text at random and feeds each copy to a reader, which may log errors but must
 * not throw. For each round `fuzz` has `Mutator` alter a fresh copy, puts an `ErrorCounter` in
 * place of the log's sink, and calls the reader. The mutator's generator keeps its default seed,
 * so the order of its draws fixes what is tried.
 */
#include "support/fuzzer.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <random>

#include "engine/core/log.hpp"
#include "support/rounds.hpp"

namespace {

constexpr std::array awkwardWords{
    "",     "0",   "-1",  "9",    "100", "65536", "2147483647", "-2147483648", "99999999999", "0.5", "1e-30",
    "3e38", "nan", "inf", "TRUE", "{}",  "%s",    "../..",      "™",           "\xC3",        "\n"};

/// Most of its changes leave the punctuation whole, so that the text gets past the syntax check.
class Mutator {
public:
    std::string damage(std::string text) {
        for (std::size_t changes = 1 + below(3); changes > 0 && !text.empty(); --changes) change(text);
        return text;
    }

private:
    struct Span {
        std::size_t start, length;
    };

    std::size_t below(std::size_t limit) { return _random() % limit; }

    template <class Predicate>
    static Span runAround(const std::string& text, std::size_t place, Predicate belongs) {
        std::size_t start = place, end = place;
        while (start > 0 && belongs(text[start - 1])) --start;
        while (end < text.size() && belongs(text[end])) ++end;
        return {start, end - start};
    }

    static Span wordAt(const std::string& text, std::size_t place) {
        return runAround(text, place, [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; });
    }

    void change(std::string& text) {
        const std::size_t place = below(text.size());
        const Span word = wordAt(text, place);
        // With no digit from `place` on, `min` turns npos into the text's end, and the word that
        // ends the text, if there is one, is taken instead.
        const Span number = wordAt(text, std::min(text.find_first_of("0123456789", place), text.size()));
        const Span line = runAround(text, place, [](char c) { return c != '\n'; });
        const Span otherWord = wordAt(text, below(text.size()));
        const char* awkward = awkwardWords[below(awkwardWords.size())];

        // Draws 8 to 11 put an awkward value over a number, so numbers are hit most: in "cost 45",
        // place 1 and draw 10 replace the 45.
        switch (below(12)) {
        case 0: text.resize(place); break;
        case 1: text[place] = static_cast<char>(below(256)); break;
        case 2: text.erase(place, below(16)); break;
        case 3: text.erase(line.start, line.length); break;
        case 4: text.insert(line.start, text.substr(line.start, line.length + 1)); break;
        case 5: text.replace(word.start, word.length, awkward); break;
        case 6:
        case 7: text.replace(word.start, word.length, text.substr(otherWord.start, otherWord.length)); break;
        default: text.replace(number.start, number.length, awkward);
        }
    }

    std::minstd_rand _random;
};

class ErrorCounter {
public:
    ~ErrorCounter() { engine::log::redirect(std::move(_previous)); }

    int count = 0;

private:
    // Declared after `count`, so that the counter is set before the sink that adds to it is in
    // place. The sink holds `this`, so the object must stay where it was built.
    engine::log::Sink _previous = engine::log::redirect(
        [this](engine::log::Level level, std::string_view) { count += level == engine::log::Level::error; });
};

}  // namespace

int fuzz(std::string_view sample, int usualRounds, const std::function<void(const std::string&)>& read) {
    // An empty sample is a failure already, so the loop does not start and the result is 0.
    EXPECT_FALSE(sample.empty());
    Mutator mutator;
    int reported = 0;
    for (int round = stressRounds(usualRounds); round > 0 && !testing::Test::HasFailure(); --round) {
        const std::string damaged = mutator.damage(std::string(sample));
        SCOPED_TRACE(damaged);
        ErrorCounter errors;
        EXPECT_NO_THROW(read(damaged));
        reported += errors.count > 0;
    }
    return reported;
}
