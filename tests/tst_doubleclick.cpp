// Double clicks on the real main window: a label takes one click and a double click, never two
// clicks, while a check box toggles at each of its two presses.

#include "gamefixture.h"

#include "board/clock.h"
#include "generator/levelmenu.h"

#include <QCheckBox>
#include <QSignalSpy>

#include <functional>

namespace {

using Setup = std::function<void(const GameFixture&)>;
using Where = std::function<QPoint(const GameFixture&)>;

// What a click on these labels may change that the player sees: the clock, the level and its
// menu, the options, the focus and the selection.
QStringList seen(const GameFixture& game)
{
    const auto shown = [&game](const char* name) { return game.control(QString::fromLatin1(name))->isVisible(); };
    const auto ticked = [&game](const char* name) {
        return game.control<QCheckBox>(QString::fromLatin1(name))->checkState() != Qt::Unchecked;
    };
    const Clock& clock = game.form->clock();
    return {
        QStringLiteral("pause key %1, running %2").arg(clock.pauseKey()->text()).arg(clock.isRunning()),
        QStringLiteral("level %1, menu shown %2").arg(game.form->levelMenu().Difficulty()).arg(shown("Shape1")),
        QStringLiteral("pencil %1, auto check %2").arg(ticked("chkPencil")).arg(ticked("chkAutoCheck")),
        QStringLiteral("focus %1, selected %2").arg(focusName()).arg(selectedSquares(game.board()).size()),
    };
}

// The labels of the main window that report a click, in the order they do.
struct ClickLog {
    QStringList clicked;

    explicit ClickLog(const GameFixture& game)
    {
        for (HotLabel* label : game.form->findChildren<HotLabel*>())
            QObject::connect(label, &HotLabel::clicked, label, [this, label] { clicked << label->objectName(); });
    }
};

} // namespace

Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(Where)

class TestDoubleClick : public QObject {
    Q_OBJECT
private slots:
    void labelTakesOneClick_data();
    void labelTakesOneClick();
    void checkBoxTogglesTwice();
};

void TestDoubleClick::labelTakesOneClick_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<Where>("where");
    QTest::addColumn<QString>("label");

    const auto centreOf = [](const char* name) {
        return Where([name](const GameFixture& game) { return game.centreOf(QString::fromLatin1(name)); });
    };
    const Setup nothing = [](const GameFixture&) {};

    QTest::newRow("pause key of a running clock")
        << Setup([](const GameFixture& game) { game.form->clock().StartClock(0); }) << centreOf("lblPlay")
        << QStringLiteral("lblPlay");
    // The first click closes the menu and uncovers the hint key under the pointer.
    QTest::newRow("level entry over the hint key")
        << Setup([](const GameFixture& game) { game.clickOn(QStringLiteral("Label1")); })
        << Where([](const GameFixture&) { return GameFixture::at(8100, 2370); }) << QStringLiteral("lblVeryEasy");
    QTest::newRow("option caption") << nothing << centreOf("Label4") << QStringLiteral("Label4");
    QTest::newRow("square label") << nothing << centreOf("lbl5") << QStringLiteral("lbl5");
}

// A double click does what one click does: the first press and release click, the second press
// is the double click alone.
void TestDoubleClick::labelTakesOneClick()
{
    QFETCH(Setup, setup);
    QFETCH(Where, where);
    QFETCH(QString, label);

    QStringList afterOneClick;
    {
        GameFixture once;
        QVERIFY(once.showInGame());
        setup(once);
        const QStringList before = seen(once);
        ClickLog log(once);
        once.clickAt(where(once));
        QCOMPARE(log.clicked, QStringList{label});
        afterOneClick = seen(once);
        QVERIFY2(afterOneClick != before, "a click here must change what the player sees");
    }

    GameFixture twice;
    QVERIFY(twice.showInGame());
    setup(twice);
    ClickLog log(twice);
    twice.doubleClickAt(where(twice));
    QCOMPARE(log.clicked, QStringList{label});
    QCOMPARE(seen(twice), afterOneClick);
}

void TestDoubleClick::checkBoxTogglesTwice()
{
    GameFixture game;
    QVERIFY(game.show());
    auto* box = game.control<QCheckBox>(QStringLiteral("chkAutoCheck"));
    QSignalSpy toggled(box, &QCheckBox::stateChanged);
    // The tick's square, at the box's left end.
    const QPoint tick = box->geometry().topLeft() + QPoint(6, box->height() / 2);

    game.doubleClickAt(tick);
    QCOMPARE(toggled.count(), 2);
    QCOMPARE(box->checkState(), Qt::Unchecked);
}

QTEST_MAIN(TestDoubleClick)
#include "tst_doubleclick.moc"
