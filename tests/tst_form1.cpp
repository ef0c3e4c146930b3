// The main window as the player first meets it, its stacking order and its shell keys.

#include "gamefixture.h"

#include "app/stackingorder.h"
#include "app/taborder.h"
#include "controlkit/strings.h"
#include "controlkit/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <string>

namespace {

// Expected start-up state of one control on the main window, as the window design gives it. Each
// row becomes one data row of startState, which looks the control up by name and compares its
// geometry, visibility, enabled state and, where a caption is given, its label text.
struct StartRow {
    const char* name;
    // Stored in twips; startState_data converts it with toPixelRect before comparing it with the
    // widget's pixel geometry.
    Twips place;
    bool shown;
    bool enabled;
    // A null pointer becomes a null QString in the test data, so startState skips the QLabel check
    // for that control.
    const char* caption; // nullptr: not a captioned control
};

// Written out from the window design, independently of the game's own tables.
const StartRow StartState[] = {
    {"lblHandle", {0, 0, 9015, 375}, true, true, ""},
    {"lblAbout", {8100, 0, 315, 330}, true, true, ""},
    {"lblMinimize", {8400, 0, 300, 330}, true, true, ""},
    {"lblClose", {8685, 0, 315, 330}, true, true, ""},
    {"lblNewGame", {950, 720, 1605, 420}, true, true, ""},
    {"cmdReset", {2670, 720, 1605, 420}, true, true, ""},
    {"cmdCheck", {4410, 720, 1600, 420}, true, true, ""},
    {"cmdSolution", {6140, 720, 1600, 420}, true, true, ""},
    {"cmdHint", {7470, 2265, 1305, 495}, true, true, ""},
    {"lblVeryEasy", {7305, 1950, 1575, 555}, false, true, ""},
    {"lblEasy", {7305, 2490, 1575, 555}, false, true, ""},
    {"lblMedium", {7305, 3000, 1575, 555}, false, true, ""},
    {"lblHard", {7305, 3570, 1575, 555}, false, true, ""},
    {"lblVeryHard", {7320, 4095, 1575, 555}, false, true, ""},
    {"cmd1", {585, 2115, 465, 495}, true, true, ""},
    {"cmd2", {585, 2580, 465, 435}, true, true, ""},
    {"cmd3", {590, 3030, 465, 435}, true, true, ""},
    {"cmd4", {590, 3480, 465, 435}, true, true, ""},
    {"cmd5", {590, 3930, 465, 435}, true, true, ""},
    {"cmd6", {585, 4380, 465, 435}, true, true, ""},
    {"cmd7", {590, 4825, 465, 435}, true, true, ""},
    {"cmd8", {590, 5280, 465, 435}, true, true, ""},
    {"cmd9", {585, 5730, 465, 435}, true, true, ""},
    {"cmdNothing", {590, 6185, 465, 435}, true, true, ""},
    {"cmdLoad", {945, 7605, 1605, 420}, true, true, ""},
    {"cmdSave", {2685, 7605, 1605, 420}, true, true, ""},
    {"cmdPrint", {4410, 7605, 1605, 420}, true, true, ""},
    {"cmdQuit", {6150, 7605, 1605, 420}, true, true, ""},
    {"Image1", {930, 720, 1635, 420}, false, true, nullptr},
    {"Image2", {2670, 720, 1635, 420}, false, true, nullptr},
    {"Image3", {4400, 720, 1635, 420}, false, true, nullptr},
    {"Image4", {6120, 720, 1635, 420}, false, true, nullptr},
    {"imgHint", {7470, 2265, 1290, 510}, false, true, nullptr},
    {"imgVeryEasy", {7305, 1935, 1590, 555}, false, true, nullptr},
    {"imgEasy", {7305, 2475, 1590, 555}, false, true, nullptr},
    {"imgMedium", {7305, 3015, 1590, 555}, false, true, nullptr},
    {"imgHard", {7305, 3555, 1590, 555}, false, true, nullptr},
    {"imgVeryHard", {7305, 4095, 1590, 555}, false, true, nullptr},
    {"imgEtt", {585, 2115, 465, 465}, false, true, nullptr},
    {"imgTva", {585, 2565, 465, 465}, false, true, nullptr},
    {"imgTre", {585, 3015, 465, 465}, false, true, nullptr},
    {"imgFyra", {585, 3465, 465, 465}, false, true, nullptr},
    {"imgFem", {585, 3915, 465, 465}, false, true, nullptr},
    {"imgSex", {585, 4365, 465, 465}, false, true, nullptr},
    {"imgSju", {585, 4815, 465, 465}, false, true, nullptr},
    {"imgAtta", {585, 5265, 465, 465}, false, true, nullptr},
    {"imgNio", {585, 5715, 465, 465}, false, true, nullptr},
    {"imgBlank", {585, 6165, 465, 465}, false, true, nullptr},
    {"imgLoad", {930, 7605, 1635, 420}, false, true, nullptr},
    {"imgSave", {2670, 7605, 1635, 420}, false, true, nullptr},
    {"imgPrint", {4395, 7605, 1635, 420}, false, true, nullptr},
    {"imgQuit", {6135, 7605, 1635, 420}, false, true, nullptr},
    {"lblLeft", {3120, 8190, 1215, 255}, true, true, "Numbers left:"},
    {"lblvl", {4920, 8190, 615, 255}, true, true, "Level:"},
    {"Label5", {6720, 8190, 615, 255}, true, true, "Time:"},
    {"Line1", {4680, 8230, 15, 150}, true, true, nullptr},
    {"Line2", {3000, 8230, 15, 150}, true, true, nullptr},
    {"Line3", {6600, 8230, 15, 150}, true, true, nullptr},
    {"Line4", {8640, 8230, 15, 150}, true, true, nullptr},
    {"imgBrisko", {3720, 3360, 1455, 2055}, false, true, nullptr},
    {"Label3", {7440, 1440, 975, 255}, true, true, "Difficulty:"},
    {"lblSvårighetsgrad", {7440, 1680, 975, 255}, true, true, "Medium"},
    {"Label1", {8400, 1680, 255, 255}, true, true, "q"},
    {"Shape1", {7305, 1935, 1590, 2715}, false, true, nullptr},
    {"chkPencil", {7320, 5640, 200, 200}, true, true, nullptr},
    {"Label2", {7560, 5625, 1215, 615}, true, true, "Pencil as mouse pointer"},
    {"chkAutoCheck", {7320, 6255, 200, 200}, true, true, nullptr},
    {"Label4", {7560, 6240, 1215, 615}, true, true, "Auto Check Solution"},
    {"lblLoading", {120, 8190, 3135, 255}, false, true, "Loading new game... Please wait!"},
    {"lblNumbersLeft", {4320, 8190, 375, 255}, true, true, "81"},
    {"lblLevel", {5400, 8190, 1215, 255}, true, true, "Medium"},
    {"lblTime", {7440, 8190, 1215, 255}, true, true, "0 s"},
    {"lblPlay", {8385, 8180, 255, 255}, true, false, "II"},
    {"cmdNew", {9240, 120, 1335, 375}, true, true, nullptr},
};

// Square n's label and input box, from the board's design formulas written out.
StartRow squareLabelRow(int n, std::string& name)
{
    // Row and column (0 to 8) come from the 1-based square number. For n = 41, r = c = 4, giving x
    // = y = 1590 + 630·4 = 4110 with width and height 615. The last column or row of each 3-block
    // (index 2, 5 or 8) is 600 wide or high instead.
    const int r = (n - 1) / 9, c = (n - 1) % 9;
    // The row's name points into this caller-owned string. Each row must therefore be used before
    // the next call rewrites the string, which startState_data does by passing each row to add at
    // once.
    name = "lbl" + std::to_string(n);
    return {
        name.c_str(), {1590 + 630 * c, 1590 + 630 * r, c % 3 == 2 ? 600 : 615, r % 3 == 2 ? 600 : 615}, true, true, ""};
}

StartRow squareInputRow(int n, std::string& name)
{
    // Same row and column split as the labels. Each completed 3-block adds a 120-twip gap. For n =
    // 41, c = r = 4 gives x = 13560 + 2400 + 120 = 16080 and y = 240 + 2400 + 120 = 2760.
    const int r = (n - 1) / 9, c = (n - 1) % 9;
    // Reuses the caller's string like squareLabelRow, so the returned name is valid only until the
    // next call.
    name = "Ruta" + std::to_string(n);
    return {
        name.c_str(), {13560 + 600 * c + 120 * (c / 3), 240 + 600 * r + 120 * (r / 3), 615, 615}, true, false, nullptr};
}

// Where two controls overlap, the first lies in front.
const std::pair<const char*, const char*> FrontOf[] = {
    {"lblAbout", "lblHandle"},
    {"lblMinimize", "lblHandle"},
    {"lblClose", "lblHandle"},
    {"lblMinimize", "lblAbout"},
    {"lblMinimize", "lblClose"},
    {"cmdPrint", "imgPrint"},
    {"cmdQuit", "imgQuit"},
    {"lblNewGame", "Image1"},
    {"cmdReset", "Image2"},
    {"cmdCheck", "Image3"},
    {"cmdSolution", "Image4"},
    {"cmdHint", "imgHint"},
    {"cmdLoad", "imgLoad"},
    {"cmdSave", "imgSave"},
    {"cmd2", "cmd1"},
    {"cmd1", "imgTva"},
    {"cmd9", "imgNio"},
    {"cmdNothing", "imgBlank"},
    {"lblEasy", "lblVeryEasy"},
    {"lblMedium", "lblEasy"},
    {"lblVeryHard", "lblHard"},
    {"lblVeryEasy", "imgEasy"},
    {"lblMedium", "imgEasy"},
    {"lblVeryHard", "imgHard"},
    {"imgMedium", "lblEasy"},
    {"imgVeryHard", "lblHard"},
    {"lblVeryEasy", "cmdHint"},
    {"imgVeryEasy", "cmdHint"},
    {"lblEasy", "imgHint"},
    {"imgEasy", "imgHint"},
    {"lblVeryEasy", "imgVeryEasy"},
    {"lblEasy", "imgEasy"},
    {"lblMedium", "imgMedium"},
    {"lblHard", "imgHard"},
    {"lblVeryHard", "imgVeryHard"},
    {"lblLeft", "lblLoading"},
    {"lblNumbersLeft", "lblLeft"},
    {"lblLevel", "lblvl"},
    {"lblPlay", "lblTime"},
    {"Label3", "Label1"},
    {"Label3", "lblSvårighetsgrad"},
    {"Label1", "lblSvårighetsgrad"},
    {"Shape1", "cmdHint"},
    {"Shape1", "imgHint"},
    {"lblVeryEasy", "Shape1"},
    {"imgVeryHard", "Shape1"},
    {"imgBrisko", "lbl41"},
    {"imgBrisko", "lbl23"},
};

} // namespace

// Every test slot builds its own GameFixture, so no state carries over from one slot or data row
// to the next.
class TestForm1 : public QObject {
    Q_OBJECT
private slots:
    void window();
    void startState_data();
    void startState();
    void startStateBeyondControls();
    void firstFrameComesBeforeInputBoxes();
    void stackingOrder_data();
    void stackingOrder();
    void orderTablesNameOneControlEach();
    void quitAndCloseEndAtOnce_data();
    void quitAndCloseEndAtOnce();
    void systemCloseEndsTheGame();
    void minimiseKeyOwnsItsOverlaps_data();
    void minimiseKeyOwnsItsOverlaps();
    void dragStripMovesWindowWithLeftButtonOnly_data();
    void dragStripMovesWindowWithLeftButtonOnly();
    void captionKeysNeverDrag_data();
    void captionKeysNeverDrag();
    void printKeyLeavesTheGameAlone();
};

void TestForm1::window()
{
    GameFixture game;
    // Each slot checks that show succeeded before inspecting widgets, since visibility and focus
    // are only meaningful once the window is up.
    QVERIFY(game.show());
    QCOMPARE(game.form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(game.form->windowTitle(), QStringLiteral("Orvanel Sudoku"));
    // Pixel size of the frameless window itself; with no frame there is no decoration to add to
    // it.
    QCOMPARE(game.form->size(), QSize(600, 570));
    QVERIFY(game.form->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!game.form->windowIcon().isNull());
    // No other window is open at start.
    QCOMPARE(game.otherWindowsShown(), QStringList{});
}

// One data row per control: the fixed table first, then a label row and an input-box row for each
// of the 81 squares.
void TestForm1::startState_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("caption");
    // Converts a row into test data: the place from twips to pixels, and a missing caption to a
    // null QString.
    auto add = [](const StartRow& row) {
        // The control's name doubles as the row tag, so a failure report names the control.
        QTest::newRow(row.name) << QString::fromUtf8(row.name) << row.place.toPixelRect() << row.shown << row.enabled
                                << (row.caption ? QString::fromUtf8(row.caption) : QString());
    };
    for (const StartRow& row : StartState)
        add(row);
    // One buffer serves both square rows of each n; this works because add finishes with the label
    // row before squareInputRow overwrites the name.
    std::string name;
    for (int n = 1; n <= 81; ++n) {
        add(squareLabelRow(n, name));
        add(squareInputRow(n, name));
    }
}

void TestForm1::startState()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(bool, shown);
    QFETCH(bool, enabled);
    QFETCH(QString, caption);

    GameFixture game;

    QVERIFY(game.show());
    // findChildren searches the whole widget tree, so the count check also catches a name used
    // twice at any depth.
    const auto controls = game.form->findChildren<QWidget*>(name);
    QCOMPARE(controls.size(), 1);
    QWidget* control = controls.front();
    // Line controls are expected one pixel wide at the table's left edge and height, whatever
    // width their twip value converts to.
    if (name.startsWith(QLatin1String("Line")))
        QCOMPARE(control->geometry(), QRect(place.topLeft(), QSize(1, place.height())));
    else
        QCOMPARE(control->geometry(), place);
    // isVisible is true only if the control and all its ancestors are shown, hence the shown
    // window above.
    QCOMPARE(control->isVisible(), shown);
    QCOMPARE(control->isEnabled(), enabled);
    // Only rows with a caption require a QLabel; rows without one accept any widget type.
    if (!caption.isNull()) {
        auto* label = qobject_cast<QLabel*>(control);
        QVERIFY(label);
        QCOMPARE(label->text(), caption);
    }
    // Any input box must start empty and any check box unchecked, whatever its row says.
    if (auto* box = qobject_cast<QLineEdit*>(control))
        QCOMPARE(box->text(), QString());
    if (auto* box = qobject_cast<QCheckBox*>(control))
        QCOMPARE(box->checkState(), Qt::Unchecked);
}

void TestForm1::startStateBeyondControls()
{
    GameFixture game;
    QVERIFY(game.show());
    // The off-screen new-game command holds the focus and carries its access key.
    auto* command = game.control<QPushButton>(QStringLiteral("cmdNew"));
    QVERIFY(command);
    QCOMPARE(command->text(), QStringLiteral("&New game"));
    // Focus may settle after show returns, so the check is retried until WaitMs passes.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget*>(command), WaitMs);
    // Both timers are off, with their intervals.
    for (const auto& [name, interval] : {std::pair{"Timer1", 50}, std::pair{"Timer2", 1000}}) {
        auto* timer = game.form->findChild<QTimer*>(QString::fromLatin1(name));
        // The timer name is the failure message, telling which of the two timers is missing.
        QVERIFY2(timer, name);
        QVERIFY(!timer->isActive());
        QCOMPARE(timer->interval(), interval);
    }
    // The pause key shows the pause sign; the menu opener its arrow caption.
    QCOMPARE(game.control<HotLabel>(QStringLiteral("lblPlay"))->fontName(), QStringLiteral("Arial Black"));
    QCOMPARE(game.control<HotLabel>(QStringLiteral("Label1"))->fontName(), QStringLiteral("Wingdings 3"));
    // No solution exists before the player starts a game.
    QVERIFY(!game.form->solution().exists());
}

namespace {

// How many input boxes the main window holds when it is first painted.
struct FirstPaintOfForm1 : QObject {
    int boxes = -1; // -1: not painted
    // Installed on the application, so it sees events for every object. Only the first Paint of
    // the object named Form1 is recorded; later paints find boxes already set and are ignored.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && boxes < 0 && watched->objectName() == QLatin1String("Form1"))
            boxes = int(watched->findChildren<QLineEdit*>().size());
        // Returning false lets every event reach its target unchanged.
        return false;
    }
};

// The controls other than input boxes that share some of their place with an input box.
QStringList overlappingInputBoxes(const QWidget& window)
{
    // Checks only direct children of the window. A control overlapping several boxes is listed
    // once per box, and an empty result means no overlap.
    QStringList overlapping;
    for (const QLineEdit* box : window.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
        for (const QWidget* other : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!qobject_cast<const QLineEdit*>(other) && other->geometry().intersects(box->geometry()))
                overlapping << other->objectName();
        }
    }
    return overlapping;
}

} // namespace

// The start-up puts the first frame on the screen before it builds the squares' input boxes,
// which the window never shows; the window it hands over has all 81, disabled, placed in the tab
// order after the controls before them.
void TestForm1::firstFrameComesBeforeInputBoxes()
{
    // The filter is active only while the fixture is built, so it records the paint that happens
    // during start-up.
    FirstPaintOfForm1 firstPaint;
    qApp->installEventFilter(&firstPaint);
    GameFixture game;
    qApp->removeEventFilter(&firstPaint);
    // Zero means Form1 was first painted while it had no input boxes. If it was never painted,
    // boxes stays -1 and this fails.
    QCOMPARE(firstPaint.boxes, 0);

    QCOMPARE(game.form->findChildren<QLineEdit*>().size(), SquareCount);
    for (int n = 1; n <= SquareCount; ++n) {
        const QString name = QStringLiteral("Ruta%1").arg(n);
        QCOMPARE(game.form->findChildren<QLineEdit*>(name).size(), 1);
        // The boxes count as visible even while disabled, so they stay out of the tab chain only
        // because they are disabled.
        QVERIFY(game.control(name)->isVisible());
        QVERIFY(!game.control(name)->isEnabled());
    }
    // Built last, the boxes lie in front of all else; they overlap nothing but one another.
    QCOMPARE(overlappingInputBoxes(*game.form), QStringList{});
    QVERIFY(game.show());
    QTRY_COMPARE(focusName(), QStringLiteral("cmdNew"));
    // Disabled boxes are skipped: three forward tabs from cmdNew pass the two check boxes and wrap
    // back to cmdNew.
    QCOMPARE(game.tabWalk(true, 3), (QStringList{"chkPencil", "chkAutoCheck", "cmdNew"}));
    // Once the squares are enabled, the boxes follow cmdNew directly in the chain, forward from
    // Ruta1 and backward back to cmdNew.
    game.board().EnableAllSquares();
    QCOMPARE(game.tabWalk(true, 3), (QStringList{"Ruta1", "Ruta2", "Ruta3"}));
    QCOMPARE(game.tabWalk(false, 3), (QStringList{"Ruta2", "Ruta1", "cmdNew"}));
}

void TestForm1::stackingOrder_data()
{
    QTest::addColumn<QString>("front");
    QTest::addColumn<QString>("back");
    // Each FrontOf pair becomes one row tagged "front over back".
    for (const auto& [front, back] : FrontOf)
        QTest::newRow(qPrintable(QStringLiteral("%1 over %2").arg(QString::fromUtf8(front), QString::fromUtf8(back))))
            << QString::fromUtf8(front) << QString::fromUtf8(back);
}

void TestForm1::stackingOrder()
{
    QFETCH(QString, front);
    QFETCH(QString, back);
    GameFixture game;
    QVERIFY(game.show());
    QWidget* f = game.control(front);
    QWidget* b = game.control(back);
    QVERIFY2(f && b, "both controls of the pair exist");
    // The pair must really overlap; otherwise which one lies in front would not matter on screen.
    QVERIFY(f->geometry().intersects(b->geometry()));
    const QObjectList& order = game.form->children(); // back to front
    // Later siblings are painted over earlier ones, so the front control must come after the back
    // one in the children list.
    QVERIFY(order.indexOf(f) > order.indexOf(b));
}

// The stacking and tab orders name the window's controls by string: each name, once in its
// table, is one control of the window.
void TestForm1::orderTablesNameOneControlEach()
{
    // The window is never shown here; the check only needs the controls to exist.
    GameFixture game;

    QStringList stacked;
    for (std::string_view name : StackingOrder)
        stacked << toQString(name);
    QStringList chained;
    // A stop with count 0 names one control as it stands. A stop with count 3 stands for its name
    // followed by 1, 2 and 3.
    for (const TabStop& stop : TabOrder) {
        const QString name = toQString(stop.name);
        if (stop.count == 0)
            chained << name;
        for (int n = 1; n <= stop.count; ++n)
            chained << name + QString::number(n);
    }
    // Problems are gathered rather than failing at the first, so one run reports every bad name in
    // both tables.
    QStringList faults;
    for (QStringList* table : {&stacked, &chained}) {
        for (const QString& name : *table) {
            // Only direct children count, matching how the stacking test reads the window's
            // children list.
            const qsizetype controls = game.form->findChildren<QWidget*>(name, Qt::FindDirectChildrenOnly).size();
            if (controls != 1)
                faults << QStringLiteral("%1: %2 controls").arg(name).arg(controls);
        }
        // removeDuplicates returns how many entries it dropped. Any nonzero result adds one fault
        // for that table, however many names repeat.
        if (table->removeDuplicates() != 0)
            faults << QStringLiteral("a name twice in one table");
    }
    QCOMPARE(faults, QStringList{});
}

void TestForm1::quitAndCloseEndAtOnce_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("quit key") << QStringLiteral("cmdQuit");
    QTest::newRow("close mark") << QStringLiteral("lblClose");
}

void TestForm1::quitAndCloseEndAtOnce()
{
    QFETCH(QString, key);
    GameFixture game;
    QVERIFY(game.show());
    game.clickOn(key);
    // Exactly one end request: the key must neither be ignored nor end the game twice.
    QCOMPARE(game.endRequests, 1);
}

void TestForm1::systemCloseEndsTheGame()
{
    GameFixture game;
    QVERIFY(game.show());
    // The about window is opened first, so closing the main window must still end the game with
    // another window open.
    game.clickAt(game.centreOf(QStringLiteral("lblAbout")));
    QVERIFY(game.form->aboutWindow());
    game.form->close();
    QCOMPARE(game.endRequests, 1);
}

void TestForm1::minimiseKeyOwnsItsOverlaps_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("minimises");
    // Points are given in the window's twip layout. The minimise key spans 8400 to 8700,
    // overlapping the about key (8100 to 8415) and the close mark (8685 to 9000).
    QTest::newRow("middle") << GameFixture::at(8550, 150) << true;
    // x = 8400 lies on both the about key and the minimise key; FrontOf puts minimise in front, so
    // it must minimise.
    QTest::newRow("overlap with about key") << GameFixture::at(8400, 150) << true;
    QTest::newRow("overlap with close mark") << GameFixture::at(8685, 150) << true;
    // x = 8250 lies on the about key alone, and 3000 on the drag strip alone; neither minimises.
    QTest::newRow("about key") << GameFixture::at(8250, 150) << false;
    QTest::newRow("drag strip") << GameFixture::at(3000, 150) << false;
}

void TestForm1::minimiseKeyOwnsItsOverlaps()
{
    QFETCH(QPoint, point);
    QFETCH(bool, minimises);
    GameFixture game;
    QVERIFY(game.show());
    game.clickAt(point);
    QCOMPARE(bool(game.form->windowState() & Qt::WindowMinimized), minimises);
    // None of these clicks may end the game, including the ones over the close mark's neighbour.
    QCOMPARE(game.endRequests, 0);
}

void TestForm1::dragStripMovesWindowWithLeftButtonOnly_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    // Lets the release land away from the final move, to show the window follows the release point
    // too.
    QTest::addColumn<QPoint>("releaseBeyond"); // the release this far past the last move
    QTest::addColumn<bool>("moves");
    QTest::newRow("left") << Qt::LeftButton << QPoint() << true;
    QTest::newRow("left, released past the last move") << Qt::LeftButton << QPoint(25, -15) << true;
    QTest::newRow("right") << Qt::RightButton << QPoint() << false;
    QTest::newRow("middle") << Qt::MiddleButton << QPoint() << false;
}

void TestForm1::dragStripMovesWindowWithLeftButtonOnly()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, releaseBeyond);
    QFETCH(bool, moves);
    GameFixture game;
    QVERIFY(game.show());
    const QPoint start = game.form->pos();
    // Grips the strip at twips (3000, 150) and drags it 80 right and 60 down with the given
    // button.
    GameFixture::drag(game.form.get(), GameFixture::at(3000, 150), {80, 60}, button, releaseBeyond);
    // The window ends under the point gripped, wherever the release came.
    QTRY_COMPARE_WITH_TIMEOUT(game.form->pos(), moves ? start + QPoint(80, 60) + releaseBeyond : start, WaitMs);
    // After the release the window stays where it was left, the pointer on the strip or off it.
    const QPoint settled = game.form->pos();
    // Pointer moves after the release, off the strip and back onto it, must not drag the window
    // any further.
    game.moveTo(GameFixture::at(3000, 4000));
    game.moveTo(GameFixture::at(3600, 150));
    QCOMPARE(game.form->pos(), settled);
}

void TestForm1::captionKeysNeverDrag_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("about key") << QStringLiteral("lblAbout");
    QTest::newRow("minimise key") << QStringLiteral("lblMinimize");
    QTest::newRow("close mark") << QStringLiteral("lblClose");
}

void TestForm1::captionKeysNeverDrag()
{
    QFETCH(QString, key);
    GameFixture game;
    QVERIFY(game.show());
    const QPoint start = game.form->pos();
    // Dragging from the centre of a key on the caption strip must leave the window where it was.
    GameFixture::drag(game.form.get(), game.centreOf(key), {-40, 30});
    QCOMPARE(game.form->pos(), start);
}

void TestForm1::printKeyLeavesTheGameAlone()
{
    GameFixture game;
    QVERIFY(game.show());
    game.clickOn(QStringLiteral("cmdPrint"));
    // The print key calls the printer exactly once.
    QCOMPARE(game.printer->calls, 1);
    QCOMPARE(game.endRequests, 0);
    // After printing the game neither ends nor hides its window.
    QVERIFY(game.form->isVisible());
}

// Creates the application and runs every private slot of TestForm1 in turn.
QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
