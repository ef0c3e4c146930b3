#pragma once
// The number pad left of the board: nine digit keys and a clear key that write into the
// selected square and give it the focus back.

#include "hover/hovertable.h"

#include <QObject>

#include <array>
#include <string_view>

class Board;
class HoverPictures;

struct PadKey {
    HotAreaName hotArea;
    std::string_view text;
};

inline constexpr std::array<PadKey, 10> PadKeys{{
    {"cmd1", "1"},
    {"cmd2", "2"},
    {"cmd3", "3"},
    {"cmd4", "4"},
    {"cmd5", "5"},
    {"cmd6", "6"},
    {"cmd7", "7"},
    {"cmd8", "8"},
    {"cmd9", "9"},
    {"cmdNothing", ""},
}};

class NumberPad : public QObject {
    Q_OBJECT
public:
    NumberPad(HoverPictures& hover, Board& board);

    // Writes text into the selected square, then gives it the focus (a given can't take it);
    // nothing when no square has been selected yet.
    void PutInSelectedSquare(const QString& text);

private:
    Board& m_board;
};
