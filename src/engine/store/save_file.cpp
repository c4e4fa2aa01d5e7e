#include "engine/store/save_file.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <bit>

#include "engine/core/log.hpp"
#include "engine/platform/application.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

struct DatabaseError : std::runtime_error {
    DatabaseError(int code, const char* message) : std::runtime_error(message), code(code & 0xFF) {}
    /// As opposed to a disk that merely cannot be used just now.
    bool meansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }
    int code;
};

int check(int code) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw DatabaseError(code, sqlite3_errstr(code));
    return code;
}

Database open(const fs::path& file, int flags) {
    sqlite3* handle = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | flags, nullptr);
    Database database(handle, sqlite3_close_v2);
    check(code);
    return database;
}

void execute(sqlite3* database, const char* sql) {
    check(sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) { check(sqlite3_prepare_v2(database, sql, -1, &_handle, nullptr)); }
    ~Statement() { sqlite3_finalize(_handle); }
    Statement(const Statement&) = delete;

    bool nextRow() { return check(sqlite3_step(_handle)) == SQLITE_ROW; }

    void run(const auto&... parameters) {
        int place = 0;
        (bind(++place, parameters), ...);
        nextRow();
        sqlite3_reset(_handle);
    }

    std::int64_t integer(int column) const { return sqlite3_column_int64(_handle, column); }

    std::string text(int column) const {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(_handle, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(_handle, column)) : std::string();
    }

private:
    void bind(int place, std::int64_t number) { check(sqlite3_bind_int64(_handle, place, number)); }
    void bind(int place, const std::string& text) {
        check(sqlite3_bind_text(_handle, place, text.data(), static_cast<int>(text.size()), SQLITE_STATIC));
    }

    sqlite3_stmt* _handle = nullptr;
};

/// A value as it is stored. Numbers are kept as their bits, so that every float comes back as it went in.
struct Row {
    std::int64_t type;
    std::int64_t bits;
    std::string text;

    static Row of(const Store::Value& value) {
        Row row{static_cast<std::int64_t>(value.index()), 0, ""};
        if (const auto* number = std::get_if<int>(&value)) row.bits = *number;
        if (const auto* number = std::get_if<float>(&value)) row.bits = std::bit_cast<int>(*number);
        if (const auto* text = std::get_if<std::string>(&value)) row.text = *text;
        return row;
    }

    Store::Value value() const {
        if (type == 0) return static_cast<int>(bits);
        if (type == 1) return std::bit_cast<float>(static_cast<int>(bits));
        return text;
    }

    /// SQLite notices a broken structure, but not a changed byte inside a row.
    std::int64_t checksum(const std::string& key) const {
        std::uint32_t hash = 2166136261u;
        for (const char c : fmt::format("{}\n{}\n{}\n{}", key, type, bits, text))
            hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        return hash;
    }
};

Store::Values readAll(const fs::path& file) {
    const Database database = open(file, 0);
    Statement integrity(database.get(), "PRAGMA integrity_check");
    if (!integrity.nextRow() || integrity.text(0) != "ok") check(SQLITE_CORRUPT);

    Store::Values values;
    for (Statement rows(database.get(), "SELECT key, type, bits, text, checksum FROM entries"); rows.nextRow();) {
        const Row row{rows.integer(1), rows.integer(2), rows.text(3)};
        if (row.checksum(rows.text(0)) != rows.integer(4)) check(SQLITE_CORRUPT);
        values.emplace(rows.text(0), row.value());
    }
    return values;
}

/// The file appears whole or not at all.
void replaceFile(const fs::path& file, const std::function<void(const fs::path&)>& fill) {
    const fs::path draft = fs::path(file) += ".new";
    fs::remove(draft);
    fs::remove(fs::path(draft) += "-journal");
    fill(draft);
    if (const int descriptor = ::open(draft.c_str(), O_RDONLY | O_CLOEXEC); descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
    fs::rename(draft, file);
}

void copyFile(const fs::path& from, const fs::path& to) {
    replaceFile(to, [&](const fs::path& draft) { fs::copy_file(from, draft); });
}

void createEmpty(const fs::path& file) {
    execute(open(file, SQLITE_OPEN_CREATE).get(),
            "CREATE TABLE entries (key TEXT PRIMARY KEY, type INTEGER, bits INTEGER, text TEXT, checksum INTEGER) "
            "WITHOUT ROWID");
}

}  // namespace

SaveFile::SaveFile(fs::path folder)
    : _folder(std::move(folder)),
      _file(_folder / "progress.db"),
      _backup(_folder / "progress.backup.db"),
      _database(nullptr, sqlite3_close_v2) {
    std::error_code reportedOnWrite;
    fs::create_directories(_folder, reportedOnWrite);
    _lock = ::open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_lock >= 0 && flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_lock);
        throw StartupError("The game is already running. Two copies would overwrite each other's progress.");
    }
}

SaveFile::~SaveFile() {
    _database.reset();
    if (_lock >= 0) close(_lock);
}

void SaveFile::setAside(const fs::path& file) const {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = fs::path(file) += fmt::format(".damaged-{}", number);
    log::error("{} is damaged; it is being set aside as {}", file.string(), aside.filename().string());
    fs::rename(file, aside);
    std::error_code noJournal;
    fs::rename(fs::path(file) += "-journal", aside += "-journal", noJournal);
}

std::optional<Store::Values> SaveFile::readOrSetAside(const fs::path& file) {
    try {
        if (fs::exists(file)) return readAll(file);
    } catch (const DatabaseError& error) {
        if (!error.meansDamage()) throw;
        setAside(file);
    }
    return std::nullopt;
}

Store::Values SaveFile::load() {
    std::optional<Store::Values> values;
    try {
        if ((values = readOrSetAside(_file)))
            refreshBackup();
        else if ((values = readOrSetAside(_backup)))
            copyFile(_backup, _file);
    } catch (const std::runtime_error& error) {
        log::error("cannot use the saved progress in {}: {}", _folder.string(), error.what());
        _unreadable = true;
    }
    return values.value_or(Store::Values());
}

void SaveFile::write(const Store::Changes& changes) {
    if (_unreadable) throw std::runtime_error("the progress already there could not be read");
    try {
        if (!_database) {
            fs::create_directories(_folder);
            if (!fs::exists(_file)) replaceFile(_file, createEmpty);
            _database = open(_file, 0);
        }
        execute(_database.get(), "BEGIN IMMEDIATE");
        Statement put(_database.get(), "REPLACE INTO entries VALUES (?, ?, ?, ?, ?)");
        Statement erase(_database.get(), "DELETE FROM entries WHERE key = ?");
        for (const auto& [key, value] : changes) {
            if (const std::optional<Row> row = value ? std::optional(Row::of(*value)) : std::nullopt)
                put.run(key, row->type, row->bits, row->text, row->checksum(key));
            else
                erase.run(key);
        }
        execute(_database.get(), "COMMIT");
    } catch (const std::runtime_error&) {
        // Closing rolls back, and the next try starts afresh.
        _database.reset();
        throw;
    }
}

void SaveFile::refreshBackup() {
    try {
        readAll(_file);
        copyFile(_file, _backup);
    } catch (const std::runtime_error&) {
        // The older copy stays, which is what it is for.
    }
}

}  // namespace engine
