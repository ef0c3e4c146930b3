#include "board/pencilpointer.h"

#include "app/hotlabel.h"
#include "board/board.h"

#include <QCheckBox>
#include <QPixmap>

namespace {

constexpr std::string_view PencilBoxName = "chkPencil";
constexpr std::string_view PencilBoxCaption = "Check1"; // too wide for the box; never seen
constexpr std::uint32_t PencilBoxBackColor = 0xFFFFFF;

// The pencil's tip is the picture's top left corner.
QCursor pencilCursor()
{
    const QPixmap picture(QStringLiteral(":/pictures/pencil32.png"));
    if (picture.isNull())
        return QCursor(Qt::CrossCursor);
    return QCursor(picture, 0, 0);
}

} // namespace

PencilPointer::PencilPointer(QWidget* form, Board& board)
    : QObject(form)
    , m_board(board)
    , m_pencil(pencilCursor())
{
    m_box = new QCheckBox(toQString(PencilBoxCaption), form);
    m_box->setObjectName(toQString(PencilBoxName));
    m_box->setGeometry(PencilBoxPlace.toPixelRect());
    m_box->setAutoFillBackground(true);
    QPalette palette = m_box->palette();
    palette.setColor(QPalette::Window, gameColor(PencilBoxBackColor));
    m_box->setPalette(palette);
    // The box ignores moves and presses away from its tick; they must not reach the window
    // behind it, whose moves put the hover highlight out and whose clicks close the level menu.
    m_box->setAttribute(Qt::WA_NoMousePropagation);

    m_caption = new HotLabel(form, PencilCaptionDesign);

    // A value set from code must switch the pointer too, so not the box's click.
    connect(m_box, &QCheckBox::stateChanged, this, &PencilPointer::chkPencil_Click);
    connect(m_caption, &HotLabel::clicked, this, &PencilPointer::Label2_Click);
}

void PencilPointer::chkPencil_Click()
{
    const bool pencil = m_box->checkState() == Qt::Checked;
    for (int n = 1; n <= SquareCount; ++n) {
        HotLabel* label = m_board.label(n);
        if (pencil)
            label->setCursor(m_pencil);
        else
            label->unsetCursor();
    }
}

void PencilPointer::Label2_Click()
{
    // Unticked becomes ticked; ticked and the third, greyed value both become unticked.
    m_box->setCheckState(m_box->checkState() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
    chkPencil_Click();
}
