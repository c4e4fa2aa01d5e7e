// Recorded games. A game is its seed, the way it was started, and what was done in it frame by frame: the orders,
// and the key presses and drags that move a battle on without an order (a tip closed, the camera panned for a lesson).
// A digest of the battle every few seconds lets a replay find where it parts from the recording.
#include "playtest/recording.hpp"

#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <deque>
#include <fstream>
#include <map>
#include <sstream>

#include "battle/game_map.hpp"
#include "battle/mission_manager.hpp"
#include "battle/orders/orders.hpp"
#include "battle/unit_manager.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/core/random.hpp"
#include "engine/core/text.hpp"
#include "engine/platform/display.hpp"
#include "playtest/bot/quartermaster.hpp"
#include "playtest/missions.hpp"
#include "heroes/active_ability.hpp"
#include "heroes/hero.hpp"
#include "units/hq.hpp"
#include "units/towers/tower.hpp"
#include "units/unit.hpp"

namespace playtest {
namespace {

/// Five seconds.
constexpr long framesPerDigest = 300;
constexpr std::string_view heading = "# A game recorded by the playtest driver; `replay FILE` plays it again.";

// The digest

class Digest {
public:
    void add(std::uint64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            _hash = (_hash ^ ((value >> (8 * byte)) & 0xFF)) * 0x100000001B3ULL;
        }
    }
    /// A NaN is hashed as one mark: processors differ in the sign bit they give it.
    void add(float value) {
        add(std::isnan(value) ? nanMark : static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value)));
    }
    void add(double value) { add(std::isnan(value) ? nanMark : std::bit_cast<std::uint64_t>(value)); }
    void add(bool value) { add(static_cast<std::uint64_t>(value)); }
    void add(int value) { add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(value))); }
    void add(std::string_view text) {
        for (const char letter : text) add(static_cast<std::uint64_t>(static_cast<unsigned char>(letter)));
    }
    void add(Vec3 value) {
        add(value.x);
        add(value.y);
        add(value.z);
    }
    std::uint64_t value() const { return _hash; }

private:
    static constexpr std::uint64_t nanMark = 0x7FF8'0000'0000'0000ULL;
    std::uint64_t _hash = 0xCBF29CE484222325ULL;
};

void addUnit(Digest& digest, const GE_BaseUnit& unit) {
    digest.add(unit.name());
    digest.add(unit.position());
    digest.add(unit.getHealth());
}

/// What orders change in a tower: what it is, how far it is built, and whether a drop-in is on its way.
void addTower(Digest& digest, const GE_BaseTower& tower) {
    digest.add(static_cast<int>(tower.towerType));
    digest.add(tower.towerIDName);
    digest.add(tower.getCurrentLevel());
    digest.add(static_cast<bool>(tower.pendingDeployment));
}

/// How far each ability has cooled and whether it is armed.
void addAbilities(Digest& digest, const GE_BaseHero& hero) {
    digest.add(static_cast<int>(hero.getActiveAbilities().size()));
    for (const auto& ability : hero.getActiveAbilities()) {
        if (!ability) continue;
        digest.add(ability->cooloffTimer);
        digest.add(ability->activeEffectIsPrepped);
    }
}

// How a recorded game starts

struct Start {
    int seed = 1;
    bool veterans = false;
    int mission = 0;
    bool endless = false;

    /// "[seed N] [veterans] mission INDEX [endless]"
    static Start read(Words& words) {
        Start start;
        if (words.skip("seed")) start.seed = engine::truncToInt(words.number());
        start.veterans = words.skip("veterans");
        if (!words.skip("mission")) throw Failure("a recorded game starts with a mission");
        start.mission = engine::truncToInt(words.number());
        start.endless = words.skip("endless");
        return start;
    }

    std::string text() const {
        return fmt::format("seed {}{} mission {}{}", seed, veterans ? " veterans" : "", mission,
                           endless ? " endless" : "");
    }

    void begin(Driver& driver) const {
        if (veterans) {
            waitForMainMenu(driver);
            makeVeterans();
        }
        // From here on the game's chance is the recording's own, whatever ran before.
        engine::seedChance(static_cast<std::uint64_t>(seed));
        startMission(driver, mission, endless);
    }
};

std::string screenSize() {
    return fmt::format("{}x{}", engine::display::width(), engine::display::height());
}

// Recording

class Recorder {
public:
    Recorder(Driver& driver, const std::string& path, const Start& start) : _driver(driver), _file(path) {
        if (!_file) throw Failure("cannot write " + path);
        start.begin(driver);
        _firstFrame = driver.framesRun;
        _file << heading << '\n' << "size " << screenSize() << '\n' << "start " << start.text() << '\n';
        orders::witness([this](const orders::Order& order) { line("order " + orders::write(order)); });
        driver.heardInput = [this](const std::string& input) { hearInput(input); };
        driver.afterFrame = [this] {
            if (frame() % framesPerDigest == 0) line("digest " + battleDigest());
        };
    }

    void finish() {
        line("end " + battleDigest());
        orders::witness({});
        _driver.heardInput = {};
        _driver.afterFrame = {};
    }

private:
    long frame() const { return _driver.framesRun - _firstFrame; }
    void line(const std::string& entry) { _file << frame() << ' ' << entry << '\n' << std::flush; }

    void hearInput(const std::string& input) {
        // Other keys are hotkeys for orders, which the orders they give already record.
        if (input.starts_with("key ") && !input.starts_with("key back ")) return;
        line("input " + input);
    }

    Driver& _driver;
    std::ofstream _file;
    long _firstFrame = 0;
};

std::optional<Recorder> recorder;

void record(Driver& driver, Words& words) {
    if (recorder) throw Failure("a game is being recorded already");
    const std::string path = words.text();
    recorder.emplace(driver, path, Start::read(words));
}

void stopRecording(Driver&, Words& words) {
    if (!words.skip("recording")) throw Failure("\"stop recording\"");
    if (!recorder) throw Failure("no game is being recorded");
    recorder->finish();
    recorder.reset();
}

// Replaying

struct Entry {
    long frame;
    std::string kind;
    std::string rest;
    /// "FILE:LINE", for complaints.
    std::string where;
};

/// A recording is a text file that a person may edit: every line is checked before any of it is played.
Entry readEntry(std::string_view line, long after) {
    Words words(line);
    const std::string first = words.text();
    const auto frame = engine::parseInt(first);
    if (!frame || *frame < 0) throw Failure(fmt::format("\"{}\" is not a frame number", first));
    if (*frame < after) throw Failure(fmt::format("frame {} comes after frame {}", *frame, after));
    std::string kind = words.text();
    if (kind != "order" && kind != "input" && kind != "digest" && kind != "end")
        throw Failure(fmt::format("a recorded game has no \"{}\"", kind));
    return {*frame, std::move(kind), words.empty() ? "" : words.rest(), ""};
}

std::vector<Entry> readEntries(std::istream& in, const std::string& path, Start& start, std::string& size) {
    std::vector<Entry> entries;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        const std::string where = fmt::format("{}:{}", path, ++number);
        if (line.empty() || line.starts_with('#')) continue;
        try {
            Words words(line);
            if (words.skip("size")) {
                size = words.text();
            } else if (words.skip("start")) {
                start = Start::read(words);
            } else if (words.nextIsNumber()) {
                entries.push_back(readEntry(line, entries.empty() ? 0 : entries.back().frame));
                entries.back().where = where;
                // Digests come every few seconds, so a frame far beyond the last is a mistake, not a long wait.
                const long last = entries.size() > 1 ? entries[entries.size() - 2].frame : 0;
                if (entries.back().frame - last > framesPerDigest)
                    throw Failure(fmt::format("frame {} is more than {} frames after frame {}, with no digest between",
                                              entries.back().frame, framesPerDigest, last));
            } else {
                throw Failure("a recorded game has no line \"" + line + '"');
            }
        } catch (const Failure& failure) {
            throw Failure(fmt::format("{}: {}", where, failure.what()));
        }
    }
    if (entries.empty() || entries.back().kind != "end") throw Failure(path + ": the recording has no end");
    return entries;
}

/// The game no longer matches the recording; it names the digest's own line.
struct Parted : Failure {
    using Failure::Failure;
};

class Replay {
public:
    Replay(Driver& driver, std::vector<Entry> entries) : _driver(driver), _entries(std::move(entries)) {
        for (const Entry& entry : _entries)
            if (entry.kind == "digest" || entry.kind == "end") _digests.push_back(entry);
    }

    void run(const Start& start) {
        start.begin(_driver);
        _firstFrame = _driver.framesRun;
        _driver.afterFrame = [this] { compareDigests(); };
        for (const Entry& entry : _entries) {
            while (frame() < entry.frame) _driver.step();
            // A digest that fell within an input was recorded as it is compared, after its frame.
            if (frame() > entry.frame && entry.kind == "digest") continue;
            if (frame() > entry.frame)
                throw Failure(fmt::format("frame {}: the \"{} {}\" came while an input was still going on",
                                          entry.frame, entry.kind, entry.rest));
            try {
                if (entry.kind == "order") give(entry);
                if (entry.kind == "input") replayInput(entry);
            } catch (const Parted&) {
                throw;
            } catch (const Failure& failure) {
                throw Failure(fmt::format("{}: {}", entry.where, failure.what()));
            }
        }
        compareDigests();
        _driver.afterFrame = {};
        fmt::print("the replay matches the recording over {} frames\n", frame());
    }

private:
    long frame() const { return _driver.framesRun - _firstFrame; }

    void compareDigests() {
        while (!_digests.empty() && _digests.front().frame <= frame()) {
            const Entry expected = _digests.front();
            _digests.pop_front();
            if (expected.frame < frame()) continue;
            if (const std::string now = battleDigest(); now != expected.rest) {
                _driver.afterFrame = {};
                throw Parted(fmt::format(
                    "{}: the game parts from the recording by frame {}, which has the digest {} in place of {}; it "
                    "was the same at frame {}",
                    expected.where, expected.frame, now, expected.rest, _lastSame));
            }
            _lastSame = expected.frame;
        }
    }

    void give(const Entry& entry) const {
        const auto order = orders::read(entry.rest);
        if (const auto* complaint = std::get_if<std::string>(&order))
            throw Failure(fmt::format("frame {}: \"{}\" names no order: {}", entry.frame, entry.rest, *complaint));
        if (const auto refusal = orders::carryOut(std::get<orders::Order>(order)))
            throw Failure(fmt::format("frame {}: \"{}\" is refused: {}", entry.frame, entry.rest, *refusal));
    }

    /// An input that lasts past the next digest could never have been recorded so.
    float seconds(Words& words) const {
        const float value = words.number();
        if (!(value >= 0.f && value <= static_cast<float>(framesPerDigest) * _driver.frameSeconds))
            throw Failure(fmt::format("an input of {} s is longer than {} frames", value, framesPerDigest));
        return value;
    }

    void replayInput(const Entry& entry) {
        Words words(entry.rest);
        if (words.skip("key")) {
            const auto key = engine::parseEnum<engine::Key>(words.text());
            if (!key) throw Failure("frame " + std::to_string(entry.frame) + ": unknown key");
            return _driver.press(*key, seconds(words));
        }
        if (!words.skip("drag")) throw Failure("frame " + std::to_string(entry.frame) + ": unknown input");
        const Vec2 from{words.number(), words.number()};
        const Vec2 to{words.number(), words.number()};
        _driver.drag(from, to, seconds(words));
    }

    Driver& _driver;
    std::vector<Entry> _entries;
    std::deque<Entry> _digests;
    long _firstFrame = 0;
    long _lastSame = 0;
};

void replay(Driver& driver, Words& words) {
    const std::string path = words.text();
    std::ifstream file(path);
    if (!file) throw Failure("cannot read " + path);
    Start start;
    std::string size;
    std::vector<Entry> entries = readEntries(file, path, start, size);
    if (size != screenSize()) throw Failure(fmt::format("the game was recorded at --size {}", size));
    Replay(driver, std::move(entries)).run(start);
}

}  // namespace

// The money, the wave, the mission's state, the clock, the next draw of chance, the HQ's health, and where every
// combatant stands and how it fares, with what each tower is and how far each hero's abilities have cooled. Nothing
// that is only shown (an effect, a health bar, the camera) is in it.
std::string battleDigest() {
    Digest digest;
    if (GE_GameMap::instance && GE_SubSys_UnitManager::instance && GE_SubSys_MissionManager::instance) {
        digest.add(GE_GameMap::instance->buildMoney());
        digest.add(GE_SubSys_MissionManager::instance->currentWave());
        digest.add(static_cast<int>(GE_SubSys_MissionManager::instance->getMissionState()));
        const GE_SubSys_UnitManager& units = *GE_SubSys_UnitManager::instance;
        const GE_DovaVoduHQ* hq = units.getHQ();
        digest.add(hq != nullptr);
        if (hq) digest.add(hq->getHealth());
        for (const auto* list : {&units.getEnemies(), &units.getVillains(), &units.getHeroes(), &units.getTowers(),
                                 &units.getHCIVehicles()}) {
            digest.add(static_cast<int>(list->size()));
            for (const Ref<GE_BaseUnit>& unit : *list) {
                if (!unit) continue;
                addUnit(digest, *unit);
                if (const auto* tower = dynamic_cast<const GE_BaseTower*>(unit.get())) addTower(digest, *tower);
                if (const auto* hero = dynamic_cast<const GE_BaseHero*>(unit.get())) addAbilities(digest, *hero);
            }
        }
    }
    digest.add(engine::clock::gameTime());
    engine::Random chance = engine::random();
    digest.add(chance.value());
    return fmt::format("{:016x}", digest.value());
}

Command recordingCommand(std::string_view name) {
    static const std::map<std::string_view, Command> commands{
        {"record", record},
        {"stop", stopRecording},
        {"replay", replay},
    };
    const auto command = commands.find(name);
    return command == commands.end() ? nullptr : command->second;
}

}  // namespace playtest
