#pragma once
// The one way the tests build and drive the real main window, started as the program starts it
// (app/startup.h). The game prints to a TestPrinter, its file dialogs are scripted, its messages
// are kept and its end only counts, so no test can meet a system dialog or end the test program.
// Pointer and keys go through the window, as the player's do: a click reaches whatever lies in
// front at that place, and Tab moves the focus as it would on screen.

#include "boardstate.h"
#include "keysteps.h"
#include "scripteddialogs.h"
#include "testprinter.h"
#include "timing.h"

#include "app/form1.h"
#include "app/startup.h"
#include "board/board.h"
#include "common/clockseededrandom.h"
#include "common/randomsource.h"
#include "controlkit/hotlabel.h"
#include "controlkit/twips.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <QWindow>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

// What the player types into the centre square to show the hidden picture.
inline const QString HiddenPictureWord = QStringLiteral("QKAVEQS");

struct GameFixture {
    int endRequests = 0;
    std::shared_ptr<TestPrinter> printer;
    // Every dialog is cancelled unless a test plans an answer.
    std::shared_ptr<ScriptedFileDialogs> dialogs = std::make_shared<ScriptedFileDialogs>();
    QStringList messages; // what the game told the player
    std::unique_ptr<Form1> form;
    TimerHold* timers = nullptr; // Timer1 and Timer2 tick only when a test calls tick()

    // Started as the program starts the game: shown, its first frame painted, complete; then
    // moved to a place of its own. random: every random choice of the game; by default the
    // game's own source on a fixed clock reading, so that every run makes the same games.
    explicit GameFixture(std::shared_ptr<TestPrinter> testPrinter = std::make_shared<TestPrinter>(),
                         std::shared_ptr<RandomSource> random = reproducibleRandom())
        : printer(std::move(testPrinter))
    {
        GameServices services;
        services.endProgram = [this] { ++endRequests; };
        services.printer = printer;
        services.random = std::move(random);
        services.fileDialogs = dialogs;
        services.tellPlayer = [this](const QString& text) { messages << text; };
        form = startGame(std::move(services));
        if (!form)
            qFatal("the game ended before its first frame");
        form->move(WindowPlace);
        timers = new TimerHold(form.get());
    }
    explicit GameFixture(std::shared_ptr<RandomSource> random)
        : GameFixture(std::make_shared<TestPrinter>(), std::move(random))
    {
    }
    GameFixture(const GameFixture&) = delete;
    GameFixture& operator=(const GameFixture&) = delete;

    // The window active, as the player finds it; false when it could not be made active. (The
    // start-up has shown it already; a test may have hidden or minimised it since.)
    [[nodiscard]] bool show() const
    {
        form->show();
        form->activateWindow();
        return QTest::qWaitForWindowActive(form.get(), WaitMs);
    }

    // Shown and active with every square open to the player, as a game without givens.
    [[nodiscard]] bool showInGame() const
    {
        board().EnableAllSquares();
        return show();
    }

    // Shown in a game, square n holding `text` and, by a click on its label, the focus; false
    // when any of it failed.
    [[nodiscard]] bool showInSquare(int n, const QString& text) const
    {
        if (!showInGame())
            return false;
        board().setText(n, text);
        clickSquare(n);
        return focusedSquare(board()) == n;
    }

    Board& board() const { return form->board(); }
    QWidget* hiddenPicture() const { return control(QStringLiteral("imgBrisko")); }

    template <class T = QWidget>
    T* control(const QString& name) const
    {
        return form->findChild<T*>(name);
    }
    QRect placeOf(const QString& name) const { return control(name)->geometry(); }
    QPoint centreOf(const QString& name) const { return placeOf(name).center(); }
    // The name of the control that takes the mouse at p, or "" for the bare window background.
    QString nameAt(QPoint p) const
    {
        const QWidget* target = form->childAt(p);
        return target ? target->objectName() : QString();
    }

    // A point given in twips from the client area's top left.
    static QPoint at(int leftTwips, int topTwips) { return {toPixels(leftTwips), toPixels(topTwips)}; }

    void moveTo(QPoint p) const { QTest::mouseMove(form->windowHandle(), p); }
    void moveOnto(const QString& name) const { moveTo(centreOf(name)); }
    void moveOnto(const QWidget* control) const { moveTo(control->geometry().center()); }
    void clickAt(QPoint p) const { QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, p); }
    void clickOn(const QString& name) const { clickAt(centreOf(name)); }
    void clickOn(const QWidget* control) const { clickAt(control->geometry().center()); }
    void doubleClickAt(QPoint p) const { QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, p); }
    void doubleClickOn(const QWidget* control) const { doubleClickAt(control->geometry().center()); }
    void clickSquare(int n) const { clickOn(board().label(n)); }

    // Presses `button` at `grip` (window coordinates) and moves the pointer by `delta` on the
    // screen, in steps, the way a hand would, then releases it. With `releaseBeyond`, the release
    // comes that much further on, where no move came first: Qt's own event path reports a move
    // to wherever a button changes, so that drag goes straight to the control pressed, as events
    // handed over unsplit would.
    static void drag(QWidget* window, QPoint grip, QPoint delta, Qt::MouseButton button = Qt::LeftButton,
                     QPoint releaseBeyond = {})
    {
        const QPoint pressedAt = window->mapToGlobal(grip);
        constexpr int Steps = 4;
        if (releaseBeyond.isNull()) {
            QWindow* handle = window->windowHandle();
            QTest::mousePress(handle, button, {}, grip);
            for (int k = 1; k <= Steps; ++k)
                QTest::mouseMove(handle, window->mapFromGlobal(pressedAt + delta * k / Steps));
            QTest::mouseRelease(handle, button, {}, window->mapFromGlobal(pressedAt + delta));
            return;
        }
        QWidget* pressed = window->childAt(grip) ? window->childAt(grip) : window;
        QTest::mousePress(pressed, button, {}, pressed->mapFromGlobal(pressedAt));
        for (int k = 1; k <= Steps; ++k)
            QTest::mouseMove(pressed, pressed->mapFromGlobal(pressedAt + delta * k / Steps));
        QTest::mouseRelease(pressed, button, {}, pressed->mapFromGlobal(pressedAt + delta + releaseBeyond));
    }

    void keyEvent(bool down, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = {},
                  bool repeat = false) const
    {
        QTest::simulateEvent(form->windowHandle(), down, key, modifiers, text, repeat);
    }
    void keyEvent(const KeyStep& step) const
    {
        keyEvent(step.down, step.key, QString::fromUtf8(step.text), step.modifiers, step.repeat);
    }
    void press(const KeySteps& steps) const
    {
        for (const KeyStep& step : steps)
            keyEvent(step);
    }
    void typeKey(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = {}) const
    {
        keyEvent(true, key, text, modifiers);
        keyEvent(false, key, text, modifiers);
    }
    // A character made with a dead key, a compose sequence or an input method, as such a
    // composition hands it over: to the focused control, with no key press of its own. preedit:
    // a composition still under way.
    void compose(const QString& commit, const QString& preedit = QString()) const
    {
        QInputMethodEvent event(preedit, {});
        event.setCommitString(commit);
        QApplication::sendEvent(QGuiApplication::focusObject(), &event);
    }
    // Letters and digits typed one by one, each pressed and released; capitals come without Shift.
    void typeCharacters(const QString& characters) const
    {
        for (QChar c : characters)
            typeKey(Qt::Key(c.toUpper().unicode()), QString(c));
    }

    // The names that hold the focus after each of `steps` presses of Tab (or Shift+Tab).
    QStringList tabWalk(bool forward, qsizetype steps) const
    {
        QStringList visited;
        for (qsizetype i = 0; i < steps; ++i) {
            if (forward)
                typeKey(Qt::Key_Tab, QStringLiteral("\t"));
            else
                typeKey(Qt::Key_Backtab, QStringLiteral("\t"), Qt::ShiftModifier);
            visited << focusName();
        }
        return visited;
    }

    // The hover pictures shown now, of the 24 the window design has (written out here, not
    // taken from the game's own table).
    QStringList shownPictures() const
    {
        static const QStringList pictures{"Image1",  "Image2",    "Image3",  "Image4",      "imgHint",  "imgVeryEasy",
                                          "imgEasy", "imgMedium", "imgHard", "imgVeryHard", "imgEtt",   "imgTva",
                                          "imgTre",  "imgFyra",   "imgFem",  "imgSex",      "imgSju",   "imgAtta",
                                          "imgNio",  "imgBlank",  "imgLoad", "imgSave",     "imgPrint", "imgQuit"};
        QStringList shown;
        for (const QString& name : pictures) {
            if (control(name)->isVisible())
                shown << name;
        }
        return shown;
    }

    // The top-level windows shown besides the main window.
    QStringList otherWindowsShown() const
    {
        QStringList shown;
        for (const QWidget* w : QApplication::topLevelWidgets()) {
            if (w != form.get() && w->isVisible())
                shown << w->objectName();
        }
        return shown;
    }

private:
    static constexpr QPoint WindowPlace{100, 100};
    static constexpr std::int64_t ClockReading = 20240611;

    static std::shared_ptr<RandomSource> reproducibleRandom()
    {
        return std::make_shared<ClockSeededRandom>([] { return ClockReading; });
    }
};

// A fresh game in `slot`, shown; false when it did not become active. For tests that keep one
// game per test function in a member.
template <class... Args>
[[nodiscard]] bool startGame(std::optional<GameFixture>& slot, Args&&... args)
{
    slot.emplace(std::forward<Args>(args)...);
    return slot->show();
}
