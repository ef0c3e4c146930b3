#pragma once
// The About window: the rules and a line of help per key, drawn in its picture; closed by its
// CLOSE key or its close mark, dragged by its title strip.

#include "controlkit/skinnedwindow.h"

#include <cstdint>

class HotLabel;
class WindowDrag;

class AboutWindow : public SkinnedWindow {
    Q_OBJECT
public:
    AboutWindow();

    void HideCloseHover();

private:
    void Form_MouseMove() override;
    void lblClose_MouseMove();
    void lblClose_Click();
    void lblClose2_Click();
    void lblHandle_MouseMove(std::int16_t button, std::int16_t shift, float x, float y);

    HotLabel* m_closeHover = nullptr; // Image1
    WindowDrag* m_drag = nullptr;
};
