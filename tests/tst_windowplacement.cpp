// Where a window opens: centred in the screen's free area, its top-left corner kept inside that
// area when the window is taller or wider, so that its title strip can always be reached.

#include "controlkit/skinnedwindow.h"

#include <QTest>

class TestWindowPlacement : public QObject {
    Q_OBJECT
private slots:
    void centredWithItsCornerOnTheScreen_data();
    void centredWithItsCornerOnTheScreen();
};

void TestWindowPlacement::centredWithItsCornerOnTheScreen_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("place");
    // Windows that fit stand exactly in the middle, as they always have.
    QTest::newRow("main window, 1024 x 768") << QRect(0, 0, 1024, 768) << QSize(600, 570) << QPoint(212, 99);
    QTest::newRow("main window, panel on top") << QRect(0, 30, 1024, 738) << QSize(600, 570) << QPoint(212, 114);
    QTest::newRow("result window, 1024 x 768") << QRect(0, 0, 1024, 768) << QSize(470, 201) << QPoint(277, 283);
    QTest::newRow("just fits") << QRect(0, 0, 600, 570) << QSize(600, 570) << QPoint(0, 0);
    QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << QSize(600, 570) << QPoint(2260, 227);
    // Taller than the screen: centred across, at the top.
    QTest::newRow("twice the size on 1280 x 1024") << QRect(0, 0, 640, 512) << QSize(600, 570) << QPoint(20, 0);
    QTest::newRow("taller, panel on top") << QRect(0, 24, 640, 488) << QSize(600, 570) << QPoint(20, 24);
    QTest::newRow("taller, second screen") << QRect(1920, 100, 640, 512) << QSize(600, 570) << QPoint(1940, 100);
    QTest::newRow("100 pixels taller") << QRect(0, 0, 1024, 470) << QSize(600, 570) << QPoint(212, 0);
    // Wider: at the left, centred up and down.
    QTest::newRow("wider") << QRect(0, 0, 500, 800) << QSize(600, 570) << QPoint(0, 115);
    QTest::newRow("wider, panel on the left") << QRect(48, 0, 500, 800) << QSize(600, 570) << QPoint(48, 115);
    QTest::newRow("wider and taller") << QRect(0, 0, 320, 240) << QSize(600, 570) << QPoint(0, 0);
}

void TestWindowPlacement::centredWithItsCornerOnTheScreen()
{
    QFETCH(QRect, available);
    QFETCH(QSize, window);
    QFETCH(QPoint, place);
    QCOMPARE(centredPlace(available, window), place);
}

QTEST_GUILESS_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
