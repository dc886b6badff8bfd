#pragma once

#include "graph/engine/exploration.h"
#include "platform/core/frame_ticker.h"

#include <QElapsedTimer>
#include <QObject>

#include <cstddef>
#include <functional>
#include <optional>

namespace graph {

// Play's speeds, slow to fast: a sweep in eight, four or two seconds.
enum class SweepSpeed { Slow, Normal, Fast };
[[nodiscard]] double SweepRate(SweepSpeed speed);

// One coefficient of the exploration swept back and forth over its range, a
// frame at a time, until paused, until anything else changes the curve, or
// until the exploration ends. Its pace comes from the clock, not the frames,
// so a slow screen shows the same motion in fewer steps.
class ExplorationSweep : public QObject
{
    Q_OBJECT

public:
    explicit ExplorationSweep(Exploration &exploration, QObject *parent = nullptr);

    // Sweeps that coefficient from where it is, up first unless at the top;
    // the one sweeping is paused instead.
    void toggle(std::size_t coefficient);
    void pause();
    // The coefficient being swept, if any.
    [[nodiscard]] const std::optional<std::size_t> &sweeping() const { return m_sweeping; }

    void setSpeed(SweepSpeed speed) { m_speed = speed; }
    [[nodiscard]] SweepSpeed speed() const { return m_speed; }

    // Moves the sweep on by that much time, as each frame does.
    void advance(double milliseconds);

    // What stops the sweep at a frame where nothing moving would be seen (a
    // page out of sight); by default nothing does.
    void setUnseen(std::function<bool()> unseen) { m_unseen = std::move(unseen); }

signals:
    // It started, paused or moved to another coefficient.
    void sweepingChanged();

private:
    void tick();
    void stopOnOtherChange();

    Exploration &m_exploration;
    platform::FrameTicker *const m_frames;
    QElapsedTimer m_clock;
    std::optional<std::size_t> m_sweeping;
    SweepState m_state{};
    SweepSpeed m_speed = SweepSpeed::Normal;
    std::function<bool()> m_unseen;
    // While the sweep itself moves the value, which stops it otherwise.
    bool m_moving = false;
};

} // namespace graph
