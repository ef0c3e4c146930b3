// The first frame each window shows is its picture: the frame is read back from the screen and
// compared, pixel for pixel, with the picture's file wherever no control draws over it.

#include "gamefixture.h"

#include "checking/checking.h"
#include "generator/newgame.h"

#include <QLabel>
#include <QScreen>
#include <QtTest>

namespace {

QImage pictureFile(const char* name)
{
    return QImage(QStringLiteral(PICTURES_DIR "/%1.png").arg(QString::fromLatin1(name))).convertToFormat(QImage::Format_RGB32);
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
                                             .arg(x).arg(y)
                                             .arg(QColor(frame.pixel(x, y)).name(), QColor(picture.pixel(x, y)).name());
        }
    }
    return result;
}

enum class Window { Main, About, Correct, Incorrect };

} // namespace

class TestFirstFrame : public QObject {
    Q_OBJECT
private slots:
    void windowShowsItsPicture_data();
    void windowShowsItsPicture();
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
    QVERIFY2(result.compared > expected.width() * expected.height() / 9 * 3 / 4, qPrintable(QString::number(result.compared)));
    QVERIFY2(result.differing == 0, qPrintable(QStringLiteral("%1 of %2 points differ, first %3")
                                                   .arg(result.differing).arg(result.compared).arg(result.firstDifference)));
}

QTEST_MAIN(TestFirstFrame)
#include "tst_firstframe.moc"
