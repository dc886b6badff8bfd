#pragma once

#include "platform/forms/form.h"

class QTimer;

// The splash window: at its timer's first tick it opens the control panel and
// the graph window, then unloads itself. Both are loaded while it shows, so
// that the tick only has to show them.
class frmMain : public platform::Form
{
    Q_OBJECT

public:
    frmMain();

    [[nodiscard]] platform::Integer tickCount() const { return TickCount; }
    void Timer1_Timer();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void loadTheWindowsThatFollow();

    platform::Integer TickCount = 0;
    QTimer *m_timer1 = nullptr;
    bool m_followingWindowsAsked = false;
};
