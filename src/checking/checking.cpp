#include "checking/checking.h"

#include "board/board.h"
#include "board/clock.h"
#include "checking/autocheck.h"
#include "checking/boardcheck.h"
#include "common/randomsource.h"
#include "common/solution.h"
#include "controlkit/hotlabel.h"
#include "hover/hoverpictures.h"

namespace {

// The hint takes a square of one blank for an empty one, though the counter does not.
bool countsAsEmpty(const QString& text)
{
    return text.isEmpty() || text == QLatin1String(" ");
}

} // namespace

Checking::Checking(QWidget* form, HoverPictures& hover, Board& board, Clock& clock, const Solution& solution,
                   RandomSource& random)
    : QObject(form)
    , m_board(board)
    , m_clock(clock)
    , m_solution(solution)
    , m_random(random)
{
    m_autoCheck = new AutoCheck(form, board, solution);
    connect(m_autoCheck, &AutoCheck::boardSolved, this, &Checking::reportCorrectBoard, Qt::DirectConnection);
    connect(hover.hotArea("cmdCheck"), &HotLabel::clicked, this, &Checking::cmdCheck_Click);
    connect(hover.hotArea("cmdHint"), &HotLabel::clicked, this, &Checking::cmdHint_Click);
    connect(hover.hotArea("cmdSolution"), &HotLabel::clicked, this, &Checking::cmdSolution_Click);
    connect(hover.hotArea("cmdReset"), &HotLabel::clicked, this, &Checking::cmdReset_Click);
}

void Checking::cmdCheck_Click()
{
    // A caption that is no number, an empty square included, gets the same answer as a wrong digit.
    if (BoardMatchesSolution(m_board, m_solution) == BoardMatch::Correct)
        reportCorrectBoard();
    else
        m_frmSorry.show();
}

void Checking::reportCorrectBoard()
{
    m_clock.StopClock();
    m_frmCon.show();
}

void Checking::cmdHint_Click()
{
    if (!m_solution.exists())
        return;
    // Draws over all 81 squares until one counts as empty, and gives up unseen after 999;
    // drawChoice reseeds before every draw, so the draws of one click differ.
    for (std::int16_t HintTries = 1; HintTries < HintTryLimit; ++HintTries) {
        const int n = drawChoice(m_random, SquareCount);
        if (countsAsEmpty(m_board.text(n))) {
            m_board.RevealSquare(n);
            return;
        }
    }
}

void Checking::cmdSolution_Click()
{
    if (!m_solution.exists())
        return;
    m_clock.StopClock();
    // Givens too: one the pad has overwritten gets its digit back. Colours and enabled states stay.
    for (int n = 1; n <= SquareCount; ++n)
        m_board.setText(n, QString::number(m_solution(n)));
}

void Checking::cmdReset_Click()
{
    // No test for a puzzle: before the first game every square is given, and only the clock starts.
    for (int n = 1; n <= SquareCount; ++n) {
        if (!m_board.isGiven(n))
            m_board.setText(n, QString());
    }
    m_clock.StartClock(0);
}
