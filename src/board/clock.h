#pragma once
// The game clock: seconds of the current game in the status strip, and the pause key beside it.
// Other subsystems start and stop it only through StartClock and StopClock.

#include <QObject>

#include <cstdint>

class HotLabel;
class QTimer;
class QWidget;

class Clock : public QObject {
    Q_OBJECT
public:
    explicit Clock(QWidget* form);

    void StartClock(std::int16_t seconds);
    void StopClock();

    std::int16_t ElapsedSeconds() const { return m_elapsedSeconds; }
    bool isRunning() const;
    bool isPaused() const; // the pause key's caption is the paused flag

    HotLabel* pauseKey() const { return m_pauseKey; }   // lblPlay
    HotLabel* timeLabel() const { return m_timeLabel; } // lblTime
    QTimer* timer() const { return m_timer; }           // Timer2

    // The tick and the pause key's click; public so that tests drive them without waiting.
    void Timer2_Timer();
    void lblPlay_Click();

private:
    void showPauseFace(bool paused);
    void showTime();

    std::int16_t m_elapsedSeconds = 0;
    QTimer* m_timer = nullptr;
    HotLabel* m_timeLabel = nullptr;
    HotLabel* m_pauseKey = nullptr;
};
