#pragma once
// A result window: a picture with its message and a CLOSE key, centred on the screen when it is
// built. It takes no key, no drag and no focus; the game goes on while it is open.

#include "checking/checkingdesign.h"
#include "controlkit/pictures.h"
#include "controlkit/skinnedwindow.h"

class HotLabel;

inline constexpr WindowDesign CorrectWindowDesign{
    "frmCon", CorrectCaption, ResultClientArea, ResultBackColor, CorrectPicture};
inline constexpr WindowDesign IncorrectWindowDesign{
    "frmSorry", IncorrectCaption, ResultClientArea, ResultBackColor, IncorrectPicture};

class ResultWindow : public SkinnedWindow {
    Q_OBJECT
public:
    explicit ResultWindow(const WindowDesign& design);

private:
    void Form_MouseMove() override;
    void lblClose_MouseMove();
    void lblClose_Click();

    HotLabel* m_closeHover = nullptr; // imgClose
};
