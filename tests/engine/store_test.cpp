/*
 * Runs Store over real files in a temporary folder: one store writes progress, the files are then
 * damaged, locked or replaced, and a later store shows what survived and what it tells the player.
 * Stores live in short scopes because an open one keeps a second out of the same folder. Checks
 * that need their own mounts or another user run in a forked child, which answers through its exit
 * code: 0 for success, 77 for a skip, other values for failure.
 */
#include "engine/store/store.hpp"

#include <gmock/gmock.h>

#include <pwd.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "engine/core/text.hpp"
#include "engine/platform/application.hpp"
#include "support/engine_test.hpp"
#include "support/temporary_folder.hpp"

namespace {

using namespace engine;
namespace fs = std::filesystem;

struct StoreTest : EngineTest {
    void saveSomething() {
        Store store(folder.path);
        store.setInt("coins", -7);
        store.setFloat("volume", 0.1f);
        store.setString("hero", "Private Pickle");
        store.setInt("gone", 1);
        store.commit();
        // Nothing commits this removal, yet the restart test expects "gone" to be absent, so it
        // has to reach the disk by the time the store is destroyed here.
        store.remove("gone");
    }

    void damage(const fs::path& damaged) const {
        std::ofstream(damaged, std::ios::binary) << std::string(4096, 'x');
    }

    /// Runs `body` in a child process with mounts of its own, so that a small or read-only filesystem can be laid
    /// over the folder and vanishes with the child. Skips where mounting is not allowed.
    void withOwnMounts(const std::function<void()>& body) {
        constexpr int cannotMount = 77;
        const pid_t child = fork();
        if (child == 0) {
            // A new mount namespace can still share mount events with the one it came from. Making
            // the whole tree private keeps the body's mounts from showing up outside the child.
            if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                _exit(cannotMount);
            body();
            // _exit runs no destructors, so the child's copy of the fixture is not torn down while
            // the parent still uses the same folder. A failed ASSERT merely returns from the body;
            // HasFailure turns it into exit code 1.
            _exit(testing::Test::HasFailure() ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // GTEST_SKIP returns from this helper alone, not from the calling test, so the tests do
        // nothing after withOwnMounts.
        if (WIFEXITED(status) && WEXITSTATUS(status) == cannotMount)
            GTEST_SKIP() << "this machine allows no mounts of a test's own (they need root)";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child's checks failed";
    }

    /// A filesystem of `bytes` over the folder, or a skip of the child.
    void mountSmallDisk(std::size_t bytes) const {
        // The mount hides whatever the folder held, so a body has to write its progress after this
        // call. A refusal ends the whole process, hence the need to be inside withOwnMounts.
        const std::string options = fmt::format("size={}", bytes);
        if (mount("tmpfs", folder.path.c_str(), "tmpfs", 0, options.c_str()) != 0) _exit(77);
    }

    // Puts a notice on one line so that a substring is found whichever field holds it. No notices
    // give an empty string, which the lock test relies on.
    static std::string allText(const std::vector<Store::Notice>& notices) {
        std::string text;
        for (const auto& [file, done, meaning] : notices) text += file + "|" + done + "|" + meaning + "\n";
        return text;
    }

    TemporaryFolder folder;
    fs::path file = folder.path / "progress.db";
    fs::path backup = folder.path / "progress.backup.db";
};

TEST_F(StoreTest, TypedValuesSurviveARestart) {
    saveSomething();
    const Store store(folder.path);
    EXPECT_EQ(store.values(), (Store::Values{{"coins", -7}, {"volume", 0.1f}, {"hero", "Private Pickle"}}));
    // The value is stored as a float, so asking for it as an int gives the caller's fallback, not
    // a converted 0.
    EXPECT_EQ(store.getInt("volume", 5), 5);
}

TEST_F(StoreTest, ASecondCopyOfTheGameIsRefused) {
    const Store first(folder.path);
    EXPECT_THROW(Store{folder.path}, StartupError);
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
    // Half the file, nothing, junk of the same length, and one changed letter inside a stored
    // string. The last keeps the layout of a database, so noticing it takes a check of the
    // contents. It also needs the round before to have restored the file, or find would give npos.
    const std::function<void(std::string&)> damages[] = {
        [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
        [](std::string& bytes) { bytes.clear(); },
        [](std::string& bytes) { bytes.assign(bytes.size(), 'x'); },
        [](std::string& bytes) { bytes[bytes.find("Private")] = 'p'; },
    };
    saveSomething();
    int setAside = 0;
    for (const auto& damage : damages) {
        std::ifstream original(file, std::ios::binary);
        std::string bytes(std::istreambuf_iterator<char>(original), {});
        damage(bytes);
        std::ofstream(file, std::ios::binary) << bytes;

        EXPECT_EQ(Store(folder.path).getString("hero"), "Private Pickle");
        // The suffix counts up from .damaged-1 to .damaged-4. Comparing with the damaged size, 0
        // for the emptied file, shows that the damaged file itself was kept and not a repaired
        // one.
        EXPECT_EQ(fs::file_size(fs::path(file) += ".damaged-" + std::to_string(++setAside)), bytes.size());
    }
    expectError("is damaged");
}

TEST_F(StoreTest, AFullDiskIsReportedAndTheWriteTriedAgain) {
    saveSomething();
    {
        Store store(folder.path);
        rlimit roomy{};
        getrlimit(RLIMIT_FSIZE, &roomy);
        // A soft limit of 0 bytes makes file writes fail much as a full disk does. The hard limit
        // is kept, since an unprivileged process could not raise it again.
        const rlimit full{0, roomy.rlim_max};
        // By default this signal ends the process when a write passes the limit; ignored, the
        // write returns an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        for (const int coins : {50, 100}) {
            store.setInt("coins", coins);
            store.save();
            store.commit();
        }
        setrlimit(RLIMIT_FSIZE, &roomy);
        EXPECT_EQ(store.getInt("coins"), 100);
        const std::vector<Store::Notice> told = store.takeNotices();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_THAT(told[0].done, testing::HasSubstr("could not be saved"));
    }
    expectError("cannot save progress");
    // Both commits failed and nothing calls save after the limit is lifted, so finding 100 means
    // the pending value was written by the time the store was destroyed.
    EXPECT_EQ(Store(folder.path).getInt("coins"), 100);
}

TEST_F(StoreTest, TheDamagedAndTheRestoredAreToldToThePlayer) {
    using testing::HasSubstr;
    saveSomething();
    damage(file);
    {
        Store store(folder.path);
        EXPECT_EQ(store.getString("hero"), "Private Pickle");
        const std::string told = allText(store.takeNotices());
        EXPECT_THAT(told, HasSubstr(file.string()));
        EXPECT_THAT(told, HasSubstr("set aside as progress.db.damaged-1"));
        EXPECT_THAT(told, HasSubstr("restored from the copy made at 2"));
        EXPECT_TRUE(store.takeNotices().empty()) << "each is told once";
    }
    // The store above put a good file back, so both are damaged now to reach the case with nothing
    // left to restore.
    for (const fs::path& damaged : {file, backup}) damage(damaged);
    {
        Store store(folder.path);
        EXPECT_TRUE(store.values().empty());
        EXPECT_FALSE(store.readOnly());
        EXPECT_THAT(allText(store.takeNotices()), HasSubstr("so was its copy, so a new game was begun"));
    }
    expectError("is damaged");
}

TEST_F(StoreTest, AFailedBackupLeavesNoPartOfItAndTheSavesStillFit) {
    withOwnMounts([this] {
        mountSmallDisk(256 * 1024);
        {
            Store store(folder.path);
            for (int index = 0; index < 300; ++index) store.setString(fmt::format("hero{}", index), std::string(150, 'h'));
            store.save();
            store.commit();
        }
        // Leave less room than a second copy would take.
        struct statvfs disk {};
        statvfs(folder.path.c_str(), &disk);
        const std::uintmax_t free = disk.f_bavail * disk.f_frsize;
        ASSERT_GT(free, fs::file_size(file) + 16 * 1024);
        ASSERT_GT(fs::file_size(file), 16 * 1024) << "a new copy must not fit";
        // Leaves 16 KiB free. The file is larger than that, so a small save still fits but a
        // second copy does not.
        std::ofstream(folder.path / "filler", std::ios::binary) << std::string(free - 16 * 1024, 'f');
        // Repeated because a partial copy left by one session would take the room the next one
        // needs for its save.
        for (int session = 0; session < 3; ++session) {
            Store store(folder.path);
            store.setInt("wins", session + 1);
            store.save();
            store.commit();
            EXPECT_TRUE(store.takeNotices().empty()) << session << ": " << allText(store.takeNotices());
        }
        EXPECT_FALSE(fs::exists(fs::path(backup) += ".new"));
        EXPECT_EQ(Store(folder.path).getInt("wins"), 3);
    });
}

TEST_F(StoreTest, AReadOnlyFolderGivesTheReadableProgressAndASessionThatWritesNothing) {
    withOwnMounts([this] {
        mountSmallDisk(1024 * 1024);
        saveSomething();
        const auto readOnlyFolder = [this] {
            // The kernel refuses this remount while a file there is open for writing, so the
            // previous round's store and the stream in damage have to be closed by now.
            ASSERT_EQ(mount(nullptr, folder.path.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
        };
        const auto writableFolder = [this] {
            ASSERT_EQ(mount(nullptr, folder.path.c_str(), nullptr, MS_REMOUNT, nullptr), 0);
        };
        for (const bool damaged : {false, true}) {
            writableFolder();
            if (damaged) damage(file);
            readOnlyFolder();
            Store store(folder.path);
            EXPECT_EQ(store.getString("hero"), "Private Pickle");
            EXPECT_TRUE(store.readOnly());
            const std::string told = allText(store.takeNotices());
            EXPECT_EQ(engine::contains(told, "loaded from the copy made at"), damaged) << told;
            EXPECT_THAT(told, testing::HasSubstr("Read-only file system"));
            EXPECT_THAT(told, testing::HasSubstr("nothing you do in this session will be saved"));
            store.setInt("coins", 5);
            store.save();
            store.commit();
            EXPECT_TRUE(store.takeNotices().empty());
        }
        EXPECT_FALSE(logged("being set aside"));
        EXPECT_FALSE(logged("saving will be tried again"));
        writableFolder();
        EXPECT_FALSE(fs::exists(fs::path(file) += ".damaged-1"));
    });
}

TEST_F(StoreTest, ALockHeldByAnotherProgramIsWaitedForAndThenLeftAlone) {
    saveSomething();
    // The limit lies between the two, with 5000 ms as the dividing line below. After 800 ms the
    // store gets the file, is writable and tells nothing; at 6000 ms it has given up, is read-only
    // and reports the lock, yet still knows the hero.
    for (const auto holding : {std::chrono::milliseconds(800), std::chrono::milliseconds(6000)}) {
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        // The constructor below blocks this thread while it waits, so the lock has to be released
        // from another. From here to the join the checks are EXPECTs, as an early return would
        // destroy a joinable thread and terminate the program.
        std::thread release([&] {
            std::this_thread::sleep_for(holding);
            sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        });
        Store store(folder.path);
        const bool waited = holding.count() < 5000;
        EXPECT_EQ(store.getString("hero"), "Private Pickle");
        EXPECT_EQ(store.readOnly(), !waited);
        const std::string told = allText(store.takeNotices());
        EXPECT_EQ(told.empty(), waited) << told;
        if (!waited) {
            EXPECT_THAT(told, testing::HasSubstr("database is locked"));
        }
        release.join();
        sqlite3_close(other);
    }
    expectError("database is locked");
}

TEST_F(StoreTest, AFolderOrAPipeInPlaceOfTheFileIsLeftAloneAndTheCopyRead) {
    saveSomething();
    for (const auto& [kind, make] : {std::pair<std::string, std::function<void()>>{"a folder", [this] { fs::create_directory(file); }},
                                     {"not an ordinary file", [this] { mkfifo(file.c_str(), 0600); }}}) {
        fs::remove_all(file);
        // Opening a pipe for reading blocks until a writer comes, so the store has to look at what
        // kind of file this is before opening it, or the test would hang.
        make();
        Store store(folder.path);
        EXPECT_EQ(store.getString("hero"), "Private Pickle") << kind;
        EXPECT_TRUE(store.readOnly());
        EXPECT_THAT(allText(store.takeNotices()), testing::HasSubstr(kind));
        store.setInt("coins", 1);
        store.save();
        store.commit();
        EXPECT_FALSE(fs::is_regular_file(file));
    }
    expectError("cannot save progress");
}

TEST(SaveFolder, NeverTheWorkingFolder) {
    // The environment and the user are changed in a child so that other tests keep theirs. It
    // exits with 1 for a relative folder, 2 for one that differs from the account's home, 3 for
    // one given to a user without a home, and 77 for a skip.
    const pid_t child = fork();
    if (child == 0) {
        unsetenv("XDG_DATA_HOME");
        for (const char* home : {"", ".", "relative/home"}) {
            setenv("HOME", home, 1);
            const auto folder = application::userDataFolder("braxo");
            if (folder && !folder->is_absolute()) _exit(1);
        }
        unsetenv("HOME");
        const passwd* account = getpwuid(getuid());
        if (account && application::userDataFolder("braxo") != fs::path(account->pw_dir) / ".local/share/braxo") _exit(2);
        // A user whom the password database does not know has no home folder at all.
        if (getuid() != 0) _exit(77);
        // Root cannot be regained after this, so it comes last. Should the user id happen to have
        // an account, the case cannot be shown and is skipped.
        if (setuid(54321) != 0 || getpwuid(54321)) _exit(77);
        _exit(application::userDataFolder("braxo") ? 3 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "only root can become a user without a home folder";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
