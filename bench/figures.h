#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace bench {

/// Prints a measured figure beside the most that it may be.
inline void report(const char *what, double measured, double target, const char *unit)
{
    std::printf("%-64s %9.2f %-3s (target %g)%s\n", what, measured, unit, target,
                measured > target ? "  MISSED" : "");
}

inline double percentile(std::vector<double> samples, double fraction)
{
    std::ranges::sort(samples);
    return samples.at(std::size_t(fraction * double(samples.size() - 1)));
}

template <typename Work>
double millisecondsOf(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The resident memory of a process, in MB; 0 when it cannot be read.
inline double residentMegabytes(long long pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

} // namespace bench
