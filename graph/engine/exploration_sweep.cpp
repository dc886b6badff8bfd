/*
 * Sweeps one coefficient of an Exploration back and forth, a frame at a time. toggle records where
 * the coefficient starts and which way it goes. Each frame the ticker calls tick, which feeds the
 * time since the last frame, scaled by the speed's rate, through SweptOn and sets the result on
 * the exploration. Any change the sweep did not make itself pauses it, and so does starting,
 * restoring, showing or hiding the exploration.
 */
#include "exploration_sweep.h"

namespace graph {

double SweepRate(SweepSpeed speed)
{
    // The rate scales elapsed time: at Slow, 4000 real milliseconds advance the sweep by 2000, so
    // one end-to-end sweep takes eight seconds.
    switch (speed) {
    case SweepSpeed::Slow:
        return 0.5;
    case SweepSpeed::Normal:
        return 1.0;
    case SweepSpeed::Fast:
        return 2.0;
    }
    // Only a value outside the three speeds reaches here; it sweeps at the normal pace.
    return 1.0;
}

ExplorationSweep::ExplorationSweep(Exploration &exploration, QObject *parent)
    : QObject(parent), m_exploration(exploration), m_frames(new platform::FrameTicker(this))
{
    m_frames->setObjectName(QStringLiteral("tmrSweep"));
    connect(m_frames, &platform::FrameTicker::timeout, this, &ExplorationSweep::tick);
    connect(&m_exploration, &Exploration::changed, this, &ExplorationSweep::stopOnOtherChange);
    connect(&m_exploration, &Exploration::started, this, &ExplorationSweep::pause);
    connect(&m_exploration, &Exploration::activeChanged, this, &ExplorationSweep::pause);
}

void ExplorationSweep::toggle(std::size_t coefficient)
{
    // Read before pause, which clears m_sweeping: toggling the coefficient already being swept
    // only pauses it.
    const bool pausing = m_sweeping == coefficient;
    pause();
    if (pausing || coefficient >= m_exploration.coefficients().size())
        return;
    const ExploredCoefficient &swept = m_exploration.coefficients()[coefficient];
    // A value at or above the top starts downward; with range -10..10, a value of 10 starts at
    // direction -1.
    m_state = {swept.value, swept.value >= swept.range.to ? -1 : 1};
    m_sweeping = coefficient;
    // The clock starts now, so the first frame's restart measures only the time since the sweep
    // began.
    m_clock.start();
    m_frames->start();
    emit sweepingChanged();
}

void ExplorationSweep::pause()
{
    m_frames->stop();
    if (m_sweeping.has_value()) {
        m_sweeping.reset();
        emit sweepingChanged();
    }
}

void ExplorationSweep::advance(double milliseconds)
{
    if (!m_sweeping)
        return;
    const std::size_t swept = *m_sweeping;
    // m_state keeps the value unsnapped, so steps smaller than the range's step still add up over
    // frames.
    m_state = SweptOn(m_exploration.coefficients().at(swept).range, m_state, SweepRate(m_speed) * milliseconds);
    // setValue emits changed, which reaches stopOnOtherChange; this flag keeps that emission from
    // pausing the sweep.
    m_moving = true;
    m_exploration.setValue(swept, m_state.value);
    m_moving = false;
}

void ExplorationSweep::tick()
{
    if (m_unseen && m_unseen()) {
        pause();
        return;
    }
    // restart returns the time since the last frame and starts timing again, so a late frame moves
    // the value further.
    advance(static_cast<double>(m_clock.restart()));
}

// Anything but the sweep that moves the curve stops it: a slider, a box, a
// handle.
void ExplorationSweep::stopOnOtherChange()
{
    if (!m_moving)
        pause();
}

} // namespace graph
