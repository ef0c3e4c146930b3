#pragma once
// A picture that ordinary play never shows: a fixed run of characters typed into the centre
// square shows it over the middle of the board, and a double click on it hides it again.

#include <QObject>
#include <QString>

#include <cstdint>
#include <string_view>

class Board;
class HotLabel;
class QWidget;

// The character codes that show the picture, each after one blank: "QKAVEQS".
inline constexpr std::string_view HiddenPictureTrigger = " 81 75 65 86 69 81 83";
inline constexpr int HiddenPictureSquare = 41;

class HiddenPicture : public QObject {
    Q_OBJECT
public:
    HiddenPicture(QWidget* form, Board& board);

private:
    // Runs before the centre square's own key-press step.
    void Ruta41_KeyPress(std::int16_t keyAscii);
    // Runs after the centre square's own loss-of-focus step.
    void Ruta41_LostFocus();
    void imgBrisko_DblClick();

    Board& m_board;
    HotLabel* m_picture = nullptr; // imgBrisko
    QString m_keyHistory;          // KeyHistory
};
