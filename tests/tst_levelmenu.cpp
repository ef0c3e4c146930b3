// The level menu, the difficulty line and the level caption on the real main window.

#include "gamefixture.h"
#include "glyphshape.h"

#include "board/clock.h"
#include "controlkit/strings.h"
#include "generator/generatordesign.h"
#include "generator/levelmenu.h"
#include "hover/hovertable.h"

#include <QSignalSpy>
#include <QtTest>

#include <optional>

namespace {

// Shape1 is checked together with the entries in menuState, and it is the control that takes
// clicks on the open menu's uncovered margins in otherClicksLeaveItOpen.
const QString Backdrop = QStringLiteral("Shape1");
const QString Opener = QStringLiteral("Label1");
const QString HintKey = QStringLiteral("cmdHint");

// A spot of the window where no control lies.
constexpr QPoint BareBackground{20, 300};

// Collects the hot-area names of Levels in table order, so menuState and highlightFollowsTheMouse
// walk the entries in the same order the menu table gives them.
QStringList entryNames()
{
    QStringList names;
    for (const LevelEntry& level : Levels)
        names << toQString(level.hotArea);
    return names;
}

// Linear search of HoverKeys by hot area. With no match it returns an empty string, so an
// expectation built as QStringList{pictureOf(x)} would then hold one empty name rather than none.
QString pictureOf(const QString& entry)
{
    for (const HoverKey& key : HoverKeys) {
        if (toQString(key.hotArea) == entry)
            return toQString(key.picture);
    }
    return {};
}

} // namespace

class TestLevelMenu : public QObject {
    Q_OBJECT

private:
    // Held in an optional so init can build a fresh fixture and cleanup can destroy it. Every test
    // function and every data row therefore starts from a newly started game.
    std::optional<GameFixture> m_game;

    // Dereferences m_game, so it is only valid between init and cleanup.
    LevelMenu& menu() const { return m_game->form->levelMenu(); }

    // Difficulty and the two captions that show it.
    QString level() const
    {
        // Joins the menu's Difficulty and both captions with '|' so one QCOMPARE proves all three
        // agree. everywhere builds the matching expectation, for example "Medium|Medium|Medium".
        return QStringList{menu().Difficulty(), m_game->control<HotLabel>(QStringLiteral("lblSvårighetsgrad"))->text(),
                           m_game->control<HotLabel>(QStringLiteral("lblLevel"))->text()}
            .join(QLatin1Char('|'));
    }
    static QString everywhere(const QString& name) { return QStringList{name, name, name}.join(QLatin1Char('|')); }

    // "open", "closed", or which of the menu's six controls stray from the rest.
    QString menuState() const
    {
        // Splits the backdrop and every entry into shown and hidden. For example, if only Shape1
        // were visible the result would be "shown: Shape1", which names the straying control in a
        // failure message.
        QStringList shown;
        QStringList hidden;
        for (const QString& name : QStringList{Backdrop} + entryNames())
            (m_game->control(name)->isVisible() ? shown : hidden) << name;
        if (hidden.isEmpty())
            return QStringLiteral("open");
        if (shown.isEmpty())
            return QStringLiteral("closed");
        return QStringLiteral("shown: ") + shown.join(QLatin1Char(' '));
    }

    // A QCOMPARE failure here returns only from this helper. The test is already marked failed,
    // but the caller's remaining steps still run.
    void openMenu() const
    {
        m_game->clickOn(Opener);
        QCOMPARE(menuState(), QStringLiteral("open"));
    }

    // The uncovered parts of the open menu and other controls without click handling.
    QPoint pointOf(const QString& where) const
    {
        // QRect right() and bottom() are inclusive, so the margin points lie on the backdrop's
        // outermost column or row. "gap under Medium" is the first row below lblMedium. Any other
        // name falls through to that control's centre.
        const QRect menu = m_game->placeOf(Backdrop);
        if (where == QLatin1String("top margin"))
            return {menu.center().x(), menu.top()};
        if (where == QLatin1String("right margin"))
            return {menu.right(), m_game->centreOf(QStringLiteral("lblEasy")).y()};
        if (where == QLatin1String("left margin"))
            return {menu.left(), m_game->centreOf(QStringLiteral("lblVeryHard")).y()};
        if (where == QLatin1String("gap under Medium"))
            return {menu.center().x(), m_game->placeOf(QStringLiteral("lblMedium")).bottom() + 1};
        return m_game->centreOf(where);
    }

private slots:
    // QtTest calls init before each test function and each data row, and cleanup after it, so no
    // state carries over between rows.
    void init() { QVERIFY(startGame(m_game)); }
    void cleanup() { m_game.reset(); }

    void startsClosedAtMedium()
    {
        QCOMPARE(level(), everywhere(QStringLiteral("Medium")));
        QCOMPARE(menuState(), QStringLiteral("closed"));
    }

    // A second click on the opener must leave the menu open: the opener only opens it.
    void openerDoesNotToggle()
    {
        openMenu();
        m_game->clickOn(Opener);
        QCOMPARE(menuState(), QStringLiteral("open"));
        QCOMPARE(level(), everywhere(QStringLiteral("Medium")));
    }

    void pickSetsTheLevel_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("level");
        // Each row first picks the entry two places further on, wrapping with the modulo, so the
        // level being tested is reached from another one. For the last index, (i + 2) wraps to
        // index 1. The extra final row picks the current level again.
        for (std::size_t i = 0; i < Levels.size(); ++i) {
            const LevelEntry& other = Levels[(i + 2) % Levels.size()];
            QTest::addRow("%s", Levels[i].name.data())
                << toQString(other.hotArea) << toQString(Levels[i].hotArea) << toQString(Levels[i].name);
        }
        QTest::newRow("the current level again") << "lblMedium"
                                                 << "lblMedium"
                                                 << "Medium";
    }

    void pickSetsTheLevel()
    {
        QFETCH(QString, from);
        QFETCH(QString, entry);
        QFETCH(QString, level);
        // Starting the clock at 30 seconds lets the end of the test prove the pick neither stopped
        // nor reset it.
        m_game->form->clock().StartClock(30);
        openMenu();
        // Picking from closes the menu, which is why it is opened a second time before the entry
        // under test.
        m_game->clickOn(from);
        openMenu();
        // Hovering first proves the entry lights its own picture before the click has to put it
        // out.
        m_game->moveOnto(entry);
        QCOMPARE(m_game->shownPictures(), QStringList{pictureOf(entry)});

        m_game->clickOn(entry);
        QCOMPARE(this->level(), everywhere(level));
        QCOMPARE(menuState(), QStringLiteral("closed"));
        QCOMPARE(m_game->shownPictures(), QStringList());
        // A pick is for the next game: the clock goes on.
        QVERIFY(m_game->form->clock().isRunning());
        QCOMPARE(m_game->form->clock().ElapsedSeconds(), std::int16_t(30));
    }

    // The pointer rests on the background before the highlight comes, so only the click can put
    // it out.
    void backgroundClickCloses_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("highlighted");
        QTest::newRow("open, an entry lit") << true << "lblHard";
        QTest::newRow("open, a key lit") << true << "cmdQuit";
        QTest::newRow("closed, a key lit") << false << "cmdQuit";
    }

    void backgroundClickCloses()
    {
        QFETCH(bool, open);
        QFETCH(QString, highlighted);
        // Guards the premise: if a control lay at this spot, the click would go to that control
        // instead of the background.
        QCOMPARE(m_game->nameAt(BareBackground), QString());
        if (open)
            openMenu();
        m_game->moveTo(BareBackground);
        // Emitting mouseMoved directly lights the highlight while the pointer stays on the
        // background. This way no later move can be what puts it out.
        emit m_game->control<HotLabel>(highlighted)->mouseMoved();
        QCOMPARE(m_game->shownPictures(), QStringList{pictureOf(highlighted)});

        m_game->clickAt(BareBackground);
        QCOMPARE(menuState(), QStringLiteral("closed"));
        QCOMPARE(m_game->shownPictures(), QStringList());
        QCOMPARE(level(), everywhere(QStringLiteral("Medium")));
    }

    void otherClicksLeaveItOpen_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("target"); // what takes the mouse there
        QTest::newRow("Difficulty:") << "Label3"
                                     << "Label3";
        QTest::newRow("level name") << "lblSvårighetsgrad"
                                    << "lblSvårighetsgrad";
        QTest::newRow("menu top margin") << "top margin"
                                         << "Shape1";
        QTest::newRow("menu right margin") << "right margin"
                                           << "Shape1";
        QTest::newRow("menu left margin") << "left margin"
                                          << "Shape1";
        QTest::newRow("gap between Medium and Hard") << "gap under Medium"
                                                     << "Shape1";
        QTest::newRow("level in the status strip") << "lblLevel"
                                                   << "lblLevel";
        QTest::newRow("time display") << "lblTime"
                                      << "lblTime";
    }

    void otherClicksLeaveItOpen()
    {
        QFETCH(QString, where);
        QFETCH(QString, target);
        openMenu();
        const QPoint p = pointOf(where);
        // Confirms which control actually receives the click there, so each row exercises the
        // surface it names.
        QCOMPARE(m_game->nameAt(p), target);
        m_game->clickAt(p);
        QCOMPARE(menuState(), QStringLiteral("open"));
        QCOMPARE(level(), everywhere(QStringLiteral("Medium")));
    }

    // Where neighbouring entries overlap, the lower one takes the click.
    void overlapsPickTheLowerEntry_data()
    {
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("level");
        QTest::newRow("Very Easy / Easy") << "lblVeryEasy"
                                          << "lblEasy"
                                          << "Easy";
        QTest::newRow("Easy / Medium") << "lblEasy"
                                       << "lblMedium"
                                       << "Medium";
        QTest::newRow("Hard / Very Hard") << "lblHard"
                                          << "lblVeryHard"
                                          << "Very Hard";
    }

    void overlapsPickTheLowerEntry()
    {
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        QFETCH(QString, level);
        openMenu();
        // The two entries' rectangles are intersected, and the centre of their common strip is
        // clicked.
        const QRect overlap = m_game->placeOf(upper) & m_game->placeOf(lower);
        QVERIFY(!overlap.isEmpty());
        m_game->clickAt(overlap.center());
        QCOMPARE(this->level(), everywhere(level));
    }

    // The open menu covers the hint key: its place belongs to the entries lying over it.
    void menuCoversTheHintKey_data()
    {
        QTest::addColumn<bool>("upperPart");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("picture");
        QTest::newRow("upper part") << true << "Very Easy"
                                    << "imgVeryEasy";
        QTest::newRow("lower part") << false << "Easy"
                                    << "imgEasy";
    }

    void menuCoversTheHintKey()
    {
        QFETCH(bool, upperPart);
        QFETCH(QString, level);
        QFETCH(QString, picture);
        // Keeps the point two pixels inside the hint key's top or bottom edge, so it lands on the
        // key rather than on a neighbour.
        constexpr int Inset = 2;
        const QRect hint = m_game->placeOf(HintKey);
        const QPoint p(hint.center().x(), upperPart ? hint.top() + Inset : hint.bottom() - Inset);
        // The spy's count must still be one after the click with the menu open, which shows the
        // entry lying over the key took that click.
        QSignalSpy hintClicks(m_game->control<HotLabel>(HintKey), &HotLabel::clicked);
        m_game->clickAt(p);
        QCOMPARE(hintClicks.count(), 1); // closed, the point is the hint key's

        openMenu();
        m_game->moveTo(p);
        QCOMPARE(m_game->shownPictures(), QStringList{picture});
        m_game->clickAt(p);
        QCOMPARE(hintClicks.count(), 1);
        QCOMPARE(this->level(), everywhere(level));
        QCOMPARE(menuState(), QStringLiteral("closed"));
    }

    void highlightFollowsTheMouse()
    {
        openMenu();
        // Starting on the opener, which puts out any highlight, means every entry visited
        // afterwards must light its own picture.
        m_game->moveOnto(Opener);
        for (const QString& entry : entryNames()) {
            m_game->moveOnto(entry);
            QCOMPARE(m_game->shownPictures(), QStringList{pictureOf(entry)});
        }
    }

    void surfacesAroundTheMenu_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("putsOut");
        QTest::newRow("opener") << "Label1" << true;
        QTest::newRow("Difficulty:") << "Label3" << true;
        QTest::newRow("level name") << "lblSvårighetsgrad" << true;
        QTest::newRow("uncovered menu") << "gap under Medium" << false;
        QTest::newRow("level in the status strip") << "lblLevel" << false;
    }

    void surfacesAroundTheMenu()
    {
        QFETCH(QString, where);
        QFETCH(bool, putsOut);
        openMenu();
        m_game->moveOnto(QStringLiteral("lblMedium"));
        QCOMPARE(m_game->shownPictures(), QStringList{QStringLiteral("imgMedium")});
        // Rows whose surface has no move handling must leave imgMedium lit. In every row the menu
        // stays open, because moving never closes it.
        m_game->moveTo(pointOf(where));
        QCOMPARE(m_game->shownPictures(), putsOut ? QStringList() : QStringList{QStringLiteral("imgMedium")});
        QCOMPARE(menuState(), QStringLiteral("open"));
    }

    void openerShowsDownArrow()
    {
        HotLabel* opener = m_game->control<HotLabel>(Opener);
        // The arrow's direction is judged from the painted pixels by pointsDown, not from the
        // character code.
        QCOMPARE(opener->text(), QStringLiteral("q"));
        QCOMPARE(opener->fontName(), QStringLiteral("Wingdings 3"));
        QVERIFY(glyphshape::pointsDown(glyphshape::paintOnWhite(*opener)));
    }
};

// QTEST_MAIN creates the application object and runs every private slot, calling init and cleanup
// around each one.
QTEST_MAIN(TestLevelMenu)
#include "tst_levelmenu.moc"
