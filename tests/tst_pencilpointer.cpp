// The pencil pointer option of the real main window: the box, its caption, and the pointer over
// the square labels.

#include "gamefixture.h"

#include <QCheckBox>

namespace {

// Steps applied in order to the pencil option: the two clicks go through the window like a
// player's, while the other two set the box's check state directly, with no click.
enum class Action { ClickBox, ClickCaption, TickFromCode, GreyFromCode };

} // namespace

Q_DECLARE_METATYPE(Action)

class TestPencilPointer : public QObject {
    Q_OBJECT
private slots:
    void pointerFollowsTheBox_data();
    void pointerFollowsTheBox();
    void optionLeavesTheHighlight_data();
    void optionLeavesTheHighlight();
};

void TestPencilPointer::pointerFollowsTheBox_data()
{
    QTest::addColumn<QList<Action>>("actions");
    QTest::addColumn<bool>("pencil");

    using enum Action;
    // Each row ends in whether the box must end fully ticked. Box then caption ends false because
    // both clicks toggle the same option: the first ticks it, the second unticks it.
    QTest::newRow("box clicked") << QList<Action>{ClickBox} << true;
    QTest::newRow("box clicked twice") << QList<Action>{ClickBox, ClickBox} << false;
    QTest::newRow("caption clicked") << QList<Action>{ClickCaption} << true;
    QTest::newRow("caption clicked twice") << QList<Action>{ClickCaption, ClickCaption} << false;
    QTest::newRow("box, then caption") << QList<Action>{ClickBox, ClickCaption} << false;
    QTest::newRow("caption, box, caption") << QList<Action>{ClickCaption, ClickBox, ClickCaption} << true;
    QTest::newRow("ticked from code") << QList<Action>{TickFromCode} << true;
    QTest::newRow("greyed from code after a tick") << QList<Action>{ClickBox, GreyFromCode} << false;
    QTest::newRow("greyed, then caption unticks") << QList<Action>{GreyFromCode, ClickCaption} << false;
}

void TestPencilPointer::pointerFollowsTheBox()
{
    QFETCH(QList<Action>, actions);
    QFETCH(bool, pencil);

    GameFixture game;
    QVERIFY(game.show());
    Board& board = game.board();
    // Some givens: the pointer is the labels', whatever their squares' input boxes.
    board.EnableAllSquares();
    // Givens at the first, a middle and the last square, so the pointer check also covers labels
    // over revealed squares.
    for (int n : {1, 41, SquareCount}) {
        game.form->solution()(n) = 2;
        board.RevealSquare(n);
    }
    auto* box = game.control<QCheckBox>(QStringLiteral("chkPencil"));
    auto* caption = game.control<HotLabel>(QStringLiteral("Label2"));
    QVERIFY(box);
    QVERIFY(caption);
    // The captions show that the right controls were found: the box's own text is a placeholder,
    // and the visible words belong to the separate label.
    QCOMPARE(caption->text(), QStringLiteral("Pencil as mouse pointer"));
    QCOMPARE(box->text(), QStringLiteral("Check1"));

    for (Action action : actions) {
        switch (action) {
        case Action::ClickBox:
            game.clickOn(box);
            break;
        case Action::ClickCaption:
            game.clickOn(caption);
            break;
        case Action::TickFromCode:
            box->setCheckState(Qt::Checked);
            break;
        case Action::GreyFromCode:
            box->setCheckState(Qt::PartiallyChecked);
            break;
        }
    }

    // Only Qt::Checked counts as the pencil being on, so a greyed (partially checked) box expects
    // the plain pointer.
    QCOMPARE(box->checkState() == Qt::Checked, pencil);
    // Label 1's shape is the reference. Every label must match it and carry WA_SetCursor exactly
    // when the pencil is on, so all labels either share the pencil or all fall back.
    const Qt::CursorShape pencilShape = board.label(1)->cursor().shape();
    for (int n = 1; n <= SquareCount; ++n) {
        QCOMPARE(board.label(n)->testAttribute(Qt::WA_SetCursor), pencil);
        QCOMPARE(board.label(n)->cursor().shape(), pencilShape);
    }
    if (pencil)
        QVERIFY(pencilShape != Qt::ArrowCursor);
    // Nowhere else: the gaps between the labels show the window's own pointer.
    for (const QWidget* other :
         std::initializer_list<const QWidget*>{game.form.get(), box, caption, board.numbersLeftLabel()}) {
        // The object name in the failure message tells which widget wrongly set its own pointer.
        QVERIFY2(!other->testAttribute(Qt::WA_SetCursor), qPrintable(other->objectName()));
    }
}

void TestPencilPointer::optionLeavesTheHighlight_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("box") << QStringLiteral("chkPencil");
    QTest::newRow("caption") << QStringLiteral("Label2");
}

void TestPencilPointer::optionLeavesTheHighlight()
{
    QFETCH(QString, control);

    GameFixture game;
    QVERIFY(game.show());
    // Hovering the quit key shows this highlight; moving onto either pencil control must leave it
    // visible.
    const QWidget* highlight = game.control(QStringLiteral("imgQuit"));
    game.moveOnto(QStringLiteral("cmdQuit"));
    QVERIFY(highlight->isVisible());
    game.moveOnto(control);
    QVERIFY(highlight->isVisible());
}

QTEST_MAIN(TestPencilPointer)
#include "tst_pencilpointer.moc"
