// One reader of outside data under the coverage-guided fuzzer. The build makes a program of this file for each
// reader, named by BRAXO_FUZZ_READER; tools/fuzz/run.sh runs them.
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/core/log.hpp"
#include "support/readers.hpp"

namespace {

const readers::Reader* reader = nullptr;
std::unique_ptr<readers::Game> game;
int inputsThisGame = 0;

/// An empty corpus folder gets the reader's own samples, so that a first run starts from real data.
void seed(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder) || !std::filesystem::is_empty(folder)) return;
    int count = 0;
    for (const std::string& sample : reader->samples())
        std::ofstream(folder / fmt::format("sample-{}", ++count), std::ios::binary) << sample;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Bad input is meant to be complained of; only a crash, a hang or a sanitizer's report is a finding.
    engine::log::redirect([](engine::log::Level, std::string_view) {});
    reader = readers::find(BRAXO_FUZZ_READER);
    if (!reader) {
        fmt::print(stderr, "there is no reader called {}\n", BRAXO_FUZZ_READER);
        std::exit(2);
    }
    game = std::make_unique<readers::Game>();
    // The first folder named is the one that the fuzzer adds to.
    for (int index = 1; index < *argc; ++index)
        if ((*argv)[index][0] != '-') {
            seed((*argv)[index]);
            break;
        }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (reader->inputsPerGame > 0 && ++inputsThisGame > reader->inputsPerGame) {
        game->restart();
        inputsThisGame = 1;
    }
    reader->read(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
