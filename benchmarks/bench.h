#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace bench {

using Arguments = std::vector<std::string>;

/// Declared at file scope, it makes `./bench <name> [arguments]` run the function.
struct Benchmark {
    enum class Runs { by_default, only_when_named };
    Benchmark(std::string name, std::function<void(const Arguments&)> run, Runs runs = Runs::by_default);
};

/// Print a figure beside its goal; one that falls short makes the program exit with 1.
void at_most(const std::string& what, double figure, double goal, const std::string& unit);
void at_least(const std::string& what, double figure, double goal, const std::string& unit);

/// The value that `percent` of the samples do not exceed.
double percentile(std::vector<double> samples, double percent);

/// Resident memory of a process in MiB; 0 means this one.
double resident_mib(int process_id = 0);

template <class Work>
double milliseconds_of(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace bench
