#pragma once
// A result window: a picture with its message and a CLOSE key, centred on the screen when it is
// built. It takes no key, no drag and no focus, and carries no icon; the game goes on while it
// is open.

#include "checking/checkingdesign.h"
#include "controlkit/pictures.h"
#include "controlkit/skinnedwindow.h"

class CloseKey;

inline constexpr WindowDesign CorrectWindowDesign{"frmCon", CorrectCaption, ResultClientArea, ResultBackColor,
                                                  CorrectPicture};
inline constexpr WindowDesign IncorrectWindowDesign{"frmSorry", IncorrectCaption, ResultClientArea, ResultBackColor,
                                                    IncorrectPicture};

class ResultWindow : public SkinnedWindow {
    Q_OBJECT
public:
    explicit ResultWindow(const WindowDesign& design);

private:
    void Form_MouseMove() override;

    CloseKey* m_closeKey = nullptr;
};
