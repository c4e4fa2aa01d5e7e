/*
 * Holds the player's values in memory and passes what changed to a background thread that saves
 * it. `set` and `remove` alter `_values` at once and note the difference in `_changes`; `commit`
 * hands that to `Writer`, whose thread writes all that is pending through `SaveFile` in one
 * transaction. Failures travel back as text, which a later `submit` turns into a notice. `Store`
 * itself has no lock and expects its calls from one thread; the mutex guards only what `Writer`
 * shares with its own thread.
 */
#include "engine/store/store.hpp"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/store/save_file.hpp"

namespace engine {
namespace {

constexpr std::chrono::seconds retryInterval{2};
constexpr std::chrono::seconds backupInterval{60};

// Gives null both for an absent key and for a value of another type, which is how the getters
// reach their fallback.
template <class T>
const T* findValue(const Store::Values& values, std::string_view key) {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

}  // namespace

/// Writes on a thread of its own. Frames that pile up behind a slow or failing disk merge into one transaction.
class Store::Writer {
public:
    Writer(const std::filesystem::path& folder, Values& loaded, std::vector<Notice>& notices)
        : _folder(folder), _file(folder) {
        // Loading ends before the thread starts, so `_file` needs no lock here.
        loaded = _file.load();
        notices = _file.takeNotices();
        // Nothing would ever succeed, and the player has been told so.
        if (!_file.readOnly()) _thread = std::thread([this] { run(); });
    }

    ~Writer() {
        if (readOnly()) return;
        // Even without changes, this waits until everything pending has been tried once. A failure
        // at this point is not retried.
        submit({}, true);
        {
            // Set under the lock, or the thread could miss the signal between testing the flag and
            // falling asleep.
            const std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        _thread.join();
        // After the join no other thread uses `_file`.
        _file.refreshBackup();
    }

    // Can be asked without the lock, since the flag changes only during `load`, before the thread
    // exists.
    bool readOnly() const { return _file.readOnly(); }

    /// Gives a failure that has not been reported before.
    std::optional<Notice> submit(Changes changes, bool wait) {
        if (readOnly()) return std::nullopt;
        std::unique_lock lock(_mutex);
        if (!changes.empty() || wait) {
            // `merge` adds only keys that are not there yet, so newer values win: {a: 2} merged
            // with a pending {a: 1, b: 3} gives {a: 2, b: 3}.
            changes.merge(_pending);
            _pending = std::move(changes);
            const std::uint64_t ticket = ++_submitted;
            _wake.notify_all();
            // Waits for an attempt, not for success, so a failing disk cannot hold the frame for
            // ever.
            if (wait) _wake.wait(lock, [&] { return _attempted >= ticket; });
        }
        // The same message is reported once. A success in between empties `_failure` and, once a
        // `submit` has seen that, the same trouble counts as new.
        if (_failure == _reportedFailure) return std::nullopt;
        _reportedFailure = _failure;
        if (_failure.empty()) return std::nullopt;
        log::error("cannot save progress in {}: {}. Play goes on, and saving will be tried again.", _folder.string(),
                   _failure);
        return Notice{.file = _file.file().string(),
                      .done = "Your progress could not be saved: " + _failure + ".",
                      .meaning =
                          "Play goes on, and saving is tried again every few seconds. Until it succeeds, "
                          "what you do is lost when the game ends. A full disk is the usual cause."};
    }

private:
    void run() {
        std::unique_lock lock(_mutex);
        while (!_stopping) {
            // The timeout is what retries a failed batch when nothing new is submitted.
            _wake.wait_for(lock, retryInterval, [this] { return _stopping || _attempted < _submitted; });
            // Ticket and batch are taken under one lock, so the ticket covers exactly the
            // submissions in the batch or before it.
            const std::uint64_t ticket = _submitted;
            Changes batch = std::exchange(_pending, {});
            lock.unlock();
            // An empty batch counts as success, because failed changes go back to `_pending` and
            // would have made it non-empty.
            std::string failure = batch.empty() ? "" : write(batch);
            lock.lock();
            // Changes that arrived during the write are newer, and `merge` leaves them in place.
            if (!failure.empty()) _pending.merge(batch);
            _failure = std::move(failure);
            _attempted = ticket;
            _wake.notify_all();
        }
    }

    /// Gives the reason when it fails.
    std::string write(const Changes& batch) {
        try {
            _file.write(batch);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        if (const auto now = std::chrono::steady_clock::now(); now >= _nextBackup) {
            _file.refreshBackup();
            _nextBackup = now + backupInterval;
        }
        return {};
    }

    std::filesystem::path _folder;
    SaveFile _file;
    // Starts at the clock's epoch, so the first successful write already refreshes the copy.
    std::chrono::steady_clock::time_point _nextBackup;
    std::string _reportedFailure;

    std::mutex _mutex;
    std::condition_variable _wake;
    Changes _pending;
    std::uint64_t _submitted = 0, _attempted = 0;
    std::string _failure;
    bool _stopping = false;
    std::thread _thread;
};

Store::Store() = default;
// `_values` and `_notices` are declared before `_writer`, so they exist when the `Writer` fills
// them.
Store::Store(const std::filesystem::path& folder) : _writer(std::make_unique<Writer>(folder, _values, _notices)) {}
Store::~Store() {
    commit();
}

int Store::getInt(std::string_view key, int fallback) const {
    const int* value = findValue<int>(_values, key);
    return value ? *value : fallback;
}

float Store::getFloat(std::string_view key, float fallback) const {
    const float* value = findValue<float>(_values, key);
    return value ? *value : fallback;
}

std::string Store::getString(std::string_view key, std::string_view fallback) const {
    const std::string* value = findValue<std::string>(_values, key);
    return value ? *value : std::string(fallback);
}

void Store::set(std::string_view key, Value value) {
    const auto [entry, isNew] = _values.try_emplace(std::string(key));
    // A new key starts as int 0, so without `isNew` a first `set` to 0 would go unrecorded.
    if (!isNew && entry->second == value) return;
    _changes[entry->first] = entry->second = std::move(value);
}

void Store::remove(std::string_view key) {
    const auto entry = _values.find(key);
    if (entry == _values.end()) return;
    // Noted before the erase, which destroys the key that `entry` refers to.
    _changes[entry->first].reset();
    _values.erase(entry);
}

void Store::clear() {
    while (!_values.empty()) remove(_values.begin()->first);
}

void Store::commit() {
    const bool wait = std::exchange(_saveRequested, false);
    Changes changes = std::exchange(_changes, {});
    // Without a writer the changes are dropped here, so they do not pile up.
    if (!_writer) return;
    if (std::optional<Notice> failure = _writer->submit(std::move(changes), wait)) tell(std::move(*failure));
}

bool Store::readOnly() const {
    return _writer && _writer->readOnly();
}

std::vector<Store::Notice> Store::takeNotices() {
    return std::exchange(_notices, {});
}

}  // namespace engine
