#include "engine/store/store.hpp"

#include <sys/resource.h>

#include <csignal>
#include <fstream>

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
        store.remove("gone");
    }

    TemporaryFolder folder;
    fs::path file = folder.path / "progress.db";
};

TEST_F(StoreTest, TypedValuesSurviveARestart) {
    saveSomething();
    const Store store(folder.path);
    EXPECT_EQ(store.values(), (Store::Values{{"coins", -7}, {"volume", 0.1f}, {"hero", "Private Pickle"}}));
    EXPECT_EQ(store.getInt("volume", 5), 5);
}

TEST_F(StoreTest, ASecondCopyOfTheGameIsRefused) {
    const Store first(folder.path);
    EXPECT_THROW(Store{folder.path}, StartupError);
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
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
        const rlimit full{0, roomy.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        store.setInt("coins", 100);
        store.save();
        store.commit();
        setrlimit(RLIMIT_FSIZE, &roomy);
        EXPECT_EQ(store.getInt("coins"), 100);
    }
    expectError("cannot save progress");
    EXPECT_EQ(Store(folder.path).getInt("coins"), 100);
}

}  // namespace
