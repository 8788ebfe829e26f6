#pragma once

// Reproducible random inputs over the whole double range, for the tests that
// hold routines against their exact values.

#include <cmath>
#include <cstdint>
#include <random>

class RandomInputs
{
public:
    // A double with a random significand and sign, its binary exponent
    // uniform in [lowest, highest] (subnormal where below -1022).
    double anyDouble(int lowest, int highest) { return sign() * positive(lowest, highest); }

    double positive(int lowest, int highest)
    {
        const double significand = 1.0 + double(m_engine() >> 12) * 0x1p-52;
        return std::ldexp(significand, int(whole(lowest, highest)));
    }

    double sign() { return coin() ? -1.0 : 1.0; }

    bool coin() { return (m_engine() & 1U) != 0; }

    std::int64_t whole(std::int64_t lowest, std::int64_t highest)
    {
        return std::uniform_int_distribution<std::int64_t>(lowest, highest)(m_engine);
    }

    double uniform(double lowest, double highest)
    {
        return std::uniform_real_distribution<double>(lowest, highest)(m_engine);
    }

    // A whole number of magnitude spread evenly over its bits, up to 2^bits - 1.
    std::int64_t wholeOfAnySize(int bits)
    {
        const int length = int(whole(1, bits));
        return whole(std::int64_t(1) << (length - 1), (std::int64_t(1) << length) - 1);
    }

    // Close to a or to -a: from one to all of a's bits agree.
    double nearlyEqualInSize(double a)
    {
        const double change = std::ldexp(anyDouble(0, 0), std::ilogb(a) - int(whole(1, 53)));
        return coin() ? a + change : -(a + change);
    }

    // Close to -a, so that a + b cancels: from one to all of a's bits agree.
    double nearlyOpposite(double a)
    {
        const double change = std::ldexp(anyDouble(0, 0), std::ilogb(a) - int(whole(1, 52)));
        return -(a + change);
    }

private:
    std::mt19937_64 m_engine {20261217};
};
