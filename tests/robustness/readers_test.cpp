// The wrappers that the fuzzer drives read real data cleanly, and what it once found faults with reads safely now.
#include <gmock/gmock.h>

#include <fstream>

#include "engine/core/log.hpp"
#include "engine/render/texture.hpp"
#include "support/readers.hpp"

namespace {

/// The errors logged while it lives.
class ErrorLog {
public:
    // The sink refers to this object, so the object must stay in place while the sink is set.
    // Errors are kept in `lines`; other levels are dropped, and nothing is passed on to the
    // previous sink.
    ErrorLog() {
        _previous = engine::log::redirect([this](engine::log::Level level, std::string_view line) {
            if (level == engine::log::Level::error) lines.emplace_back(line);
        });
    }
    // Runs before `lines` is destroyed, so no message can reach a dead vector.
    ~ErrorLog() { engine::log::redirect(std::move(_previous)); }

    std::vector<std::string> lines;

private:
    engine::log::Sink _previous;
};

TEST(Readers, TakeTheGamesOwnDataWithoutAComplaint) {
    // Declared before the game so that it catches errors from starting up and outlives the game's
    // shutdown.
    ErrorLog log;
    readers::Game game;
    ASSERT_THAT(log.lines, testing::IsEmpty());
    for (const readers::Reader& reader : readers::all()) {
        const std::vector<std::string> samples = reader.samples();
        EXPECT_THAT(samples, testing::Not(testing::IsEmpty())) << reader.name;
        for (const std::string& sample : samples) {
            reader.read(sample);
            EXPECT_THAT(log.lines, testing::IsEmpty()) << reader.name;
            // Cleared so that one complaint is not also counted against the samples that follow.
            log.lines.clear();
        }
    }
}

TEST(Readers, SurviveTheInputsThatTheFuzzerFoundFaultsWith) {
    const ErrorLog complaintsAreExpected;
    readers::Game game;
    int inputs = 0;
    for (const auto& folder : std::filesystem::directory_iterator(BRAXO_FOUND_BY_FUZZING)) {
        // The name of each folder picks the reader that its files are fed to, so a folder named
        // after no reader fails the test.
        const readers::Reader* reader = readers::find(folder.path().filename().string());
        ASSERT_TRUE(reader) << folder.path();
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            std::ifstream in(file.path(), std::ios::binary);
            reader->read(std::string(std::istreambuf_iterator<char>(in), {}));
            ++inputs;
        }
    }
    // Empty folders would otherwise pass without reading anything.
    EXPECT_GT(inputs, 0);
}

TEST(Readers, RefuseADamagedImageBeforeTheDecoderSeesIt) {
    // Each of these once took the decoder gigabytes or seconds, which surviving them would not show.
    ErrorLog log;
    for (const auto& file :
         std::filesystem::directory_iterator(std::filesystem::path(BRAXO_FOUND_BY_FUZZING) / "image")) {
        const engine::Image image = engine::Image::load(file.path());
        EXPECT_TRUE(image.pixels.empty()) << file.path();
        // Exactly one error is expected, and it must name the file.
        EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr(file.path().string()))) << file.path();
        log.lines.clear();
    }
}

}  // namespace
