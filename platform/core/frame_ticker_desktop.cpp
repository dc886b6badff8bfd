#include "frame_ticker.h"

#include <QTimer>

namespace platform {

// A desktop paints as soon as asked: a timer at about a screen's pace.
struct FrameTicker::Frames
{
    QTimer timer;
};

FrameTicker::FrameTicker(QObject *parent) : QObject(parent), m_frames(std::make_unique<Frames>())
{
    constexpr int FrameMilliseconds = 16;
    m_frames->timer.setInterval(FrameMilliseconds);
    m_frames->timer.setTimerType(Qt::PreciseTimer);
    connect(&m_frames->timer, &QTimer::timeout, this, &FrameTicker::timeout);
}

FrameTicker::~FrameTicker() = default;

void FrameTicker::start()
{
    m_frames->timer.start();
}

void FrameTicker::stop()
{
    m_frames->timer.stop();
}

bool FrameTicker::isActive() const
{
    return m_frames->timer.isActive();
}

} // namespace platform
