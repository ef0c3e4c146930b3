#pragma once
// What keeps the window tests independent of the machine's speed. The game's timers are held:
// the game arms and stops them as ever, but their expiry never reaches them by itself, so a slow
// or starved machine can't let one fire between two steps of a test. A test ticks an armed timer
// with tick(). Waits for what the event loop brings about use WaitMs, long enough for a machine
// starved of CPU; a passing wait lasts only as long as its condition takes.

#include <QObject>
#include <QTimer>
#include <QTimerEvent>

// How long to wait for a window to show, take the focus or close, and the like.
inline constexpr int WaitMs = 60000;

// Holds every timer below `owner` that exists when it is made.
class TimerHold : public QObject {
public:
    explicit TimerHold(QObject* owner)
        : QObject(owner)
    {
        for (QTimer* timer : owner->findChildren<QTimer*>())
            timer->installEventFilter(this);
    }

    // For a test of the timer itself: its expiry reaches it again.
    void release(QTimer& timer) { timer.removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Timer; }
};

// One expiry of `timer`, delivered past the hold as the event loop delivers it: the timer emits
// timeout(), its handler runs, a single shot stops. False, and nothing happens, when it is not
// armed.
inline bool tick(QTimer& timer)
{
    if (!timer.isActive())
        return false;
    QTimerEvent expiry(timer.timerId());
    static_cast<QObject&>(timer).event(&expiry);
    return true;
}
