/*
 * Runs named benchmarks, prints their figures beside the goals and turns the outcome into an exit
 * code. Benchmark objects at file scope fill a registry before main starts; main then runs one
 * entry in this process or starts the program again for several names. A missed goal sets a flag
 * that run returns once the benchmark is over, and the parent process merges its children's exit
 * codes, so one miss makes the whole run end with 1.
 */
#include "bench.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>

#include "support/build_info.h"

namespace bench {

namespace {

struct Entry {
    std::function<void(const Arguments&)> run;
    Benchmark::Runs runs;
};

// The map lives inside the function because Benchmark constructors in other source files run
// before main, in no fixed order between files: whichever comes first builds it.
std::map<std::string, Entry>& entries() {
    static std::map<std::string, Entry> all;
    return all;
}

bool fell_short = false;

void report(const std::string& what, double figure, const std::string& goal, const std::string& unit,
            bool met) {
    fmt::print("{:<5} {:<68} {:>9.2f} {:<7} goal {}\n", met ? "ok" : "SHORT", what, figure, unit, goal);
    std::fflush(stdout);
    fell_short |= !met;
}

int run(const std::string& name, const Arguments& arguments) {
    try {
        entries().at(name).run(arguments);
        return fell_short;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", name, failure.what());
        return 1;
    }
}

/// Starts this program again for each name, one after another: a fresh process for each benchmark, so that
/// none inherits another's memory, threads or renderer. Each prints its figures as it goes.
int run_each(const std::vector<std::string>& names) {
    int result = 0;
    for (const std::string& name : names) {
        std::string program = "tavrinel-bench", named = name;
        char* arguments[] = {program.data(), named.data(), nullptr};
        std::fflush(stdout);
        pid_t child = 0;
        if (const int failure = posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments, environ)) {
            fmt::print(stderr, "{}: cannot start: {}\n", name, std::strerror(failure));
            result = 1;
            continue;
        }
        // If waitpid fails for another reason than EINTR, this 1 stays; it reads as ended by a
        // signal, not as an exit, so the benchmark counts as failed.
        int status = 1;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        result |= !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    return result;
}

std::vector<std::string> default_names() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries()) {
        if (entry.runs == Benchmark::Runs::by_default) {
            names.push_back(name);
        }
    }
    return names;
}

} // namespace

Benchmark::Benchmark(std::string name, std::function<void(const Arguments&)> run, Runs runs) {
    // A second benchmark of the same name replaces the first.
    entries()[std::move(name)] = {std::move(run), runs};
}

void at_most(const std::string& what, double figure, double goal, const std::string& unit) {
    // A figure that is not a number compares false, here and in at_least, and so falls short.
    report(what, figure, fmt::format("at most {:g}", goal), unit, figure <= goal);
}

void at_least(const std::string& what, double figure, double goal, const std::string& unit) {
    report(what, figure, fmt::format("at least {:g}", goal), unit, figure >= goal);
}

double percentile(std::vector<double> samples, double percent) {
    std::ranges::sort(samples);
    // Nearest rank, counted from 1: 50 percent of 2000 samples gives rank 1000, index 999. Rank 0
    // is raised to 1, and without samples at() throws, which run reports as a failure.
    const auto rank = static_cast<size_t>(std::ceil(percent / 100 * static_cast<double>(samples.size())));
    return samples.at(std::max<size_t>(rank, 1) - 1);
}

double resident_mib(int process_id) {
    std::ifstream statm(fmt::format("/proc/{}/statm", process_id ? process_id : getpid()));
    double size = 0, resident = 0;
    statm >> size >> resident;
    // The second field of statm counts pages: 25600 pages of 4096 bytes are 100 MiB. If the file
    // cannot be read, the result is 0.
    return resident * getpagesize() / (1024 * 1024);
}

} // namespace bench

int main(int argc, char** argv) {
    if (argc < 2) {
        return bench::run_each(bench::default_names());
    }
    const std::string name = argv[1];
    if (name == "--each") {
        return bench::run_each({argv + 2, argv + argc});
    }
    if (bench::entries().contains(name)) {
        return bench::run(name, {argv + 2, argv + argc});
    }
    if (name == "--version") {
        fmt::print("{}\n", support::game_version());
        return 0;
    }
    fmt::print("usage: tavrinel-bench [name [arguments]] | --each name...\nnames:");
    for (const auto& entry : bench::entries()) {
        fmt::print(" {}", entry.first);
    }
    fmt::print("\n");
    return name == "--help" ? 0 : 2;
}
