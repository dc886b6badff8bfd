#pragma once

namespace graph {

// How the graph sounds to a student who listens to it; off until turned on,
// and kept while a clearing loads the graph window again.
struct SoundSettings
{
    bool on = false;
    // 0 is silent, 1 the loudest.
    double volume = 0.8;
    // How long a sweep across the whole grid lasts, 1 to 10 seconds.
    double sweepSeconds = 3.0;

    static constexpr double ShortestSweep = 1.0;
    static constexpr double LongestSweep = 10.0;
};

} // namespace graph
