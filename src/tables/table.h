#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "tables/xml.h"

namespace tables {

/// Records in table order, indexed by a whole-number key.
template <typename Record>
class Table {
public:
    /// Appends the record read from `source`; a repeated key is an error at that element.
    void add(const Element& source, int key, Record record) {
        if (!index_.emplace(key, records_.size()).second) {
            source.fail("<" + std::string(source.name()) + "> " + std::to_string(key) + " occurs twice");
        }
        records_.push_back(std::move(record));
    }

    /// Files the record under `key`; a repeated key takes the later record, in the place of the earlier one.
    void put(int key, Record record) {
        if (const auto [found, added] = index_.emplace(key, records_.size()); !added) {
            records_[found->second] = std::move(record);
            return;
        }
        records_.push_back(std::move(record));
    }

    /// Appends the record, also under a key that it holds already, which then still finds the first record.
    void append(int key, Record record) {
        index_.emplace(key, records_.size());
        records_.push_back(std::move(record));
    }

    /// Null when the table has no such key.
    const Record* find(int key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &records_[found->second];
    }

    /// Throws `std::out_of_range` when the table has no such key.
    const Record& at(int key) const {
        if (const Record* record = find(key)) {
            return *record;
        }
        throw std::out_of_range("no table entry " + std::to_string(key));
    }

    bool contains(int key) const { return index_.contains(key); }
    bool empty() const { return records_.empty(); }
    int size() const { return static_cast<int>(records_.size()); }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }

private:
    std::vector<Record> records_;
    std::map<int, std::size_t> index_;
};

/// Turns each element into a record with `read`, in order.
template <typename Read>
auto read_list(const std::vector<Element>& elements, Read read) {
    std::vector<std::invoke_result_t<Read, const Element&>> records;
    records.reserve(elements.size());
    for (const Element& element : elements) {
        records.push_back(read(element));
    }
    return records;
}

/// Turns each element into a record with `read`, filed under the element's field `key`.
template <typename Read>
auto read_table(const std::vector<Element>& elements, Read read, const char* key = "id") {
    Table<std::invoke_result_t<Read, const Element&>> table;
    for (const Element& element : elements) {
        table.add(element, element.number(key), read(element));
    }
    return table;
}

} // namespace tables
