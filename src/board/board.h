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
    // When the squares' input boxes are built: with the labels, or at their first use, which may
    // be buildInputBoxes() once the window shows. They lie beyond the window's edge and take no
    // input before a game is made or loaded, so the window's first frame need not wait for them.
    enum class InputBoxes { Now, AtFirstUse };

    // Builds the 81 square labels, their input boxes as told, and the numbers-left counter on
    // the main window.
    Board(QWidget* form, const Solution& solution, InputBoxes inputBoxes = InputBoxes::Now);

    // Builds the input boxes where they are not built yet; they take the state the squares were
    // given before: disabled, if disableAllSquares() came first.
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
    // A square that becomes a given while it has the focus gives the focus up to no other
    // square, so the selection stays with it.
    void setGiven(int n, bool given);
    // The label's digit colour, 0xBBGGRR.
    void setDigitColor(int n, std::uint32_t bgr);

    bool Selected(int n) const;
    bool BadKey(int n) const;
    std::int16_t NumbersLeft() const { return m_numbersLeft; }

    // Start-up: no square takes input until a game is made or loaded.
    void disableAllSquares();

    // Empties every square (givens stay disabled), then gives every label the player's colour.
    void ClearBoard();
    void EnableAllSquares();
    // Makes square n a given showing its solution digit: text, then disabled, then grey.
    void RevealSquare(int n);

signals:
    // The input boxes exist now; they were not there when the window was composed.
    void inputBoxesBuilt();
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
    const std::array<SquareInput*, SquareCount>& inputs() const;
    void ClearSelection();
    void CountNumbersLeft();

    QWidget* m_form;
    const Solution& m_solution;
    std::array<HotLabel*, SquareCount> m_labels{};
    std::array<SquareInput*, SquareCount> m_inputs{}; // all null until built
    bool m_inputsEnabled = true;
    std::array<bool, SquareCount> m_selected{};
    std::array<bool, SquareCount> m_badKey{};
    std::int16_t m_numbersLeft = 0;
    HotLabel* m_numbersLeftLabel = nullptr;
};
