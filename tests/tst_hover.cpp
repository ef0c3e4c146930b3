// The hover rule: a move over a key shows its highlight alone, a move over a neutral surface puts
// it out, a move anywhere else leaves it. Moves go through the window, so they reach whatever
// lies in front at that place.

#include "gamefixture.h"

#include "generator/newgame.h"
#include "hover/hoverpictures.h"

namespace {

// Keys that can be reached with the level menu closed, and a point inside each (twips).
struct KeyPoint {
    const char* picture;
    int x, y;
};
const KeyPoint Keys[] = {
    {"Image1", 1700, 900},   {"Image2", 3400, 900},    {"Image3", 5200, 900},   {"Image4", 6900, 900},
    {"imgHint", 8100, 2500}, {"imgEtt", 800, 2300},    {"imgTva", 800, 2800},   {"imgTre", 800, 3200},
    {"imgFyra", 800, 3700},  {"imgFem", 800, 4100},    {"imgSex", 800, 4600},   {"imgSju", 800, 5000},
    {"imgAtta", 800, 5500},  {"imgNio", 800, 5900},    {"imgBlank", 800, 6400}, {"imgLoad", 1700, 7800},
    {"imgSave", 3400, 7800}, {"imgPrint", 5200, 7800}, {"imgQuit", 6900, 7800},
};

QPoint tw(int x, int y)
{
    return GameFixture::at(x, y);
}

} // namespace

class TestHover : public QObject {
    Q_OBJECT
private slots:
    void nothingHighlightedAtStart();
    void moves_data();
    void moves();
    void neverMoreThanOne();
    void openMenuCoversTheHintKey_data();
    void openMenuCoversTheHintKey();
    void loadingNoticeIsNeutralWhileShown();
    void clickKeepsHighlight();
    void hideWritesOnlyChanges();
};

void TestHover::nothingHighlightedAtStart()
{
    GameFixture game;
    QVERIFY(game.show());
    QVERIFY(game.shownPictures().isEmpty());
}

void TestHover::moves_data()
{
    QTest::addColumn<QList<QPoint>>("path");
    QTest::addColumn<QString>("shown"); // empty: none

    for (const KeyPoint& key : Keys)
        QTest::newRow(key.picture) << QList<QPoint>{tw(key.x, key.y)} << QString::fromUtf8(key.picture);

    QTest::newRow("key to key moves the highlight") << QList<QPoint>{tw(1700, 900), tw(3400, 900)} << "Image2";
    QTest::newRow("bare background puts it out") << QList<QPoint>{tw(1700, 900), tw(4500, 1300)} << "";
    QTest::newRow("status strip background puts it out") << QList<QPoint>{tw(6900, 7800), tw(8850, 8300)} << "";
    QTest::newRow("key 1/2 strip belongs to key 2") << QList<QPoint>{tw(800, 2300), tw(800, 2595)} << "imgTva";
    QTest::newRow("moving down the pad") << QList<QPoint>{tw(800, 3700), tw(800, 4100)} << "imgFem";
    QTest::newRow("picture margin keeps it") << QList<QPoint>{tw(1700, 900), tw(935, 900)} << "Image1";
    QTest::newRow("picture margin without picture is background") << QList<QPoint>{tw(3400, 900), tw(935, 900)} << "";

    // Surfaces without mouse-move handling leave the highlight as it is.
    const std::pair<const char*, QPoint> Inert[] = {
        {"about key", tw(8250, 150)},
        {"minimise key", tw(8550, 150)},
        {"close mark", tw(8850, 150)},
        {"drag strip", tw(3000, 150)},
        {"Numbers left:", tw(3300, 8300)},
        {"Level:", tw(5000, 8300)},
        {"Time:", tw(6800, 8300)},
        {"counter", tw(4400, 8300)},
        {"level name in status", tw(5500, 8300)},
        {"time display", tw(7500, 8300)},
        {"disabled pause key", tw(8450, 8300)},
        {"pencil caption", tw(7700, 5700)},
        {"pencil box", tw(7400, 5700)},
        {"auto-check caption", tw(7700, 6300)},
        {"auto-check box", tw(7400, 6330)},
    };
    for (const auto& [what, point] : Inert)
        QTest::newRow(what) << QList<QPoint>{tw(5200, 7800), point} << "imgPrint";

    // Neutral surfaces put the highlight out.
    const std::pair<const char*, QPoint> Neutral[] = {
        {"square label", tw(1900, 1900)},        {"centre square", tw(4400, 4400)}, {"last square", tw(6900, 6900)},
        {"Difficulty: caption", tw(7500, 1500)}, {"level name", tw(7500, 1750)},    {"menu opener", tw(8500, 1750)},
    };
    for (const auto& [what, point] : Neutral)
        QTest::newRow(what) << QList<QPoint>{tw(5200, 7800), point} << "";

    // The level entries can't be reached while the menu is closed: the hint key lies there.
    QTest::newRow("closed menu: hint key") << QList<QPoint>{tw(7500, 2300)} << "imgHint";
}

void TestHover::moves()
{
    QFETCH(QList<QPoint>, path);
    QFETCH(QString, shown);
    GameFixture game;
    QVERIFY(game.show());
    for (const QPoint& p : path)
        game.moveTo(p);
    const QStringList expected = shown.isEmpty() ? QStringList{} : QStringList{shown};
    QCOMPARE(game.shownPictures(), expected);
}

void TestHover::neverMoreThanOne()
{
    GameFixture game;
    QVERIFY(game.show());
    // Sweep the whole window in a coarse raster, checking after every move.
    for (int y = 0; y < 570; y += 7) {
        for (int x = 0; x < 600; x += 13) {
            game.moveTo({x, y});
            QVERIFY2(game.shownPictures().size() <= 1, qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
        }
    }
}

void TestHover::openMenuCoversTheHintKey_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("shown");
    QTest::newRow("upper hint key") << tw(8100, 2300) << "imgVeryEasy";
    QTest::newRow("lower hint key") << tw(8100, 2700) << "imgEasy";
    QTest::newRow("Medium") << tw(8100, 3300) << "imgMedium";
    QTest::newRow("Hard") << tw(8100, 3800) << "imgHard";
    QTest::newRow("Very Hard") << tw(8100, 4400) << "imgVeryHard";
    QTest::newRow("Easy over Very Easy") << tw(8100, 2495) << "imgEasy";
}

void TestHover::openMenuCoversTheHintKey()
{
    QFETCH(QPoint, point);
    QFETCH(QString, shown);
    GameFixture game;
    QVERIFY(game.show());
    game.clickOn(QStringLiteral("Label1"));
    game.moveTo(point);
    QCOMPARE(game.shownPictures(), QStringList{shown});
}

void TestHover::loadingNoticeIsNeutralWhileShown()
{
    GameFixture game;
    QVERIFY(game.show());
    const QPoint notice = tw(1000, 8300);
    game.moveTo(tw(1700, 7800));
    game.moveTo(notice); // hidden notice: the bare strip, which puts the highlight out as well
    QVERIFY(game.shownPictures().isEmpty());
    game.clickOn(QStringLiteral("lblNewGame"));
    QVERIFY(game.control(QStringLiteral("lblLoading"))->isVisible());
    game.moveTo(tw(1700, 7800));
    QCOMPARE(game.shownPictures(), QStringList{"imgLoad"});
    game.moveTo(notice);
    QCOMPARE(game.control(QStringLiteral("lblLoading")), game.form->childAt(notice));
    QVERIFY(game.shownPictures().isEmpty());
}

void TestHover::clickKeepsHighlight()
{
    GameFixture game;
    QVERIFY(game.show());
    game.moveTo(tw(5200, 7800));
    game.clickAt(tw(5200, 7800));
    QCOMPARE(game.shownPictures(), QStringList{"imgPrint"});
}

void TestHover::hideWritesOnlyChanges()
{
    GameFixture game;
    QVERIFY(game.show());
    game.moveTo(tw(1700, 900));
    HotLabel* shown = game.form->hover().picture("Image1");
    QVERIFY(shown->isVisible());
    // Staying on the key must not hide and show its picture again: that would repaint it.
    int hides = 0;
    struct Counter : QObject {
        int* hides;
        explicit Counter(int* h)
            : hides(h)
        {
        }
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Hide)
                ++*hides;
            return false;
        }
    } counter(&hides);
    shown->installEventFilter(&counter);
    game.moveTo(tw(1710, 910));
    game.moveTo(tw(1720, 920));
    QCOMPARE(hides, 0);
    QVERIFY(shown->isVisible());
    game.moveTo(tw(4500, 1300));
    QCOMPARE(hides, 1);
}

QTEST_MAIN(TestHover)
#include "tst_hover.moc"
