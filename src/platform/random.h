#pragma once

#include <numeric>
#include <random>
#include <utility>
#include <vector>

namespace platform {

/// Every draw of the game comes from here, so a seed replays it.
class Random
{
public:
    explicit Random(std::uint32_t seed = std::random_device()()) : m_engine(seed) {}

    /// From `min` up to but excluding `max`; `min` when there is nothing between them.
    int range(int min, int max) { return max > min ? min + int(value() * (double(max) - min)) : min; }

    /// Anywhere between the two, in either order.
    double between(double a, double b) { return a + value() * (b - a); }

    /// In [0, 1).
    double value() { return m_engine() / (double(std::mt19937::max()) + 1); }

    template <typename List>
    const auto &pick(const List &list)
    {
        return list[range(0, int(std::size(list)))];
    }

    /// Every order equally likely: each place in turn swaps with itself or one of those after it.
    template <typename List>
    void shuffle(List &list)
    {
        const int size = int(std::size(list));
        for (int index = 0; index < size; ++index)
            std::swap(list[index], list[range(index, size)]);
    }

    /// A position, each as likely as its weight. One of weight 0 is never drawn while another has more.
    int weighted(const std::vector<double> &weights)
    {
        double rest = value() * std::accumulate(weights.begin(), weights.end(), 0.0);
        for (std::size_t i = 0; i < weights.size(); ++i) {
            rest -= weights[i];
            if (rest <= 0 && weights[i] > 0)
                return int(i);
        }
        return 0;
    }

private:
    std::mt19937 m_engine;
};

} // namespace platform
