// The first frame each window shows is its picture: the frame is read back from the screen and
// compared, pixel for pixel, with the picture's file wherever no control draws over it. What the
// player types and clicks before that frame waits until the window is complete, then takes
// effect in order (on the X platform, where the display queues it: see tests/CMakeLists.txt).

#include "gamefixture.h"

#include "board/clock.h"
#include "checking/checking.h"
#include "generator/newgame.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QtTest>

#include <xcb/xcb.h>

#include <memory>

namespace {

QImage pictureFile(const char* name)
{
    return QImage(QStringLiteral(PICTURES_DIR "/%1.png").arg(QString::fromLatin1(name)))
        .convertToFormat(QImage::Format_RGB32);
}

QImage shownFrame(const QWidget& window)
{
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Whatever draws over the picture: captions, pictures of their own, and every control that is
// not a label (option boxes, lines).
QRegion drawnOver(const QWidget& window)
{
    QRegion drawn;
    for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible())
            continue;
        const auto* label = qobject_cast<const QLabel*>(child);
        if (!label || !label->text().isEmpty() || !label->pixmap().isNull())
            drawn += child->geometry();
    }
    return drawn;
}

// The points of the window's picture that are compared, and how many differ.
struct Comparison {
    int compared = 0;
    int differing = 0;
    QString firstDifference;
};

Comparison compare(const QImage& frame, const QImage& picture, const QRegion& skipped)
{
    constexpr int Step = 3; // pixels between compared points, each way
    Comparison result;
    for (int y = 0; y < picture.height(); y += Step) {
        for (int x = 0; x < picture.width(); x += Step) {
            if (skipped.contains(QPoint(x, y)))
                continue;
            ++result.compared;
            if (frame.pixel(x, y) == picture.pixel(x, y))
                continue;
            if (result.differing++ == 0)
                result.firstDifference = QStringLiteral("at %1,%2: %3 instead of %4")
                                             .arg(x)
                                             .arg(y)
                                             .arg(QColor(frame.pixel(x, y)).name(), QColor(picture.pixel(x, y)).name());
        }
    }
    return result;
}

enum class Window { Main, About, Correct, Incorrect };

// Keysyms of the keys the early player presses.
constexpr xcb_keysym_t SpaceKey = 0x0020;
constexpr xcb_keysym_t TabKey = 0xff09;
constexpr xcb_keysym_t FiveKey = 0x0035;
constexpr xcb_button_t LeftButton = 1;

// The keyboard's key that types `symbol` unshifted, or 0.
xcb_keycode_t keyFor(xcb_connection_t* x, xcb_keysym_t symbol)
{
    const xcb_setup_t* setup = xcb_get_setup(x);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> mapping(
        xcb_get_keyboard_mapping_reply(x, xcb_get_keyboard_mapping(x, setup->min_keycode, count), nullptr), &std::free);
    if (!mapping)
        return 0;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
    for (int k = 0; k < count; ++k) {
        if (symbols[k * mapping->keysyms_per_keycode] == symbol)
            return xcb_keycode_t(setup->min_keycode + k);
    }
    return 0;
}

// Hands the game's window, the moment it is made and before it is mapped, the keys and clicks
// of a player who does not wait for it: the display queues them on the game's own connection,
// ahead of everything the mapping brings, the first exposure included. Space on the new-game
// command (which holds the focus at start), Tab to the first open square, 5 into it, then a
// click on the pause key.
class EarlyPlayer : public QObject {
public:
    bool sent = false;
    bool keysFound = true;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!sent && event->type() == QEvent::Show && watched->objectName() == QStringLiteral("Form1")) {
            sent = true;
            play(*static_cast<QWidget*>(watched));
        }
        return false;
    }

private:
    void play(QWidget& form)
    {
        xcb_connection_t* x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        m_window = xcb_window_t(form.winId());
        m_root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
        for (xcb_keysym_t symbol : {SpaceKey, TabKey, FiveKey}) {
            const xcb_keycode_t key = keyFor(x, symbol);
            keysFound = keysFound && key != 0;
            send(x, XCB_KEY_PRESS, key, {});
            send(x, XCB_KEY_RELEASE, key, {});
        }
        const QPoint pauseKey = form.findChild<QWidget*>(QStringLiteral("lblPlay"))->geometry().center();
        send(x, XCB_BUTTON_PRESS, LeftButton, pauseKey);
        send(x, XCB_BUTTON_RELEASE, LeftButton, pauseKey);
        xcb_flush(x);
    }

    // Key and button events share one layout.
    void send(xcb_connection_t* x, std::uint8_t type, std::uint8_t detail, QPoint at)
    {
        xcb_key_press_event_t event{};
        event.response_type = type;
        event.detail = detail;
        event.time = ++m_time;
        event.root = m_root;
        event.event = m_window;
        event.event_x = std::int16_t(at.x());
        event.event_y = std::int16_t(at.y());
        event.state = type == XCB_BUTTON_RELEASE ? XCB_BUTTON_MASK_1 : 0;
        event.same_screen = 1;
        // No event mask: the event goes to the client that made the window, the game.
        xcb_send_event(x, false, m_window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    }

    xcb_window_t m_window = 0;
    xcb_window_t m_root = 0;
    xcb_timestamp_t m_time = 1;
};

int firstOpenSquare(const Board& board)
{
    for (int n = 1; n <= SquareCount; ++n) {
        if (!board.isGiven(n))
            return n;
    }
    return 0;
}

} // namespace

class TestFirstFrame : public QObject {
    Q_OBJECT
private slots:
    void windowShowsItsPicture_data();
    void windowShowsItsPicture();
    void inputBeforeTheFirstFrameWaits();
};

void TestFirstFrame::windowShowsItsPicture_data()
{
    QTest::addColumn<Window>("which");
    QTest::addColumn<QString>("picture");
    QTest::newRow("main window") << Window::Main << QStringLiteral("background");
    QTest::newRow("About window") << Window::About << QStringLiteral("about");
    QTest::newRow("correct-solution window") << Window::Correct << QStringLiteral("correct");
    QTest::newRow("incorrect-solution window") << Window::Incorrect << QStringLiteral("incorrect");
}

void TestFirstFrame::windowShowsItsPicture()
{
    QFETCH(Window, which);
    QFETCH(QString, picture);

    GameFixture game;
    QVERIFY(game.show());
    QWidget* window = game.form.get();
    // Each window opened as the player opens it: the about key, or the check key on a board
    // that is solved or not.
    if (which == Window::About) {
        game.clickOn(QStringLiteral("lblAbout"));
        window = game.form->aboutWindow();
    } else if (which != Window::Main) {
        game.form->newGame().cmdNew_Click();
        if (which == Window::Correct)
            game.clickOn(QStringLiteral("cmdSolution"));
        game.clickOn(QStringLiteral("cmdCheck"));
        const Checking& checking = game.form->checking();
        window = which == Window::Correct ? checking.correctWindow() : checking.incorrectWindow();
    }
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window, WaitMs));
    const QImage expected = pictureFile(qPrintable(picture));
    QCOMPARE(expected.size(), window->size());
    const QImage frame = shownFrame(*window);
    QCOMPARE(frame.size(), window->size());

    const Comparison result = compare(frame, expected, drawnOver(*window));
    // Most of the window is bare picture; a comparison of a few points proves nothing.
    QVERIFY2(result.compared > expected.width() * expected.height() / 9 * 3 / 4,
             qPrintable(QString::number(result.compared)));
    QVERIFY2(result.differing == 0, qPrintable(QStringLiteral("%1 of %2 points differ, first %3")
                                                   .arg(result.differing)
                                                   .arg(result.compared)
                                                   .arg(result.firstDifference)));
}

// The window's input boxes are built once its first frame is shown: a key or click that came
// before must wait for them, not find a square without its box.
void TestFirstFrame::inputBeforeTheFirstFrameWaits()
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        QSKIP("input queued before the first frame needs the X platform's display");
    EarlyPlayer player;
    qApp->installEventFilter(&player);
    GameFixture game;
    qApp->removeEventFilter(&player);
    QVERIFY(player.sent);
    QVERIFY2(player.keysFound, "the display's keyboard has no Space, Tab or 5");

    // In order: a new game, 5 in its first open square, then the clock paused.
    constexpr int MediumGivens = 26;
    const Board& board = game.board();
    QTRY_VERIFY_WITH_TIMEOUT(game.form->clock().isPaused(), WaitMs);
    int givens = 0;
    for (int n = 1; n <= SquareCount; ++n)
        givens += board.isGiven(n);
    QCOMPARE(givens, MediumGivens);
    QCOMPARE(board.text(firstOpenSquare(board)), QStringLiteral("5"));
    QCOMPARE(board.NumbersLeft(), SquareCount - MediumGivens - 1);
}

QTEST_MAIN(TestFirstFrame)
#include "tst_firstframe.moc"
