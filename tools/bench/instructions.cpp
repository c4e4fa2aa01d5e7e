#include "bench/instructions.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/bench_game.hpp"
#include "bench/staged_battle.hpp"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_TOGGLE_COLLECT
#endif

namespace bench {
namespace {

namespace fs = std::filesystem;

/// Two lengths of run: their difference cancels what the start and the end of a run cost.
struct Lengths {
    std::string_view kind;
    int shorter, longer;
};
// Drawing is counted over fewer frames, since the software renderer's own work runs two orders slower under callgrind.
constexpr std::array runs{Lengths{"sim", 60, 300}, Lengths{"huge", 60, 300}, Lengths{"draw", 4, 16}};
constexpr std::size_t parallelRuns = 3;
constexpr int drawnWarmUpFrames = 5;

/// Code of the OpenGL driver, whose instructions the drawing figure leaves out. "???" is the code it compiles.
bool isDriver(const std::string& object) {
    static const std::regex driver(R"(libGL|libEGL|libgallium|_dri\.so|libglapi|libLLVM|libgbm|libdrm|^\?\?\?$)");
    return std::regex_search(object, driver);
}

/// Instructions of one thread's callgrind output, less those spent in calls from the program into the driver.
long long ownInstructions(const fs::path& file, const std::string& program) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("no callgrind output " + file.string());
    std::map<std::string, std::string> objects;  // by the number callgrind compresses them to
    const auto objectName = [&](const std::string& text) {
        if (text.empty() || text[0] != '(') return text;
        const std::size_t close = text.find(')');
        std::string id = text.substr(0, close + 1);
        if (close + 1 < text.size()) objects[id] = text.substr(close + 2);
        return objects[id];
    };
    long long total = -1, inDriver = 0;
    std::string object, callee;
    bool callCostNext = false;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("ob=")) {
            object = objectName(line.substr(3));
        } else if (line.starts_with("cob=")) {
            callee = objectName(line.substr(4));
        } else if (line.starts_with("calls=")) {
            callCostNext = true;
        } else if (callCostNext) {
            callCostNext = false;
            const std::string& target = callee.empty() ? object : callee;
            if (fs::path(object).filename() == program && isDriver(target))
                inDriver += std::stoll(line.substr(line.find(' ') + 1));
            callee.clear();
        } else if (line.starts_with("totals:") || line.starts_with("summary:")) {
            total = std::stoll(line.substr(line.find(':') + 1));
        }
    }
    if (total < 0) throw std::runtime_error("no totals in " + file.string());
    return total - inDriver;
}

/// Runs this program under callgrind for `frames` frames of `kind`, and returns its output's folder.
fs::path startRun(const char* program, const fs::path& folder, std::string_view kind, int frames, pid_t& child) {
    const fs::path out = folder / fmt::format("{}-{}", kind, frames);
    fs::create_directories(out);
    std::vector<std::string> words{"valgrind",
                                   "--tool=callgrind",
                                   "--instr-atstart=no",
                                   "--collect-atstart=no",
                                   "--separate-threads=yes",
                                   "--callgrind-out-file=" + (out / "callgrind.out").string(),
                                   program,
                                   std::string(countedOption),
                                   std::string(kind),
                                   std::to_string(frames)};
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = (out / "log").string();
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int failed = posix_spawnp(&child, "valgrind", &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) throw std::runtime_error("valgrind could not be started");
    return out;
}

/// The main thread's count for drawing, which the driver's raster threads do not touch; every thread's otherwise.
long long countRun(const fs::path& out, std::string_view kind, const std::string& program) {
    long long count = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(out)) {
        const std::string name = entry.path().filename().string();
        // One file a thread, "callgrind.out-01" for the main one; the bare name stays empty.
        if (!name.starts_with("callgrind.out-")) continue;
        if (kind == "draw" && !name.ends_with("-01")) continue;
        count += ownInstructions(entry.path(), program);
    }
    return count;
}

/// The counted runs, started a few at a time. Whatever ends the count, none is left running and their folder goes.
class CountedRuns {
public:
    struct Run {
        std::string_view kind;
        int frames;
        fs::path out;
        pid_t child = 0;  ///< 0 once it has been waited for.
    };

    explicit CountedRuns(fs::path folder) : _folder(std::move(folder)) {}
    CountedRuns(const CountedRuns&) = delete;
    CountedRuns& operator=(const CountedRuns&) = delete;
    ~CountedRuns() {
        for (Run& run : _runs)
            if (run.child > 0) {
                kill(run.child, SIGKILL);
                waitpid(run.child, nullptr, 0);
            }
        std::error_code ignored;
        fs::remove_all(_folder, ignored);
    }

    void start(const char* program, std::string_view kind, int frames) {
        pid_t child = 0;
        const fs::path out = startRun(program, _folder, kind, frames, child);
        _runs.push_back({kind, frames, out, child});
    }
    /// Waits for a run; one that failed ends the count with the end of its log, as its folder is about to go.
    void finish(std::size_t index) {
        Run& run = _runs[index];
        int status = 0;
        const bool waited = waitpid(run.child, &status, 0) == run.child;
        run.child = 0;
        if (!waited || status != 0)
            throw std::runtime_error(fmt::format("a counted run of {} over {} frames failed:\n{}", run.kind,
                                                 run.frames, endOf(run.out / "log")));
    }
    const std::vector<Run>& runs() const { return _runs; }

private:
    static std::string endOf(const fs::path& log) {
        constexpr std::size_t lines = 20;
        std::ifstream in(log);
        std::vector<std::string> last;
        for (std::string line; std::getline(in, line);) {
            last.push_back(std::move(line));
            if (last.size() > lines) last.erase(last.begin());
        }
        return fmt::format("{}", fmt::join(last, "\n"));
    }

    fs::path _folder;
    std::vector<Run> _runs;
};

bool valgrindIsInstalled() {
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "";
    while (!folders.empty()) {
        const std::size_t colon = std::min(folders.find(':'), folders.size());
        if (access((fs::path(folders.substr(0, colon)) / "valgrind").c_str(), X_OK) == 0) return true;
        folders.remove_prefix(std::min(colon + 1, folders.size()));
    }
    return false;
}

}  // namespace

void countInstructions() {
    if (!valgrindIsInstalled()) {
        fmt::print(stderr, "the instruction counts need valgrind, which is not installed\n");
        return;
    }
    const std::string program = fs::canonical("/proc/self/exe").string();
    const std::string programName = fs::path(program).filename().string();
    CountedRuns counted(fs::temp_directory_path() / fmt::format("braxo-bench-{}", getpid()));
    for (const Lengths& lengths : runs) {
        for (int frames : {lengths.shorter, lengths.longer}) {
            // No more copies at once than the machine's fair share.
            if (counted.runs().size() >= parallelRuns) counted.finish(counted.runs().size() - parallelRuns);
            counted.start(program.c_str(), lengths.kind, frames);
        }
    }
    const std::size_t count = counted.runs().size();
    for (std::size_t i = count > parallelRuns ? count - parallelRuns : 0; i < count; ++i) counted.finish(i);
    for (std::size_t i = 0; i + 1 < count; i += 2) {
        const CountedRuns::Run &shorter = counted.runs()[i], &longer = counted.runs()[i + 1];
        const double perFrame = static_cast<double>(countRun(longer.out, longer.kind, programName) -
                                                    countRun(shorter.out, shorter.kind, programName)) /
                                (longer.frames - shorter.frames);
        const std::string name = shorter.kind == "draw" ? "draw_cpu" : std::string(shorter.kind);
        fmt::print("{}_minstr {:.4g}\n", name, perFrame / 1e6);
    }
}

void playCountedFrames(std::string_view kind, int frames) {
    const bool draws = kind == "draw";
    Game game(draws);
    StagedBattle battle(game.driver, kind == "huge" ? hugeCrowd : heavyCrowd);
    // The first drawings compile the shaders and upload every mesh.
    for (int frame = 0; draws && frame < drawnWarmUpFrames; ++frame) {
        battle.sustain();
        game.driver.step();
        game.draw();
    }
    CALLGRIND_START_INSTRUMENTATION;
    if (!draws) CALLGRIND_TOGGLE_COLLECT;
    for (int frame = 0; frame < frames; ++frame) {
        battle.sustain();
        game.driver.step();
        if (!draws) continue;
        CALLGRIND_TOGGLE_COLLECT;
        game.draw();
        CALLGRIND_TOGGLE_COLLECT;
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    std::_Exit(EXIT_SUCCESS);
}

}  // namespace bench
