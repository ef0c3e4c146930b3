#include "checking/autocheck.h"

#include "board/board.h"
#include "checking/boardcheck.h"
#include "checking/checkingdesign.h"
#include "controlkit/hotlabel.h"
#include "controlkit/optionbox.h"

#include <QCheckBox>

AutoCheck::AutoCheck(QWidget* form, const Board& board, const Solution& solution)
    : QObject(form)
    , m_board(board)
    , m_solution(solution)
{
    m_box = makeOptionBox(form, "chkAutoCheck", AutoCheckBoxPlace, AutoCheckCaptionDesign.font);
    auto* caption = new HotLabel(form, AutoCheckCaptionDesign);
    connect(caption, &HotLabel::clicked, this, &AutoCheck::Label4_Click);
}

void AutoCheck::AutoCheckSolution()
{
    // Only a tick switches it on; the greyed third state does not.
    if (m_box->checkState() != Qt::Checked)
        return;
    // The input boxes' texts, not the captions: a blank is a filled square here.
    for (int n = 1; n <= SquareCount; ++n) {
        if (m_board.text(n).isEmpty())
            return;
    }
    if (BoardMatchesSolution(m_board, m_solution) == BoardMatch::Correct)
        emit boardSolved();
}

void AutoCheck::Label4_Click()
{
    toggleOption(m_box);
}
