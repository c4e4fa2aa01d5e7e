/*
 * Measures the time since its own construction, in fractional milliseconds, unaffected by changes
 * to the system's clock.
 */
#pragma once
#include <chrono>

namespace bench {

class Stopwatch {
public:
    double milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - _start).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point _start = Clock::now();
};

}  // namespace bench
