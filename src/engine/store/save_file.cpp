/*
 * Keeps a map of values in an SQLite database and a copy of its last readable state beside it.
 * Loading checks the main file, falls back to the copy, and settles whether the session may write
 * at all; saving applies a set of changes in one transaction. New files are filled under a draft
 * name and renamed into place. Database and filesystem failures travel as `std::runtime_error`,
 * which loading turns into a read-only session and writing passes on after closing the connection.
 * `load` belongs before `write` and `refreshBackup`, because it sets the `_readOnly` flag that
 * holds both back.
 */
#include "engine/store/save_file.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <bit>
#include <cstring>
#include <ctime>

#include "engine/core/log.hpp"
#include "engine/platform/application.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

/// How long a lock held by another program is waited for before the file is taken for unusable.
constexpr int busyTimeoutMilliseconds = 5000;

// The mask reduces an extended SQLite code to its primary one: 779, a corrupt index, becomes 11,
// `SQLITE_CORRUPT`. `SQLITE_ERROR` counts as damage because a file that opens well but has no
// `entries` table fails that way when the SELECT is prepared.
struct DatabaseError : std::runtime_error {
    DatabaseError(int code, const char* message) : std::runtime_error(message), code(code & 0xFF) {}
    /// As opposed to a disk that merely cannot be used just now.
    bool meansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }
    int code;
};

// Row and done are the two good answers of a step, so they pass through for `nextRow` to tell
// apart. `readAll` also calls this with a fixed code, to raise damage that it found itself.
int check(int code) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw DatabaseError(code, sqlite3_errstr(code));
    return code;
}

Database open(const fs::path& file, int flags) {
    sqlite3* handle = nullptr;
    // Without `SQLITE_OPEN_CREATE` in `flags`, a missing file is an error and not a new, empty
    // database.
    const int code = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | flags, nullptr);
    // SQLite usually gives a handle even when opening fails, so it gets its owner before the code
    // is checked.
    Database database(handle, sqlite3_close_v2);
    check(code);
    sqlite3_busy_timeout(handle, busyTimeoutMilliseconds);
    return database;
}

void execute(sqlite3* database, const char* sql) {
    check(sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

// Owns one prepared statement. It must be destroyed before its connection, which callers get by
// declaring it after the `Database`.
class Statement {
public:
    // The destructor does not run if this throws, but SQLite leaves the handle null on failure, so
    // nothing is left to finalize.
    Statement(sqlite3* database, const char* sql) { check(sqlite3_prepare_v2(database, sql, -1, &_handle, nullptr)); }
    ~Statement() { sqlite3_finalize(_handle); }
    Statement(const Statement&) = delete;

    bool nextRow() { return check(sqlite3_step(_handle)) == SQLITE_ROW; }

    // Binds the parameters from left to right to places 1, 2, 3 and so on. The reset at the end
    // lets the same statement run again with other values.
    void run(const auto&... parameters) {
        int place = 0;
        (bind(++place, parameters), ...);
        // One step completes a statement that returns no rows, which is the kind this is used for.
        nextRow();
        sqlite3_reset(_handle);
    }

    std::int64_t integer(int column) const { return sqlite3_column_int64(_handle, column); }

    std::string text(int column) const {
        // The text is asked for before its length, so that the length is that of the UTF-8 form. A
        // NULL column gives a null pointer, read here as an empty string.
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(_handle, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(_handle, column)) : std::string();
    }

private:
    void bind(int place, std::int64_t number) { check(sqlite3_bind_int64(_handle, place, number)); }
    void bind(int place, const std::string& text) {
        // `SQLITE_STATIC` makes SQLite keep the pointer without copying. The text therefore has to
        // live through the step in `run`, which holds as the caller's arguments outlast that call.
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
        // The variant's index becomes the stored type: 0 for int, 1 for float, 2 for string. The
        // order of alternatives in `Store::Value` is thus part of the file format.
        Row row{static_cast<std::int64_t>(value.index()), 0, ""};
        if (const auto* number = std::get_if<int>(&value)) row.bits = *number;
        // 1.0f is stored as the integer 1065353216, and `value` turns the same bits back into
        // 1.0f.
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
        // This is 32-bit FNV-1a; the unsigned multiplication is meant to wrap.
        std::uint32_t hash = 2166136261u;
        // The line breaks keep neighbouring fields apart: type 1 with bits 12 and type 11 with
        // bits 2 would otherwise both read "112". With the key included, a row that ends up under
        // another key fails as well.
        for (const char c : fmt::format("{}\n{}\n{}\n{}", key, type, bits, text))
            hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        return hash;
    }
};

// Gives the whole content or throws. A single bad row condemns the file, so callers never work
// with a partial map.
Store::Values readAll(const fs::path& file) {
    const Database database = open(file, 0);
    Statement integrity(database.get(), "PRAGMA integrity_check");
    // A sound database answers with the single row "ok"; anything else is raised as corruption.
    if (!integrity.nextRow() || integrity.text(0) != "ok") check(SQLITE_CORRUPT);

    Store::Values values;
    for (Statement rows(database.get(), "SELECT key, type, bits, text, checksum FROM entries"); rows.nextRow();) {
        const Row row{rows.integer(1), rows.integer(2), rows.text(3)};
        if (row.checksum(rows.text(0)) != rows.integer(4)) check(SQLITE_CORRUPT);
        values.emplace(rows.text(0), row.value());
    }
    return values;
}

void removeDraft(const fs::path& draft) {
    std::error_code gone;
    fs::remove(draft, gone);
    // SQLite finds a journal by the name of its database. One left by an interrupted draft could
    // otherwise be applied to the next draft of that name.
    fs::remove(fs::path(draft) += "-journal", gone);
}

/// The file appears whole or not at all, and a failure leaves no part of it to fill the disk.
void replaceFile(const fs::path& file, const std::function<void(const fs::path&)>& fill) {
    const fs::path draft = fs::path(file) += ".new";
    // A leftover draft would make either filler fail: `fs::copy_file` refuses an existing target,
    // and the table would already exist.
    removeDraft(draft);
    try {
        fill(draft);
        // The flush comes before the rename. In the other order, a power cut could leave the final
        // name on contents that had not reached the disk.
        if (const int descriptor = ::open(draft.c_str(), O_RDONLY | O_CLOEXEC); descriptor >= 0) {
            fsync(descriptor);
            close(descriptor);
        }
        fs::rename(draft, file);
    } catch (...) {
        removeDraft(draft);
        throw;
    }
}

// Copies plain bytes, so no transaction may be open on the source. Callers copy either before the
// database is opened or after a write has ended.
void copyFile(const fs::path& from, const fs::path& to) {
    replaceFile(to, [&](const fs::path& draft) { fs::copy_file(from, draft); });
}

void createEmpty(const fs::path& file) {
    // The temporary connection closes at the end of this statement, so the database is closed
    // before `replaceFile` flushes and renames it.
    execute(open(file, SQLITE_OPEN_CREATE).get(),
            "CREATE TABLE entries (key TEXT PRIMARY KEY, type INTEGER, bits INTEGER, text TEXT, checksum INTEGER) "
            "WITHOUT ROWID");
}

/// What came of reading one of the two files.
struct Reading {
    // An empty map is a sound file without entries; no map at all means that the file is absent or
    // in trouble.
    std::optional<Store::Values> values;
    /// Why a file that is there could not be read.
    std::string trouble;
    bool damaged = false;

    bool absent() const { return !values && trouble.empty(); }
};

Reading read(const fs::path& file) {
    std::error_code unknown;
    // Links are followed, so a link to an ordinary file is accepted.
    const fs::file_status status = fs::status(file, unknown);
    if (!fs::exists(status)) return {};
    // Opening a FIFO would wait for a writer for ever.
    if (fs::is_directory(status)) return {.trouble = "it is a folder"};
    if (!fs::is_regular_file(status)) return {.trouble = "it is not an ordinary file"};
    try {
        return {.values = readAll(file)};
    } catch (const DatabaseError& error) {
        // This handler must stand before the general one, or `damaged` would be lost. A lock that
        // outlasts the timeout gives trouble without damage, so the file is not set aside.
        return {.trouble = error.what(), .damaged = error.meansDamage()};
    } catch (const std::runtime_error& error) {
        return {.trouble = error.what()};
    }
}

/// Empty when the folder can be written. Root may write where the permissions say no, but not on a read-only disk.
std::string whyUnwritable(const fs::path& folder) {
    // The folder is asked and not the file, because journals, drafts and files set aside all need
    // new names in it.
    if (access(folder.c_str(), W_OK) == 0) return {};
    return fmt::format("its folder cannot be written ({})", std::strerror(errno));
}

}  // namespace

SaveFile::SaveFile(fs::path folder)
    : _folder(std::move(folder)),
      _file(_folder / "progress.db"),
      _backup(_folder / "progress.backup.db"),
      _database(nullptr, sqlite3_close_v2) {
    // A failure is passed over here; if the folder is still missing, `load` finds it unwritable
    // and makes the session read-only.
    std::error_code reportedOnWrite;
    fs::create_directories(_folder, reportedOnWrite);
    // The lock is on the folder itself and needs no lock file. `O_CLOEXEC` keeps programs started
    // by the game from inheriting it.
    _lock = ::open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_lock >= 0 && flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run for a constructor that throws, so the descriptor is closed
        // by hand.
        close(_lock);
        throw StartupError("The game is already running. Two copies would overwrite each other's progress.");
    }
}

SaveFile::~SaveFile() {
    // The database closes while the folder is still locked, so another copy of the game cannot
    // start in between.
    _database.reset();
    if (_lock >= 0) close(_lock);
}

std::string SaveFile::setAside(const fs::path& file) const {
    fs::path aside;
    // Takes the first free number: if ".damaged-1" exists, the file becomes ".damaged-2" and
    // earlier ones are kept.
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = fs::path(file) += fmt::format(".damaged-{}", number);
    log::error("{} is damaged; it is being set aside as {}", file.string(), aside.filename().string());
    fs::rename(file, aside);
    std::error_code noJournal;
    // The journal moves along with its database, so it cannot be applied to the new file that
    // takes the old name. Usually there is none, and that error is ignored.
    fs::rename(fs::path(file) += "-journal", fs::path(aside) += "-journal", noJournal);
    return aside.filename().string();
}

void SaveFile::tell(std::string done, std::string meaning) {
    _notices.push_back({.file = _file.string(), .done = std::move(done), .meaning = std::move(meaning)});
}

void SaveFile::beReadOnly(std::string_view why, std::string_view loaded) {
    log::error("cannot save progress in {}: {}. Nothing will be saved in this session.", _file.string(), why);
    // Nothing sets this back, so it holds for the life of the object.
    _readOnly = true;
    tell(fmt::format("It cannot be used for saving: {}. {}", why, loaded),
         "You can play, but nothing you do in this session will be saved. Close the game, put this right, and start "
         "it again to go on saving.");
}

std::string SaveFile::backupTime() const {
    std::error_code unknown;
    const auto written = fs::last_write_time(_backup, unknown);
    const std::time_t moment = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(written));
    std::tm local{};
    localtime_r(&moment, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

Store::Values SaveFile::load() {
    try {
        // Whatever this throws, such as a failed rename in `setAside`, ends in an empty read-only
        // session, so nothing is written over files in an unknown state.
        return readBoth();
    } catch (const std::runtime_error& error) {
        beReadOnly(error.what(), "No saved progress could be read, so this is a new game.");
        return {};
    }
}

// A readable main file wins, and the copy is then refreshed from it. Otherwise the copy is read
// and, where possible, put in the main file's place. If neither can be read, the game starts
// empty, and may save only if what stood in the way was absent or has been set aside.
Store::Values SaveFile::readBoth() {
    const std::string unwritable = whyUnwritable(_folder);
    const Reading main = read(_file);
    if (main.values) {
        if (unwritable.empty())
            refreshBackup();
        else
            beReadOnly(unwritable, "The progress in it was loaded.");
        return *main.values;
    }

    // Damage is set aside only where that can be done; any other trouble leaves the file alone for the player.
    const bool replaceMain = main.absent() || (main.damaged && unwritable.empty());
    const std::string mainAside = main.damaged && replaceMain ? setAside(_file) : "";
    // Holds what forbids writing. For an absent or damaged file that is just the state of the
    // folder, and empty if it is writable; for any other trouble it is that trouble.
    const std::string mainTrouble = main.trouble.empty() || main.damaged ? unwritable : main.trouble;
    const Reading backup = read(_backup);

    if (backup.values) {
        const std::string restored = "Your progress was restored from the copy made at " + backupTime() + ".";
        const std::string loaded = "Your progress was loaded from the copy made at " + backupTime() + ".";
        if (!replaceMain || !mainTrouble.empty()) {
            beReadOnly(main.damaged ? "it is damaged, and " + unwritable : mainTrouble, loaded);
            return *backup.values;
        }
        try {
            copyFile(_backup, _file);
        } catch (const std::runtime_error& error) {
            // If saving went on, `write` would create an empty file with the new changes alone,
            // and the next start would accept it and copy it over the good backup.
            beReadOnly(error.what(), loaded);
            return *backup.values;
        }
        tell(mainAside.empty() ? "It was missing. " + restored
                               : "It was damaged, and was set aside as " + mainAside + ". " + restored,
             "What you did after that time is lost; everything before it is kept.");
        return *backup.values;
    }

    const std::string backupAside = backup.damaged && unwritable.empty() ? setAside(_backup) : "";
    // A copy that is unreadable but not damaged also forbids saving, because a later refresh would
    // replace it although it may be readable another time.
    if (!mainTrouble.empty() || (!backup.trouble.empty() && backupAside.empty())) {
        beReadOnly(!mainTrouble.empty() ? mainTrouble : "its copy cannot be read: " + backup.trouble,
                   "No saved progress could be read, so this is a new game.");
    } else if (!mainAside.empty() || !backupAside.empty()) {
        const std::string asides =
            fmt::format("{}{}{}", mainAside, mainAside.empty() || backupAside.empty() ? "" : " and ", backupAside);
        tell(fmt::format("{}, so a new game was begun. The damaged files were set aside as {}.",
                         mainAside.empty() ? "It was missing and its copy was damaged"
                         : backup.absent() ? "It was damaged, and there was no copy of it"
                                           : "It was damaged, and so was its copy",
                         asides),
             "Your earlier progress could not be read. The damaged files are kept in " + _folder.string() +
                 ", in case it can be rescued.");
    }
    // With both files absent and the folder writable, no notice is given: this is a first start,
    // and the first `write` creates the file.
    return {};
}

void SaveFile::write(const Store::Changes& changes) {
    if (_readOnly) throw std::runtime_error("the saved progress cannot be written in this session");
    try {
        if (!_database) {
            fs::create_directories(_folder);
            // Created through a draft, so an interruption cannot leave a database without its
            // table.
            if (!fs::exists(_file)) replaceFile(_file, createEmpty);
            _database = open(_file, 0);
        }
        // `IMMEDIATE` takes the write lock at once, so a conflict with another program shows here
        // and not halfway through the changes.
        execute(_database.get(), "BEGIN IMMEDIATE");
        // Both statements live inside the try block, so they are finalized before the handler
        // closes the connection. An open statement would keep `sqlite3_close_v2` from really
        // closing it.
        Statement put(_database.get(), "REPLACE INTO entries VALUES (?, ?, ?, ?, ?)");
        Statement erase(_database.get(), "DELETE FROM entries WHERE key = ?");
        for (const auto& [key, value] : changes) {
            // An empty optional is a removal. Erasing a key that was never stored does nothing, as
            // when it was set and removed between two writes.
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
    if (_readOnly) return;
    try {
        // The result is dropped; the point is that a damaged file throws here, before it can
        // replace a good copy.
        readAll(_file);
        // The copy must leave as much room again for the file itself, or the next saves would find the disk full.
        const std::uintmax_t size = fs::file_size(_file);
        // A file of 3 MB needs 6 MB free: 3 for the draft, while the older copy still takes its
        // own space, and 3 to spare.
        if (fs::space(_folder).available < 2 * size) {
            log::warning("too little room on the disk for a new copy of {}; the older one stays", _file.string());
            return;
        }
        copyFile(_file, _backup);
    } catch (const std::runtime_error&) {
        // The older copy stays, which is what it is for.
    }
}

}  // namespace engine
