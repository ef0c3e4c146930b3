#include "board/board.h"

#include "common/solution.h"
#include "controlkit/colors.h"
#include "controlkit/fonts.h"
#include "controlkit/hotlabel.h"
#include "controlkit/squareinput.h"

#include <string>

namespace {

// Character codes of the only keys a square keeps: "1" to "9".
constexpr std::int16_t FirstGoodKey = '1';
constexpr std::int16_t LastGoodKey = '9';

std::size_t slot(int n)
{
    return static_cast<std::size_t>(n - 1);
}

std::string squareName(std::string_view prefix, int n)
{
    return std::string(prefix) + std::to_string(n);
}

} // namespace

Board::Board(QWidget* form, const Solution& solution)
    : QObject(form)
    , m_form(form)
    , m_solution(solution)
{
    // One look for all 81 square labels: built once, and set once on each.
    LabelLook look = labelLook(SquareLabelFont, PlayerDigitColor);
    // A square shows whatever was typed or pasted into it: any character must find a face.
    look.font.setStyleStrategy(QFont::PreferDefault);
    look.palette.setColor(QPalette::Window, gameColor(SelectedSquareColor)); // the selection's fill
    for (int n = 1; n <= SquareCount; ++n) {
        const std::string labelName = squareName("lbl", n);
        auto* label = new HotLabel(
            form, LabelDesign{labelName, squareLabelPlace(n), "", SquareLabelFont, PlayerDigitColor, Align::Center, 0},
            look);
        // The caption mirrors the text character for character, whatever was pasted.
        label->setTextFormat(Qt::PlainText);
        m_labels[slot(n)] = label;
        connect(label, &HotLabel::clicked, this, [this, n] { lbl_Click(n); });
    }
    m_numbersLeftLabel = new HotLabel(form, NumbersLeftDesign);
}

void Board::buildInputBoxes()
{
    // One input font for all 81 boxes: built once, and set once on each. The boxes are never
    // seen, so no face need stand behind it for characters its own lacks.
    QFont inputFont = gameFont(SquareInputFont);
    inputFont.setStyleStrategy(QFont::NoFontMerging);
    // Boxes built after the window is shown are shown by hand; before, they show with it.
    const bool show = m_form->isVisible();
    for (int n = 1; n <= SquareCount; ++n) {
        auto* input = new SquareInput(m_form, squareName(SquareInputName, n), squareInputPlace(n));
        input->setFont(inputFont);
        input->setEnabled(false);
        if (show)
            input->show();
        m_inputs[slot(n)] = input;

        connect(input, &SquareInput::gotFocus, this, [this, n] { Ruta_GotFocus(n); });
        connect(input, &SquareInput::lostFocus, this, [this, n] { Ruta_LostFocus(n); });
        connect(input, &QLineEdit::textChanged, this, [this, n] { Ruta_Change(n); });
        connect(input, &SquareInput::keyPress, this, [this, n](std::int16_t keyAscii) { Ruta_KeyPress(n, keyAscii); });
        connect(input, &SquareInput::keyUp, this, [this, n] { Ruta_KeyUp(n); });
    }
}

HotLabel* Board::label(int n) const
{
    return m_labels.at(slot(n));
}

SquareInput* Board::input(int n) const
{
    return m_inputs.at(slot(n));
}

QString Board::text(int n) const
{
    return input(n)->text();
}

void Board::setText(int n, const QString& text)
{
    input(n)->setText(text);
}

bool Board::isGiven(int n) const
{
    return !input(n)->isEnabled();
}

void Board::setGiven(int n, bool given)
{
    SquareInput* box = input(n);
    // The selected square stays selected when it becomes a given. Disabled while it is the
    // window's focus widget, even of a window that is not active, the box would hand the focus
    // to the next square, which takes the selection when the window is active again; a window
    // left without a focus widget gives it to the first control of its chain. The window itself
    // holds the focus instead, where no key acts.
    if (given && m_form->focusWidget() == box) {
        m_focusGivenUpBy = n;
        m_form->setFocus(Qt::OtherFocusReason);
    }
    box->setEnabled(!given);
}

void Board::setDigitColor(int n, std::uint32_t bgr)
{
    HotLabel* caption = label(n);
    const QColor colour = gameColor(bgr);
    // A new game recolours all 81 squares, most of them to the colour they have.
    if (caption->palette().color(QPalette::WindowText) == colour)
        return;
    QPalette palette = caption->palette();
    setCaptionColor(palette, colour);
    caption->setPalette(palette);
}

bool Board::Selected(int n) const
{
    return m_selected.at(slot(n));
}

bool Board::BadKey(int n) const
{
    return m_badKey.at(slot(n));
}

void Board::ClearBoard()
{
    // All texts first, then all colours: every change handling sees the colours as they were.
    for (int n = 1; n <= SquareCount; ++n)
        setText(n, QString());
    for (int n = 1; n <= SquareCount; ++n)
        setDigitColor(n, PlayerDigitColor);
}

void Board::EnableAllSquares()
{
    for (SquareInput* box : m_inputs)
        box->setEnabled(true);
}

void Board::RevealSquare(int n)
{
    setText(n, QString::number(m_solution(n)));
    setGiven(n, true);
    setDigitColor(n, GivenDigitColor);
}

void Board::lbl_Click(int n)
{
    SquareInput* box = input(n);
    if (!box->isEnabled() || box->hasFocus())
        return;
    box->setFocus(Qt::MouseFocusReason);
}

void Board::Ruta_GotFocus(int n)
{
    label(n)->setAutoFillBackground(true);
    ClearSelection();
    m_selected[slot(n)] = true;
}

void Board::Ruta_LostFocus(int n)
{
    label(n)->setAutoFillBackground(false);
    emit squareLostFocus(n);
}

void Board::Ruta_Change(int n)
{
    label(n)->setText(text(n));
    CountNumbersLeft();
    emit squareChanged(n);
}

void Board::Ruta_KeyPress(int n, std::int16_t keyAscii)
{
    emit squareKeyPress(n, keyAscii);
    setText(n, QString());
    m_badKey[slot(n)] = keyAscii < FirstGoodKey || keyAscii > LastGoodKey;
}

void Board::Ruta_KeyUp(int n)
{
    if (!m_badKey[slot(n)])
        return;
    m_badKey[slot(n)] = false;
    setText(n, QString());
}

void Board::ClearSelection()
{
    m_selected.fill(false);
}

void Board::CountNumbersLeft()
{
    std::int16_t count = 0;
    for (const SquareInput* box : m_inputs) {
        if (box->text().isEmpty())
            ++count;
    }
    m_numbersLeft = count;
    m_numbersLeftLabel->setText(QString::number(count));
}
