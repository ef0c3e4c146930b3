// The game clock and its pause key on the real main window.

#include "gamefixture.h"
#include "glyphshape.h"

#include "board/boarddesign.h"
#include "board/clock.h"
#include "controlkit/fonts.h"
#include "controlkit/strings.h"
#include "generator/levelmenu.h"

#include <QFontDatabase>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

#include <limits>
#include <optional>

namespace {

// The four states the tests can put the clock in; enter() reaches each one through the game's own
// calls, and StateLooks says how each should look.
enum class ClockState { StartUp, Running, Paused, Stopped };

// What the player sees of each state, and whether Timer2 ticks.
struct StateLook {
    ClockState state;
    // The name tags the data row that addStateRows makes; the look is compared as text with what
    // look() builds.
    const char* name;
    const char* look;
};

// Each look string must match look()'s format exactly. Paused differs from running only in its
// caption, its face and the timer, and start-up and stopped read the same.
constexpr StateLook StateLooks[] = {
    {ClockState::StartUp, "start-up", "ticking: no, key: disabled, II in Arial Black"},
    {ClockState::Running, "running", "ticking: yes, key: enabled, II in Arial Black"},
    {ClockState::Paused, "paused", "ticking: no, key: enabled, 4 in Webdings"},
    {ClockState::Stopped, "stopped", "ticking: no, key: disabled, II in Arial Black"},
};

// Searches the rows in order; a state without a row gives an empty string, which never equals
// look()'s output, so the comparison fails.
QString lookOf(ClockState state)
{
    for (const StateLook& look : StateLooks) {
        if (look.state == state)
            return QString::fromLatin1(look.look);
    }
    return {};
}

// The largest 16-bit count, 32767; the limit rows of displaysTheCount expect the count to stay
// there under further ticks.
constexpr std::int16_t MaxSeconds = std::numeric_limits<std::int16_t>::max();

} // namespace

class TestClock : public QObject {
    Q_OBJECT

private:
    // Optional so that each test gets a fresh game: init hands it to startGame, cleanup resets it,
    // and playSignLooksLikePlay restarts it partway through.
    std::optional<GameFixture> m_game;

    Clock& clock() const { return m_game->form->clock(); }
    QString time() const { return clock().timeLabel()->text(); }

    // One string covers timer activity, the key's enabled state, its caption and its face, so a
    // single QCOMPARE checks them all; a running clock gives "ticking: yes, key: enabled, II in
    // Arial Black".
    QString look() const
    {
        const HotLabel* key = clock().pauseKey();
        return QStringLiteral("ticking: %1, key: %2, %3 in %4")
            .arg(clock().timer()->isActive() ? "yes" : "no", key->isEnabled() ? "enabled" : "disabled", key->text(),
                 key->fontName());
    }

    // Goes through the fixture's click by object name, so whatever lies under the key on screen
    // decides where the click lands.
    void clickPauseKey() const { m_game->clickOn(QStringLiteral("lblPlay")); }

    // Brings the clock into `state`, counting `seconds`, the way the game does.
    void enter(ClockState state, std::int16_t seconds) const
    {
        // A freshly started game is already in StartUp, so nothing is called.
        if (state == ClockState::StartUp)
            return;
        // Every other state starts running from `seconds`; Paused then clicks the key and Stopped
        // stops, so a stopped clock here was never paused.
        clock().StartClock(seconds);
        if (state == ClockState::Paused)
            clickPauseKey();
        if (state == ClockState::Stopped)
            clock().StopClock();
    }

    static void addStateRows()
    {
        for (const StateLook& look : StateLooks)
            QTest::newRow(look.name) << look.state;
    }

private slots:
    void init() { QVERIFY(startGame(m_game)); }
    void cleanup() { m_game.reset(); }

    // At start-up Timer2 is a repeating one-second timer that is not yet active.
    void startsStoppedAtZero()
    {
        QCOMPARE(look(), lookOf(ClockState::StartUp));
        QCOMPARE(time(), QStringLiteral("0 s"));
        QCOMPARE(clock().ElapsedSeconds(), std::int16_t(0));
        QCOMPARE(clock().timer()->objectName(), QStringLiteral("Timer2"));
        QCOMPARE(clock().timer()->interval(), 1000);
        QVERIFY(!clock().timer()->isSingleShot());
    }

    // The counts are ints so that negative starts and the limit fit. From -2, three ticks pass -1
    // and 0 and reach 1, shown as "1 s"; from 32765, ten ticks end at 32767.
    void displaysTheCount_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("shown");
        QTest::newRow("from 0, at once") << 0 << 0 << 0 << "0 s";
        QTest::newRow("from 0, one tick") << 0 << 1 << 1 << "1 s";
        QTest::newRow("a minute is no 1:00") << 0 << 60 << 60 << "60 s";
        QTest::newRow("an hour, no grouping") << 0 << 3600 << 3600 << "3600 s";
        QTest::newRow("from 123, at once") << 123 << 0 << 123 << "123 s";
        QTest::newRow("from 123, one tick") << 123 << 1 << 124 << "124 s";
        QTest::newRow("negative start") << -5 << 0 << -5 << "-5 s";
        QTest::newRow("negative through zero") << -2 << 3 << 1 << "1 s";
        QTest::newRow("up to the limit") << MaxSeconds - 1 << 1 << int(MaxSeconds) << "32767 s";
        QTest::newRow("a tick at the limit") << int(MaxSeconds) << 1 << int(MaxSeconds) << "32767 s";
        QTest::newRow("many ticks at the limit") << MaxSeconds - 2 << 10 << int(MaxSeconds) << "32767 s";
    }

    // Ticks by calling the handler directly instead of waiting for Timer2, and the clock must
    // still be running afterwards, even at the limit.
    void displaysTheCount()
    {
        QFETCH(int, start);
        QFETCH(int, ticks);
        QFETCH(int, seconds);
        QFETCH(QString, shown);
        clock().StartClock(std::int16_t(start));
        for (int i = 0; i < ticks; ++i)
            clock().Timer2_Timer();
        QCOMPARE(int(clock().ElapsedSeconds()), seconds);
        QCOMPARE(time(), shown);
        QCOMPARE(look(), lookOf(ClockState::Running));
    }

    // Timer2 itself drives the count, and only while the clock runs.
    void timerTicksOnlyWhileRunning()
    {
        // The pause click between ticks is what holds the count: it stays at 1 s while paused, and
        // the next tick after resuming makes it 2 s.
        QTimer& timer = *clock().timer();
        clock().StartClock(0);
        QVERIFY(tick(timer));
        QCOMPARE(time(), QStringLiteral("1 s"));
        clickPauseKey();
        QVERIFY(!tick(timer));
        QCOMPARE(time(), QStringLiteral("1 s"));
        clickPauseKey();
        QVERIFY(tick(timer));
        QCOMPARE(time(), QStringLiteral("2 s"));
        clock().StopClock();
        QVERIFY(!tick(timer));
        QCOMPARE(time(), QStringLiteral("2 s"));
    }

    // Running free, Timer2 counts by itself; however slow the machine, each tick shows the count.
    void realTimerCounts()
    {
        // Released from the fixture's hold on timers, Timer2 fires on its own; the wait allows up
        // to WaitMs for the first full second.
        m_game->timers->release(*clock().timer());
        clock().StartClock(0);
        QTRY_VERIFY_WITH_TIMEOUT(clock().ElapsedSeconds() >= 1, WaitMs);
        // The label is compared with whatever count has been reached by then, since a slow run may
        // see more than one tick.
        QCOMPARE(time(), QStringLiteral("%1 s").arg(clock().ElapsedSeconds()));
    }

    void pauseAndResumeKeepTheCount()
    {
        // Starting at 40 and ticking once puts the count at 41, which both pause and resume must
        // keep.
        clock().StartClock(40);
        clock().Timer2_Timer();
        const HotLabel* key = clock().pauseKey();
        // Font and colour are taken while running, so they can be compared after the pause and
        // again after the resume.
        const QFont running = key->font();
        const QColor colour = key->palette().color(QPalette::WindowText);

        clickPauseKey();
        QCOMPARE(look(), lookOf(ClockState::Paused));
        QVERIFY(clock().isPaused());
        QCOMPARE(clock().ElapsedSeconds(), std::int16_t(41));
        QCOMPARE(time(), QStringLiteral("41 s"));
        // Only the face changes: size, weight and colour stay.
        QCOMPARE(key->font().pixelSize(), running.pixelSize());
        QCOMPARE(key->font().weight(), running.weight());
        // The key is bold in both faces, so pausing does not change its weight.
        QVERIFY(key->font().bold());
        QCOMPARE(key->palette().color(QPalette::WindowText), colour);

        clickPauseKey();
        QCOMPARE(look(), lookOf(ClockState::Running));
        // Resuming brings back the whole running font, not just its family.
        QCOMPARE(key->font(), running);
        QCOMPARE(time(), QStringLiteral("41 s"));
        clock().Timer2_Timer();
        QCOMPARE(time(), QStringLiteral("42 s"));
    }

    // The caption alone is the paused flag: each row leaves the clock in the opposite state of
    // what the caption claims, so neither the timer nor a remembered flag can stand in for it.
    void pauseKeyReadsOnlyItsCaption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("resumes");
        QTest::newRow("II in Arial Black pauses") << "II"
                                                  << "Arial Black" << false;
        QTest::newRow("4 in Webdings resumes") << "4"
                                               << "Webdings" << true;
        QTest::newRow("4 in Arial Black resumes") << "4"
                                                  << "Arial Black" << true;
        QTest::newRow("II in Webdings pauses") << "II"
                                               << "Webdings" << false;
        QTest::newRow("leading blank is no 4") << " 4"
                                               << "Webdings" << false;
        QTest::newRow("trailing blank is no 4") << "4 "
                                                << "Webdings" << false;
        QTest::newRow("44 is no 4") << "44"
                                    << "Webdings" << false;
    }

    void pauseKeyReadsOnlyItsCaption()
    {
        QFETCH(QString, caption);
        QFETCH(QString, family);
        QFETCH(bool, resumes);
        // The clock starts in the state the caption does not claim: a row that expects a resume
        // starts Running, so only the caption can make the click resume.
        enter(resumes ? ClockState::Running : ClockState::Paused, 9);
        HotLabel* key = clock().pauseKey();
        // Any family other than the play face's name gets PauseFace, so the Arial Black rows run
        // with the pause face.
        key->setFontName(family == toQString(PlayFace) ? PlayFace : PauseFace);
        key->setText(caption);

        clickPauseKey();
        QCOMPARE(look(), lookOf(resumes ? ClockState::Running : ClockState::Paused));
        // Nine seconds remain whatever the click did, since pausing and resuming never tick.
        QCOMPARE(time(), QStringLiteral("9 s"));
    }

    void stopFromEveryState_data()
    {
        QTest::addColumn<ClockState>("state");
        addStateRows();
    }

    void stopFromEveryState()
    {
        QFETCH(ClockState, state);
        // A count of 70 for each state except StartUp, whose count stays at 0.
        enter(state, 70);
        const QString shown = time();
        const std::int16_t seconds = clock().ElapsedSeconds();

        // Stopping keeps the count and its label from every state, including StartUp and Stopped
        // itself.
        clock().StopClock();
        QCOMPARE(look(), lookOf(ClockState::Stopped));
        QCOMPARE(clock().ElapsedSeconds(), seconds);
        QCOMPARE(time(), shown);
        // A stopped clock's key can't start it again.
        clickPauseKey();
        QCOMPARE(look(), lookOf(ClockState::Stopped));
    }

    void startFromEveryState_data()
    {
        QTest::addColumn<ClockState>("state");
        addStateRows();
    }

    void startFromEveryState()
    {
        QFETCH(ClockState, state);
        // Starting again from any state sets the count to the new start, so a clock at 500 shows
        // 123, not a sum of the two.
        enter(state, 500);
        clock().StartClock(123);
        QCOMPARE(look(), lookOf(ClockState::Running));
        QCOMPARE(time(), QStringLiteral("123 s"));
        clock().Timer2_Timer();
        QCOMPARE(time(), QStringLiteral("124 s"));
    }

    // A disabled key is not there for the mouse: the click falls to the time display beneath,
    // which has no handling, and never reaches the window background (which closes the menu).
    void disabledPauseKeyTakesNoClick_data()
    {
        QTest::addColumn<ClockState>("state");
        QTest::newRow("start-up") << ClockState::StartUp;
        QTest::newRow("stopped") << ClockState::Stopped;
    }

    void disabledPauseKeyTakesNoClick()
    {
        QFETCH(ClockState, state);
        enter(state, 15);
        const QString shown = time();
        // Label1 opens the level menu first, as the next check asserts, so a click that reached
        // the window background would be seen to close it.
        m_game->clickOn(QStringLiteral("Label1"));
        QVERIFY(m_game->form->levelMenu().isOpen());
        // lblTime is the widget found under the key's centre, so a click on the disabled key lands
        // on the time display.
        QCOMPARE(m_game->nameAt(m_game->centreOf(QStringLiteral("lblPlay"))), QStringLiteral("lblTime"));

        clickPauseKey();
        QCOMPARE(look(), lookOf(state));
        QCOMPARE(time(), shown);
        // The menu is still open, so the click through the disabled key never reached the
        // background.
        QVERIFY(m_game->form->levelMenu().isOpen());
    }

    // At 32767 a tick leaves the count where it is, and pausing, resuming and stopping still work;
    // a fresh start from 0 then counts normally, reaching 1 s after one tick.
    void limitKeepsTheClockWorking()
    {
        clock().StartClock(MaxSeconds);
        clock().Timer2_Timer();
        QCOMPARE(look(), lookOf(ClockState::Running));
        clickPauseKey();
        QCOMPARE(look(), lookOf(ClockState::Paused));
        clickPauseKey();
        clock().Timer2_Timer();
        QCOMPARE(look(), lookOf(ClockState::Running));
        QCOMPARE(time(), QStringLiteral("32767 s"));
        clock().StopClock();
        QCOMPARE(look(), lookOf(ClockState::Stopped));
        QCOMPARE(time(), QStringLiteral("32767 s"));
        clock().StartClock(0);
        clock().Timer2_Timer();
        QCOMPARE(time(), QStringLiteral("1 s"));
    }

    // The paused key must show a play triangle with or without the Webdings face, also where the
    // face goes missing while the game runs.
    void playSignLooksLikePlay_data()
    {
        QTest::addColumn<bool>("webdings");
        QTest::newRow("Webdings installed") << true;
        QTest::newRow("Webdings missing") << false;
    }

    void playSignLooksLikePlay()
    {
        QFETCH(bool, webdings);
        // The guard registers the game's fonts again on leaving the test, even on failure or a
        // skip, since the missing-Webdings row removes every application font.
        const auto restoreFonts = qScopeGuard([] { registerGameFonts(); });
        // The game restarts with the fonts registered, and the removal comes after it, so the face
        // goes missing while the game runs.
        m_game.reset();
        QVERIFY(startGame(m_game));
        if (!webdings)
            QFontDatabase::removeAllApplicationFonts();
        // A Webdings installed on the system itself survives the removal of the application fonts;
        // that row is then skipped instead of failing.
        const bool installed = QFontDatabase::families().contains(toQString(PlayFace));
        if (installed != webdings)
            QSKIP("this machine's fonts can't give this row");

        clock().StartClock(0);
        clickPauseKey();
        QVERIFY(clock().isPaused());
        // Painted on white, the paused key's glyph must point right, and once the game is running
        // again it must not.
        QVERIFY(glyphshape::pointsRight(glyphshape::paintOnWhite(*clock().pauseKey())));
        clickPauseKey();
        QVERIFY(!glyphshape::pointsRight(glyphshape::paintOnWhite(*clock().pauseKey())));
    }
};

// QTEST_MAIN builds the application and runs each private slot, with init before it and cleanup
// after.
QTEST_MAIN(TestClock)
#include "tst_clock.moc"
