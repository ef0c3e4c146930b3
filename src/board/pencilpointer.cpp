#include "board/pencilpointer.h"

#include "board/board.h"
#include "controlkit/hotlabel.h"
#include "controlkit/optionbox.h"
#include "controlkit/pictures.h"

#include <QCheckBox>
#include <QPixmap>

namespace {

constexpr std::string_view PencilBoxName = "chkPencil";
constexpr std::uint32_t PencilBoxBackColor = 0xFFFFFF;

// The pencil's tip is the picture's top left corner.
QCursor pencilCursor()
{
    const QPixmap picture = QPixmap::fromImage(gamePicture(PencilPicture));
    if (picture.isNull())
        return QCursor(Qt::CrossCursor);
    return QCursor(picture, 0, 0);
}

} // namespace

PencilPointer::PencilPointer(QWidget* form, Board& board)
    : QObject(form)
    , m_board(board)
{
    m_box = makeOptionBox(form, PencilBoxName, PencilBoxPlace, PencilCaptionDesign.font, PencilBoxBackColor);

    m_caption = new HotLabel(form, PencilCaptionDesign);

    // A value set from code must switch the pointer too, so not the box's click.
    connect(m_box, &QCheckBox::stateChanged, this, &PencilPointer::chkPencil_Click);
    connect(m_caption, &HotLabel::clicked, this, &PencilPointer::Label2_Click);
}

void PencilPointer::chkPencil_Click()
{
    const bool pencil = m_box->checkState() == Qt::Checked;
    // Most games never tick the option: the picture waits until one does.
    if (pencil && !m_pencil)
        m_pencil = pencilCursor();
    for (int n = 1; n <= SquareCount; ++n) {
        HotLabel* label = m_board.label(n);
        if (pencil)
            label->setCursor(*m_pencil);
        else
            label->unsetCursor();
    }
}

void PencilPointer::Label2_Click()
{
    toggleOption(m_box);
    chkPencil_Click();
}
