#pragma once
// The 81 squares: each an input box beyond the right edge that holds the value and the focus,
// and a label over the drawn board that shows it. Every write of a square's text, typed or by
// code, runs the square's change handling before the write returns.

#include "board/boarddesign.h"

#include <QObject>

#include <array>
#include <cstdint>

class HotLabel;
class Solution;
class SquareInput;
class QWidget;

class Board : public QObject {
    Q_OBJECT
public:
    // Builds the 81 square labels and the numbers-left counter on the main window.
    Board(QWidget* form, const Solution& solution);

    // Builds the 81 input boxes, once, disabled: no square takes input until a game is made or
    // loaded. They lie beyond the window's edge, so the window's first frame need not wait for
    // them; the start-up (app/startup.h) builds them before anything reads a square.
    void buildInputBoxes();
    bool hasInputBoxes() const { return m_inputs.front() != nullptr; }

    // n: 1..81 everywhere.
    HotLabel* label(int n) const;
    SquareInput* input(int n) const;
    HotLabel* numbersLeftLabel() const { return m_numbersLeftLabel; }

    QString text(int n) const;
    // Writes a square's text; its change handling runs inside the write.
    void setText(int n, const QString& text);
    bool isGiven(int n) const; // a given square's input box is disabled
    // A square that becomes a given while it holds the window's focus, active or not, hands
    // it to the window itself, never to another square: the selection stays with it.
    void setGiven(int n, bool given);
    // The square that last gave the window's focus up so, or 0.
    int focusGivenUpBy() const { return m_focusGivenUpBy; }
    // The label's digit colour, 0xBBGGRR.
    void setDigitColor(int n, std::uint32_t bgr);

    bool Selected(int n) const;
    bool BadKey(int n) const;
    std::int16_t NumbersLeft() const { return m_numbersLeft; }

    // Empties every square (givens stay disabled), then gives every label the player's colour.
    void ClearBoard();
    void EnableAllSquares();
    // Makes square n a given showing its solution digit: text, then disabled, then grey.
    void RevealSquare(int n);

signals:
    // After the label has taken the new text and the counter is recounted.
    void squareChanged(int n);
    // A key press that yields a character, before the square acts on it.
    void squareKeyPress(int n, std::int16_t keyAscii);
    // After the square's own loss-of-focus handling.
    void squareLostFocus(int n);

private:
    void lbl_Click(int n);
    void Ruta_GotFocus(int n);
    void Ruta_LostFocus(int n);
    void Ruta_Change(int n);
    void Ruta_KeyPress(int n, std::int16_t keyAscii);
    void Ruta_KeyUp(int n);
    void ClearSelection();
    void CountNumbersLeft();

    QWidget* m_form;
    const Solution& m_solution;
    std::array<HotLabel*, SquareCount> m_labels{};
    std::array<SquareInput*, SquareCount> m_inputs{};
    std::array<bool, SquareCount> m_selected{};
    std::array<bool, SquareCount> m_badKey{};
    std::int16_t m_numbersLeft = 0;
    int m_focusGivenUpBy = 0;
    HotLabel* m_numbersLeftLabel = nullptr;
};
