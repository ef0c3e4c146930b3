#include "app/hiddenpicture.h"

#include "app/shelldesign.h"
#include "board/board.h"
#include "controlkit/hotlabel.h"
#include "controlkit/pictures.h"
#include "controlkit/strings.h"

HiddenPicture::HiddenPicture(QWidget* form, Board& board)
    : QObject(form)
    , m_board(board)
{
    m_picture = new HotLabel(form, "imgBrisko", HiddenPicturePlace);
    // The picture is larger than its box: shown at its own size from the top left, cut off.
    m_picture->setPicture(HiddenPictureFile);
    m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_picture->setBackgroundRole(QPalette::Base);
    m_picture->setAutoFillBackground(true);
    m_picture->setFocusPolicy(Qt::StrongFocus);
    m_picture->hide();

    connect(&board, &Board::squareKeyPress, this, [this](int n, std::int16_t keyAscii) {
        if (n == HiddenPictureSquare)
            Ruta41_KeyPress(keyAscii);
    });
    connect(&board, &Board::squareLostFocus, this, [this](int n) {
        if (n == HiddenPictureSquare)
            Ruta41_LostFocus();
    });
    connect(m_picture, &HotLabel::doubleClicked, this, &HiddenPicture::imgBrisko_DblClick);
}

void HiddenPicture::Ruta41_KeyPress(std::int16_t keyAscii)
{
    // Once longer than the trigger the history can't match until it is emptied, so it stops
    // growing there: a key held down in the centre square for hours costs nothing.
    if (m_keyHistory.size() <= qsizetype(HiddenPictureTrigger.size()))
        m_keyHistory += QLatin1Char(' ') + QString::number(keyAscii);
    if (m_keyHistory != toQString(HiddenPictureTrigger))
        return;
    m_board.setText(HiddenPictureSquare, QString());
    m_picture->show();
    m_keyHistory.clear();
}

void HiddenPicture::Ruta41_LostFocus()
{
    m_keyHistory.clear();
}

void HiddenPicture::imgBrisko_DblClick()
{
    m_picture->hide();
}
