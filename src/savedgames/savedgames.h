#pragma once
// The save and load keys under the board: a save appends the game as one line to a file chosen
// in the Save As dialog; a load restores the first game of a file chosen in the Open dialog and
// runs the clock from its seconds.

#include <QObject>
#include <QString>

#include <cstddef>
#include <functional>

class Board;
class Clock;
class FileDialogs;
class HoverPictures;
class Solution;

// No saved game comes near this; a larger file is refused rather than read.
inline constexpr std::size_t SavedGameFileLimit = std::size_t{64} * 1024 * 1024;

class SavedGames : public QObject {
    Q_OBJECT
public:
    // tellPlayer: shows a short message the player must acknowledge.
    SavedGames(QObject* parent, HoverPictures& hover, Board& board, Clock& clock, Solution& solution,
               FileDialogs& dialogs, std::function<void(const QString&)> tellPlayer);

    // A cancelled dialog changes nothing. A file that can't be written, or opened and read, is
    // named to the player with the reason, and the game stays as it was.
    void SaveGame();
    void LoadGame();

private:
    Board& m_board;
    Clock& m_clock;
    Solution& m_solution;
    FileDialogs& m_dialogs;
    std::function<void(const QString&)> m_tellPlayer;
};
