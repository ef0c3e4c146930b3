#pragma once
// An option of the main window: a bare check box whose caption is a separate label beside it.

#include "controlkit/fontdesign.h"
#include "controlkit/twips.h"

#include <optional>

class QCheckBox;
class QWidget;

// The box shows only its tick: its own caption does not fit and is never seen. labelFont: the
// font of the label beside it.
QCheckBox* makeOptionBox(QWidget* form, std::string_view name, const Twips& place, const FontDesign& labelFont,
                         std::optional<std::uint32_t> backColor = std::nullopt);

// A click on the option's caption: unticked becomes ticked; ticked, or the greyed third value,
// becomes unticked.
void toggleOption(QCheckBox* box);
