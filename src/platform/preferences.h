#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <variant>

namespace platform {

/// The device's small store of numbers and texts: one file that only its owner can read, replaced in one step
/// at each change. A key that is missing, or holds the other type, reads as the fallback.
class Preferences {
public:
    /// Starts empty when the file is missing or damaged. A damaged one is kept as "<file>.damaged-N", since
    /// it may hold the only key to an account.
    explicit Preferences(std::filesystem::path file);

    int get_int(const std::string& key, int fallback = 0) const;
    std::string get_text(const std::string& key, const std::string& fallback = "") const;
    bool has(const std::string& key) const { return values_.contains(key); }

    // When the disk refuses a change, that is logged; the value holds and is saved with the next change.
    void set_int(const std::string& key, int value) { set(key, value); }
    void set_text(const std::string& key, std::string value) { set(key, std::move(value)); }
    /// Sets several numbers with one save.
    void set_ints(std::initializer_list<std::pair<std::string, int>> values);
    void remove(const std::string& key);
    /// Whether the disk has refused the last change; the file then still holds what was saved before.
    bool unsaved() const { return unsaved_; }

private:
    using Value = std::variant<int, std::string>;

    bool load();
    void set_file_aside() const;
    void set(const std::string& key, Value value);
    /// Whether that changed the value.
    bool put(const std::string& key, Value value);
    void save();

    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    bool unsaved_ = false;
};

} // namespace platform
