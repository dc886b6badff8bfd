#pragma once

#include <QObject>

#include <memory>

namespace platform {

// Ticks once a frame of the screen while active, for what moves on it: in a
// page at the browser's own animation frames, which a timer there would miss
// one in two of; elsewhere at about their pace.
class FrameTicker : public QObject
{
    Q_OBJECT

public:
    explicit FrameTicker(QObject *parent = nullptr);
    ~FrameTicker() override;
    FrameTicker(const FrameTicker &) = delete;
    FrameTicker &operator=(const FrameTicker &) = delete;

    void start();
    void stop();
    [[nodiscard]] bool isActive() const;

signals:
    void timeout();

private:
    struct Frames;
    std::unique_ptr<Frames> m_frames;
};

} // namespace platform
