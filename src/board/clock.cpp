#include "board/clock.h"

#include "board/boarddesign.h"
#include "controlkit/hotlabel.h"
#include "controlkit/strings.h"

#include <QTimer>

#include <limits>

namespace {
// The end of ElapsedSeconds' range: the count stands there rather than wrap to a negative time.
constexpr std::int16_t ClockLimit = std::numeric_limits<std::int16_t>::max();
} // namespace

Clock::Clock(QWidget* form)
    : QObject(form)
    , m_timer(new QTimer(this))
    , m_timeLabel(new HotLabel(form, TimeDesign))
    , m_pauseKey(new HotLabel(form, PauseKeyDesign))
{
    m_timer->setObjectName(QStringLiteral("Timer2"));
    m_timer->setInterval(ClockIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &Clock::Timer2_Timer);
    connect(m_pauseKey, &HotLabel::clicked, this, &Clock::lblPlay_Click);
}

bool Clock::isRunning() const
{
    return m_timer->isActive();
}

bool Clock::isPaused() const
{
    return m_pauseKey->text() == toQString(PlayCaption);
}

void Clock::StartClock(std::int16_t seconds)
{
    m_elapsedSeconds = seconds;
    showTime();
    showPauseFace(false);
    m_pauseKey->setEnabled(true);
    // A fresh interval: the first tick comes a full second after the start.
    m_timer->start();
}

void Clock::StopClock()
{
    m_timer->stop();
    m_pauseKey->setEnabled(false);
    showPauseFace(false);
}

void Clock::Timer2_Timer()
{
    // After nine hours the count stays at its last value; the clock keeps its state, so pause,
    // stop and a new start behave as ever.
    if (m_elapsedSeconds == ClockLimit)
        return;
    ++m_elapsedSeconds;
    showTime();
}

void Clock::lblPlay_Click()
{
    // The caption alone tells a paused clock; the font is not looked at.
    if (isPaused()) {
        m_timer->start();
        showPauseFace(false);
    } else {
        m_timer->stop();
        showPauseFace(true);
    }
}

void Clock::showPauseFace(bool paused)
{
    // Only the font's name changes between the faces; size, weight and colour stay. The font goes
    // first, so the caption, which is the paused flag, never stands in the other face's font.
    m_pauseKey->setFontName(paused ? PlayFace : PauseFace);
    m_pauseKey->setText(toQString(paused ? PlayCaption : PauseCaption));
}

void Clock::showTime()
{
    m_timeLabel->setText(QStringLiteral("%1 s").arg(m_elapsedSeconds));
}
