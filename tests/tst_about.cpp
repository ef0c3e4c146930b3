// The About window: one at a time, in front when shown again, rebuilt from its design after
// closing, deaf to the keyboard, dragged by its strip.

#include "gamefixture.h"

#include "app/aboutdesign.h"

#include <QApplication>
#include <QPointer>

namespace {

// Counts the visible top-level widgets named frmAbout, adding each bool as 0 or 1, so a window
// that is hidden or already deleted is not counted and the tests can require exactly one.
int openAboutWindows()
{
    int open = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        open += w->objectName() == QLatin1String("frmAbout") && w->isVisible();
    return open;
}

struct AboutFixture : GameFixture {
    // Clicks the main window's lblAbout control and takes the window the form reports. It then
    // waits until that window is exposed, so later mouse events reach a mapped window. A failed
    // wait only warns, and the test then fails on its own checks. Returns null when the form
    // reports no About window.
    AboutWindow* open()
    {
        clickOn(QStringLiteral("lblAbout"));
        AboutWindow* about = form->aboutWindow();
        if (about && !QTest::qWaitForWindowExposed(about, WaitMs))
            qWarning("About window not exposed");
        return about;
    }
    // The pixel centre of a Twips place, used as a mouse target on the About window.
    static QPoint centre(const Twips& place) { return place.toPixelRect().center(); }
    // The About window's child named Image1 is the close highlight; its visibility is what the
    // highlight tests read.
    static QWidget* hover(AboutWindow* about) { return about->findChild<QWidget*>(QStringLiteral("Image1")); }
};

} // namespace

class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void opensFromItsDesign();
    void showingAgainKeepsTheOneWindow();
    void closeHighlight_data();
    void closeHighlight();
    void closes_data();
    void closes();
    void reopensFromItsDesign();
    void keysDoNothing_data();
    void keysDoNothing();
    void dragMovesOnlyTheAboutWindow();
};

void TestAbout::opensFromItsDesign()
{
    AboutFixture game;
    QVERIFY(game.show());
    // No About window exists before lblAbout is clicked.
    QCOMPARE(openAboutWindows(), 0);
    AboutWindow* about = game.open();
    QVERIFY(about);
    QCOMPARE(about->windowTitle(), QStringLiteral("About Orvanel Sudoku"));
    QCOMPARE(about->size(), QSize(600, 570));
    QVERIFY(about->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!about->parentWidget()); // not owned by the main window
    QVERIFY(!AboutFixture::hover(about)->isVisible());
    // Each control's geometry must equal its design rectangle in Twips converted by toPixelRect.
    QCOMPARE(about->findChild<QWidget*>("lblClose")->geometry(), (Twips{7190, 7760, 1590, 525}.toPixelRect()));
    QCOMPARE(about->findChild<QWidget*>("lblClose2")->geometry(), (Twips{8685, -15, 255, 345}.toPixelRect()));
    QCOMPARE(about->findChild<QWidget*>("lblHandle")->geometry(), (Twips{0, 0, 9135, 375}.toPixelRect()));
    // The highlight's rectangle (top 7740, height 555, bottom 8295) encloses lblClose's (top 7760,
    // height 525, bottom 8285), so it frames the key by 20 twips above and 10 below.
    QCOMPARE(AboutFixture::hover(about)->geometry(), (Twips{7190, 7740, 1590, 555}.toPixelRect()));
    QCOMPARE(openAboutWindows(), 1);
}

void TestAbout::showingAgainKeepsTheOneWindow()
{
    AboutFixture game;
    QVERIFY(game.show());
    AboutWindow* first = game.open();
    // The highlight is lit and the window moved before the second click. The reopened window must
    // keep both, which shows it is the same window brought forward and not a rebuilt one.
    QTest::mouseMove(first->windowHandle(), AboutFixture::centre(AboutCloseKeyPlace));
    QVERIFY(AboutFixture::hover(first)->isVisible());
    first->move(first->pos() + QPoint(30, 20));
    const QPoint dragged = first->pos();

    // Activating the main window first means the second click has to bring the About window back
    // in front.
    game.form->activateWindow();
    AboutWindow* second = game.open();
    QCOMPARE(second, first);
    QCOMPARE(openAboutWindows(), 1);
    QCOMPARE(second->pos(), dragged);
    QVERIFY(AboutFixture::hover(second)->isVisible());
    // Activation arrives through the event loop, so it is polled for up to WaitMs.
    QTRY_VERIFY_WITH_TIMEOUT(second->isActiveWindow(), WaitMs);
}

void TestAbout::closeHighlight_data()
{
    // Each row is a mouse path in the About window's pixels, and only where it ends decides.
    // Leaving the key onto the strip, the close mark or the picture's margin keeps the highlight
    // lit; the plain background puts it out.
    QTest::addColumn<QList<QPoint>>("path");
    QTest::addColumn<bool>("highlighted");
    const QPoint key = AboutCloseKeyPlace.toPixelRect().center();
    QTest::newRow("over CLOSE") << QList<QPoint>{key} << true;
    QTest::newRow("then background") << QList<QPoint>{key, {300, 300}} << false;
    QTest::newRow("then drag strip") << QList<QPoint>{key, {200, 10}} << true;
    QTest::newRow("then close mark") << QList<QPoint>{key, AboutCloseMarkPlace.toPixelRect().center()} << true;
    // toPixels(7745) lies between the picture's top (7740) and the key's top (7760), so the point
    // is on the picture but just above the key.
    QTest::newRow("then picture margin") << QList<QPoint>{key, {key.x(), toPixels(7745)}} << true;
    QTest::newRow("background only") << QList<QPoint>{{300, 300}} << false;
}

void TestAbout::closeHighlight()
{
    QFETCH(QList<QPoint>, path);
    QFETCH(bool, highlighted);
    AboutFixture game;
    QVERIFY(game.show());
    AboutWindow* about = game.open();
    for (const QPoint& p : path)
        QTest::mouseMove(about->windowHandle(), p);
    QCOMPARE(AboutFixture::hover(about)->isVisible(), highlighted);
}

void TestAbout::closes_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("CLOSE key") << QStringLiteral("lblClose");
    QTest::newRow("close mark") << QStringLiteral("lblClose2");
}

void TestAbout::closes()
{
    QFETCH(QString, key);
    AboutFixture game;
    QVERIFY(game.show());
    game.moveTo(GameFixture::at(1700, 900)); // a highlight on the main window must survive
    QPointer<AboutWindow> about = game.open();
    QTest::mouseClick(about->windowHandle(), Qt::LeftButton, {}, about->findChild<QWidget*>(key)->geometry().center());
    QTRY_VERIFY_WITH_TIMEOUT(about.isNull(), WaitMs);
    QCOMPARE(openAboutWindows(), 0);
    // Closing the About window must not count as a request to end the game.
    QCOMPARE(game.endRequests, 0);
    QVERIFY(game.form->isVisible());
    QVERIFY(game.control("Image1")->isVisible());
}

void TestAbout::reopensFromItsDesign()
{
    AboutFixture game;
    QVERIFY(game.show());
    QPointer<AboutWindow> first = game.open();
    // The highlight is lit just before the click. The reopened window must show it off, so the
    // window is built again from its design and keeps no state from the closed one.
    QTest::mouseMove(first->windowHandle(), AboutCloseKeyPlace.toPixelRect().center());
    QTest::mouseClick(first->windowHandle(), Qt::LeftButton, {}, AboutCloseKeyPlace.toPixelRect().center());
    QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), WaitMs);
    AboutWindow* again = game.open();
    QVERIFY(again);
    QVERIFY(!AboutFixture::hover(again)->isVisible());
    QCOMPARE(openAboutWindows(), 1);
}

void TestAbout::keysDoNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("letter") << int(Qt::Key_Q);
}

void TestAbout::keysDoNothing()
{
    QFETCH(int, key);
    AboutFixture game;
    QVERIFY(game.show());
    AboutWindow* about = game.open();
    // Keys go to the active window, so the test waits until the About window is active before
    // typing.
    QTRY_VERIFY_WITH_TIMEOUT(about->isActiveWindow(), WaitMs);
    QTest::keyClick(about, Qt::Key(key));
    // Each key is sent plain and then with Alt. Neither closes the window nor asks the game to
    // end.
    QTest::keyClick(about, Qt::Key(key), Qt::AltModifier);
    QVERIFY(about->isVisible());
    QCOMPARE(openAboutWindows(), 1);
    QCOMPARE(game.endRequests, 0);
}

void TestAbout::dragMovesOnlyTheAboutWindow()
{
    AboutFixture game;
    QVERIFY(game.show());
    AboutWindow* about = game.open();
    const QPoint mainPlace = game.form->pos();
    const QPoint start = about->pos();
    // The press at (200, 10) lands on the strip. Moving by (50, 40) must shift the About window by
    // exactly that offset and leave the main window where it was.
    GameFixture::drag(about, {200, 10}, {50, 40});
    QTRY_COMPARE_WITH_TIMEOUT(about->pos(), start + QPoint(50, 40), WaitMs);
    QCOMPARE(game.form->pos(), mainPlace);

    // A press on the close mark never drags.
    const QPoint moved = about->pos();
    QPointer<AboutWindow> stillOpen = about;
    // The drag from the close mark is checked against the position after the first drag.
    GameFixture::drag(about, AboutCloseMarkPlace.toPixelRect().center(), {-60, 40});
    // The release far from the mark is no click: the window stays open, where it was.
    QVERIFY(!stillOpen.isNull());
    QCOMPARE(about->pos(), moved);
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
