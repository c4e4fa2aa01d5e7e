#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// The player's saved values. A read of an absent key, or of another type, gives the fallback.
/// What one frame changed reaches the disk whole or not at all, and without holding up the frame.
class Store {
public:
    /// Something the player must be told about the saved progress, in words written for the player.
    struct Notice {
        /// The file or folder concerned.
        std::string file;
        /// What happened, and what was done about it.
        std::string done;
        /// What it means for the player's progress.
        std::string meaning;
        bool operator==(const Notice&) const = default;
    };

    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    /// None stands for a removal.
    using Changes = std::map<std::string, std::optional<Value>, std::less<>>;

    /// Keeps nothing beyond its own life.
    Store();
    /// Throws `StartupError` when another running copy of the game holds the folder.
    explicit Store(const std::filesystem::path& folder);
    ~Store();

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0.f) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    void set(std::string_view key, Value value);
    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }
    void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

    bool has(std::string_view key) const { return _values.contains(key); }
    void remove(std::string_view key);
    void clear();
    const Values& values() const { return _values; }

    /// Asks that this frame's changes be on disk before the next frame begins.
    void save() { _saveRequested = true; }
    /// Hands the frame's changes to the writer; a stage of the frame.
    void commit();

    /// Nothing that is changed reaches the disk, because the saved progress could be read but not written.
    bool readOnly() const;
    /// What the player has not been told yet, oldest first; each is given once.
    std::vector<Notice> takeNotices();
    /// For trouble found outside the store, such as no folder to save in.
    void tell(Notice notice) { _notices.push_back(std::move(notice)); }

private:
    class Writer;

    Values _values;
    Changes _changes;
    bool _saveRequested = false;
    std::vector<Notice> _notices;
    std::unique_ptr<Writer> _writer;
};

Store& store();

}  // namespace engine
