#include "frame_ticker.h"

#include <QPointer>
#include <emscripten/html5.h>

namespace platform {

// The browser calls back at each of its animation frames until told no more.
// Each run of frames has a record of its own, which outlives a stop or the
// ticker itself until the browser's next frame ends it.
struct FrameTicker::Frames
{
    struct Run
    {
        QPointer<FrameTicker> ticker;
        bool running = true;
    };
    Run *current = nullptr;

    static EM_BOOL Frame(double /*time*/, void *data)
    {
        auto *run = static_cast<Run *>(data);
        if (!run->running || !run->ticker) {
            delete run;
            return EM_FALSE;
        }
        emit run->ticker->timeout();
        return EM_TRUE;
    }
};

FrameTicker::FrameTicker(QObject *parent) : QObject(parent), m_frames(std::make_unique<Frames>()) {}

FrameTicker::~FrameTicker()
{
    stop();
}

void FrameTicker::start()
{
    if (isActive())
        return;
    m_frames->current = new Frames::Run{this};
    emscripten_request_animation_frame_loop(&Frames::Frame, m_frames->current);
}

void FrameTicker::stop()
{
    if (m_frames->current)
        m_frames->current->running = false;
    m_frames->current = nullptr;
}

bool FrameTicker::isActive() const
{
    return m_frames->current != nullptr;
}

} // namespace platform
