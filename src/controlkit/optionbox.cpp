#include "controlkit/optionbox.h"

#include "controlkit/fonts.h"
#include "controlkit/hotlabel.h"
#include "controlkit/strings.h"

#include <QCheckBox>

namespace {
constexpr std::string_view OptionBoxCaption = "Check1";
}

QCheckBox* makeOptionBox(QWidget* form, std::string_view name, const Twips& place, const FontDesign& labelFont,
                         std::optional<std::uint32_t> backColor)
{
    auto* box = new QCheckBox(toQString(OptionBoxCaption), form);
    box->setObjectName(toQString(name));
    box->setGeometry(place.toPixelRect());
    // The unseen caption is still laid out at every paint: in the font of the label beside it,
    // it needs no face of its own.
    box->setFont(captionFont(labelFont));
    if (backColor) {
        box->setAutoFillBackground(true);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Window, gameColor(*backColor));
        box->setPalette(palette);
    }
    // The box ignores moves and presses away from its tick; they must not reach the window
    // behind it, whose moves put the hover highlight out and whose clicks close the level menu.
    box->setAttribute(Qt::WA_NoMousePropagation);
    return box;
}

void toggleOption(QCheckBox* box)
{
    box->setCheckState(box->checkState() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
}
