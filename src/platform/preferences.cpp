/*
 * Keeps the preferences in memory as whole numbers and texts, and writes them all to one JSON file
 * whenever something changes. Reading happens only in the constructor; the getters answer from
 * memory. A failed write leaves the new values in memory and sets unsaved_, which makes the next
 * change or removal try again, even if it alters nothing.
 */
#include "platform/preferences.h"

#include <boost/json.hpp>
#include <utility>

#include "support/files.h"
#include "support/log.h"

namespace platform {

namespace fs = std::filesystem;
namespace json = boost::json;

namespace {

// A value stored as the other type counts as missing: asking for a number under a key that holds a
// text gives the fallback.
template <class Type, class Values>
Type value_or(const Values& values, const std::string& key, const Type& fallback) {
    const auto entry = values.find(key);
    const Type* value = entry == values.end() ? nullptr : std::get_if<Type>(&entry->second);
    return value ? *value : fallback;
}

} // namespace

Preferences::Preferences(fs::path file) : file_(std::move(file)) {
    // When the file's existence cannot be determined, the preferences start empty and the file is
    // left alone.
    std::error_code unreachable;
    if (fs::exists(file_, unreachable) && !load()) {
        // Loading may have stored some entries before it met the bad one.
        values_.clear();
        set_file_aside();
    }
}

int Preferences::get_int(const std::string& key, int fallback) const {
    return value_or(values_, key, fallback);
}

std::string Preferences::get_text(const std::string& key, const std::string& fallback) const {
    return value_or(values_, key, fallback);
}

void Preferences::remove(const std::string& key) {
    if (values_.erase(key) > 0 || unsaved_) {
        save();
    }
}

bool Preferences::load() {
    json::parse_options options;
    options.allow_invalid_utf8 = true; // Whatever was stored must come back.
    json::error_code error;
    const json::value stored = json::parse(support::read_file(file_).value_or(""), error, {}, options);
    if (error || !stored.is_object()) {
        return false;
    }
    for (const auto& [key, value] : stored.get_object()) {
        if (value.is_string()) {
            values_[key] = std::string(value.get_string());
        } else if (value.is_int64() && std::in_range<int>(value.get_int64())) {
            values_[key] = static_cast<int>(value.get_int64());
        } else {
            return false;
        }
    }
    return true;
}

void Preferences::set_file_aside() const {
    fs::path aside;
    // The empty path lets the loop run at least once. If the names with 1 and 2 are taken, the
    // file gets 3, so earlier damaged files are not overwritten.
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = file_.string() + ".damaged-" + std::to_string(number);
    }
    fs::rename(file_, aside);
    support::log::warning("The preferences are damaged; they are kept as {}", aside.string());
}

bool Preferences::put(const std::string& key, Value value) {
    // An equal value reports no change, which spares the caller a write to disk.
    if (const auto old = values_.find(key); old != values_.end() && old->second == value) {
        return false;
    }
    values_[key] = std::move(value);
    return true;
}

void Preferences::set(const std::string& key, Value value) {
    // The put stands first, so that the value is stored even when an earlier save is still owed.
    if (put(key, std::move(value)) || unsaved_) {
        save();
    }
}

void Preferences::set_ints(std::initializer_list<std::pair<std::string, int>> values) {
    bool changed = false;
    for (const auto& [key, value] : values) {
        // Unlike ||, this operator evaluates its right side even after a change, so no value is
        // skipped. All of them then share one write.
        changed |= put(key, value);
    }
    if (changed || unsaved_) {
        save();
    }
}

void Preferences::save() {
    json::object stored;
    for (const auto& entry : values_) {
        std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
    }
    try {
        support::write_file(file_, json::serialize(stored) + "\n", {.owner_only = true, .durable = true});
        // Reached only when the write did not throw.
        unsaved_ = false;
    } catch (const std::system_error& error) {
        unsaved_ = true;
        support::log::warning("The preferences were not saved: {}", error.what());
    }
}

} // namespace platform
