// The points where the scripts that drive the real game on a display point, click and grip,
// printed as shell assignments ("load=116,520": pixels of the window's design, from its top
// left), taken from the windows as the game builds them. Each point must land on its control,
// in front of whatever else lies there, or on the bare window where none is meant: a design
// change that moves or covers a key stops the scripts here instead of letting them click beside
// it. Run offscreen (QT_QPA_PLATFORM=offscreen); status 1, and the points that miss, otherwise.

#include "gamefixture.h"

#include "app/aboutwindow.h"

#include <QApplication>

#include <cstdio>
#include <optional>

namespace {

enum class Window { Main, About };
enum class Place { Middle, TopLeft };

struct KeyPoint {
    const char* name; // of the shell variable
    Window window;
    const char* control;           // "" for the bare window
    std::optional<QPoint> at = {}; // a point of the control's; by default its middle
    Place place = Place::Middle;   // TopLeft: where a picture stands, not a point to click
};

// The grips are points of the drag strips; a mouse move over a bare spot reaches the window
// itself, which hides every key's highlight.
const KeyPoint KeyPoints[] = {
    {"new_game", Window::Main, "lblNewGame"},
    {"check", Window::Main, "cmdCheck"},
    {"solution", Window::Main, "cmdSolution"},
    {"load", Window::Main, "cmdLoad"},
    {"save", Window::Main, "cmdSave"},
    {"print", Window::Main, "cmdPrint"},
    {"quit", Window::Main, "cmdQuit"},
    {"quit_picture", Window::Main, "imgQuit", {}, Place::TopLeft},
    {"pad_nine", Window::Main, "cmd9"},
    {"about_key", Window::Main, "lblAbout"},
    {"main_grip", Window::Main, "lblHandle", QPoint(200, 12)},
    {"main_bare", Window::Main, "", QPoint(15, 300)},
    {"about_close", Window::About, "lblClose"},
    {"about_close_picture", Window::About, "Image1", {}, Place::TopLeft},
    {"about_grip", Window::About, "lblHandle", QPoint(250, 10)},
    {"about_bare", Window::About, "", QPoint(300, 300)},
};

// Prints the point, or says on the error output where it misses its control.
bool print(const char* name, QWidget* window, const QString& control, std::optional<QPoint> at, Place place)
{
    QWidget* target = control.isEmpty() ? nullptr : window->findChild<QWidget*>(control);
    if (!control.isEmpty() && !target) {
        std::fprintf(stderr, "%s: %s has no %s\n", name, qPrintable(window->objectName()), qPrintable(control));
        return false;
    }
    QPoint point = target ? target->geometry().topLeft() : QPoint();
    if (place == Place::Middle) {
        point = at ? *at : target->geometry().center();
        const bool inside = window->rect().contains(point);
        const QWidget* there = inside ? window->childAt(point) : nullptr;
        if (!inside || there != target) {
            const QString landing = !inside ? QStringLiteral("lies outside")
                                    : there ? QStringLiteral("lands on ") + there->objectName()
                                            : QStringLiteral("lands on the bare window");
            std::fprintf(stderr, "%s: %d,%d in %s %s, not on %s\n", name, point.x(), point.y(),
                         qPrintable(window->objectName()), qPrintable(landing),
                         target ? qPrintable(control) : "the bare window");
            return false;
        }
    }
    std::printf("%s=%d,%d\n", name, point.x(), point.y());
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    GameFixture game;
    game.clickOn(QStringLiteral("lblAbout"));
    QWidget* about = game.form->aboutWindow();
    if (!about) {
        std::fprintf(stderr, "the about key opened no About window\n");
        return 1;
    }

    bool hit = true;
    for (const KeyPoint& key : KeyPoints) {
        QWidget* window = key.window == Window::About ? about : static_cast<QWidget*>(game.form.get());
        hit = print(key.name, window, QString::fromLatin1(key.control), key.at, key.place) && hit;
    }
    // The squares, as a bash array indexed by square number.
    for (int n = 1; n <= SquareCount; ++n) {
        const QByteArray name = "square[" + QByteArray::number(n) + ']';
        hit = print(name.constData(), game.form.get(), game.board().label(n)->objectName(), {}, Place::Middle) && hit;
    }
    return hit ? 0 : 1;
}
