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

    /// All values or none: a damaged file is set aside, with an error, and the copy takes its place. A file that
    /// cannot be used for another reason is left as it is, and the session reads what it can and writes nothing.
    Store::Values load();
    /// One transaction. Throws `std::runtime_error`, having changed nothing, when the disk refuses.
    void write(const Store::Changes& changes);
    /// Leaves the older copy when the new one would not fit beside room for the file itself to grow.
    void refreshBackup();

    const std::filesystem::path& file() const { return _file; }
    bool readOnly() const { return _readOnly; }
    /// What `load` found that the player must be told.
    std::vector<Store::Notice> takeNotices() { return std::exchange(_notices, {}); }

private:
    Store::Values readBoth();
    /// Gives the name that the file now has.
    std::string setAside(const std::filesystem::path& file) const;
    void beReadOnly(std::string_view why, std::string_view loaded);
    void tell(std::string done, std::string meaning);
    std::string backupTime() const;

    std::filesystem::path _folder;
    std::filesystem::path _file;
    std::filesystem::path _backup;
    int _lock = -1;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
    /// The file may hold progress that we could not read, or cannot be written, so nothing is written at all.
    bool _readOnly = false;
    std::vector<Store::Notice> _notices;
};

}  // namespace engine
