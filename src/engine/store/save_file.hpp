#pragma once
#include "engine/store/store.hpp"

struct sqlite3;

namespace engine {

/// The SQLite database in a save folder, with a copy of its last good state beside it.
class SaveFile {
public:
    /// Throws `StartupError` when another process holds the folder.
    explicit SaveFile(std::filesystem::path folder);
    ~SaveFile();

    /// All values or none: a damaged file is set aside, with an error, and the copy takes its place.
    Store::Values load();
    /// One transaction. Throws `std::runtime_error`, having changed nothing, when the disk refuses.
    void write(const Store::Changes& changes);
    void refreshBackup();

private:
    void setAside(const std::filesystem::path& file) const;
    std::optional<Store::Values> readOrSetAside(const std::filesystem::path& file);

    std::filesystem::path _folder;
    std::filesystem::path _file;
    std::filesystem::path _backup;
    int _lock = -1;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
    /// The file may hold progress that we could not read, so it must not be written to.
    bool _unreadable = false;
};

}  // namespace engine
