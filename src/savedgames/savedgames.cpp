/*
 * Wires the save and load hot areas to two handlers that move a game between the board, solution
 * and clock and a file. A save snapshots the solution, each square's text and given flag, and the
 * elapsed seconds, turns them into one record, and appends it to the chosen file as a quoted line.
 * A load reads the first record of the chosen file and writes its solution digits, squares and
 * seconds back. Any file failure reaches the player through tellPlayer, as a message naming the
 * path and the reason.
 */
#include "savedgames/savedgames.h"

#include "board/board.h"
#include "board/clock.h"
#include "common/solution.h"
#include "controlkit/colors.h"
#include "controlkit/hotlabel.h"
#include "hover/hoverpictures.h"
#include "savedgames/filedialogs.h"
#include "savedgames/savedgamerecord.h"
#include "savedgames/textfile.h"

#include <QDir>
#include <QFile>

namespace {

std::filesystem::path localPath(const QString& path)
{
    // encodeName gives the bytes the local file system expects for the name, so the path opened is
    // the one the dialog chose.
    return QFile::encodeName(path).toStdString();
}

QString failureMessage(const char* what, const QString& path, const std::string& reason)
{
    return QStringLiteral("The game could not be %1 \"%2\": %3.")
        .arg(QLatin1String(what), QDir::toNativeSeparators(path), QString::fromLocal8Bit(reason));
}

} // namespace

SavedGames::SavedGames(QObject* parent, HoverPictures& hover, Board& board, Clock& clock, Solution& solution,
                       FileDialogs& dialogs, std::function<void(const QString&)> tellPlayer)
    : QObject(parent)
    , m_board(board)
    , m_clock(clock)
    , m_solution(solution)
    , m_dialogs(dialogs)
    , m_tellPlayer(std::move(tellPlayer))
{
    connect(hover.hotArea("cmdSave"), &HotLabel::clicked, this, &SavedGames::SaveGame);
    connect(hover.hotArea("cmdLoad"), &HotLabel::clicked, this, &SavedGames::LoadGame);
}

void SavedGames::SaveGame()
{
    // The game as it stands at the click: the clock goes on while the dialog is open.
    SavedGameState state;
    state.solution = m_solution;
    for (int n = 1; n <= SquareCount; ++n)
        state.squares[std::size_t(n - 1)] = {m_board.text(n).toStdU32String(), m_board.isGiven(n)};
    state.elapsedSeconds = m_clock.ElapsedSeconds();
    const std::string record = writeSavedGameRecord(state);

    if (!m_dialogs.ShowSave())
        return;
    const QString path = m_dialogs.FileName();
    if (const FileFailure failed = appendQuotedLine(localPath(path), record))
        m_tellPlayer(failureMessage("saved to", path, *failed));
}

void SavedGames::LoadGame()
{
    if (!m_dialogs.ShowOpen())
        return;
    const QString path = m_dialogs.FileName();
    LoadedGame game;
    if (const FileFailure failed = loadSavedGameFile(localPath(path), SavedGameFileLimit, game)) {
        m_tellPlayer(failureMessage("loaded from", path, *failed));
        return;
    }

    // Cleared only after a successful read, so a file that fails to load leaves the board as it
    // was.
    m_board.ClearBoard();
    for (int n = 1; n <= SquareCount; ++n) {
        if (const std::optional<std::int16_t> digit = game.solution[std::size_t(n - 1)])
            m_solution(n) = *digit;
    }
    // Square by square: the text, whose change handling runs inside the write, then the mark.
    for (int n = 1; n <= SquareCount; ++n) {
        const LoadedSquare& square = game.squares[std::size_t(n - 1)];
        // fromLatin1 turns each byte into the character of that code, as LoadedSquare's text
        // requires; the text holds at most one byte.
        m_board.setText(n, QString::fromLatin1(square.text.data(), qsizetype(square.text.size())));
        m_board.setGiven(n, square.given);
        m_board.setDigitColor(n, square.given ? GivenDigitColor : PlayerDigitColor);
    }
    // When the file gives no seconds, the clock restarts from its current seconds, so the time
    // runs on unchanged.
    m_clock.StartClock(game.elapsedSeconds.value_or(m_clock.ElapsedSeconds()));
}
