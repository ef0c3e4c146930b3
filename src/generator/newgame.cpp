#include "generator/newgame.h"

#include "board/board.h"
#include "board/clock.h"
#include "common/randomsource.h"
#include "common/solution.h"
#include "controlkit/fonts.h"
#include "controlkit/hotlabel.h"
#include "controlkit/strings.h"
#include "generator/generatordesign.h"
#include "generator/levelmenu.h"
#include "generator/newgamecommand.h"
#include "generator/solutiongrid.h"
#include "hover/hoverpictures.h"

#include <QTimer>

namespace {

// Clues for a level; a name that is none of the levels places none.
std::int16_t givenCount(const QString& difficulty)
{
    for (const LevelEntry& level : Levels) {
        if (difficulty == toQString(level.name))
            return static_cast<std::int16_t>(level.givens);
    }
    return 0;
}

} // namespace

NewGame::NewGame(QWidget* form, HoverPictures& hover, Board& board, Clock& clock, const LevelMenu& levels,
                 Solution& solution, RandomSource& random)
    : QObject(form)
    , m_board(board)
    , m_clock(clock)
    , m_levels(levels)
    , m_solution(solution)
    , m_random(random)
{
    m_loading = new HotLabel(form, LoadingNoticeDesign);
    m_loading->hide();
    hover.addNeutralSurface(m_loading);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(NewGameDelayMs);
    connect(m_timer, &QTimer::timeout, this, &NewGame::Timer1_Timer);

    m_command = new NewGameCommand(form);
    m_command->setObjectName(QStringLiteral("cmdNew"));
    m_command->setGeometry(NewGameCommandPlace.toPixelRect());
    m_command->setText(toQString(NewGameCommandCaption));
    m_command->setFont(gameFont(NewGameCommandFont));
    QPalette palette = m_command->palette();
    palette.setColor(QPalette::Button, gameColor(NewGameCommandBackColor));
    m_command->setPalette(palette);
    connect(m_command, &QPushButton::clicked, this, &NewGame::cmdNew_Click);
    m_command->setFocus(); // first in the focus chain: it holds the focus when the window opens

    connect(hover.hotArea("lblNewGame"), &HotLabel::clicked, this, &NewGame::lblNewGame_Click);
}

void NewGame::lblNewGame_Click()
{
    // The notice is painted before the tick does the work.
    m_loading->show();
    if (!m_timer->isActive()) // arming an armed timer changes nothing: one tick, one game
        m_timer->start();
}

void NewGame::Timer1_Timer()
{
    m_command->click();
    m_timer->stop();
}

void NewGame::cmdNew_Click()
{
    m_board.EnableAllSquares();
    m_board.ClearBoard();
    GenerateSolution(m_solution, m_random);
    PlaceGivens();
}

void NewGame::PlaceGivens()
{
    const std::int16_t limit = givenCount(m_levels.Difficulty());
    for (std::int16_t clue = 1; clue <= limit; ++clue) {
        int n = 0;
        do {
            n = drawChoice(m_random, SquareCount);
        } while (!m_board.text(n).isEmpty()); // any text, a blank too, means taken
        m_board.RevealSquare(n);
    }
    m_loading->hide();
    m_clock.StartClock(0);
}
