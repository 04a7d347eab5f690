#pragma once

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace packer {

/// Calls `work` for every item, on all cores. When calls throw, the first item's error is the one passed on.
template <typename Item, typename Work>
void for_each_in_parallel(std::vector<Item>& items, const Work& work) {
    std::vector<std::exception_ptr> errors(items.size());
    std::atomic<std::size_t> next = 0;
    const auto take_items = [&] {
        for (std::size_t index = next++; index < items.size(); index = next++) {
            try {
                work(items[index]);
            } catch (...) {
                errors[index] = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> workers;
        const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
        while (workers.size() < std::min(cores, items.size())) {
            workers.emplace_back(take_items);
        }
    }
    for (const std::exception_ptr& error : errors) {
        if (error) {
            std::rethrow_exception(error);
        }
    }
}

} // namespace packer
