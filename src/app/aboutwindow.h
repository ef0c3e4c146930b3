#pragma once
// The About window: the rules and a line of help per key, drawn in its picture; closed by its
// CLOSE key or its close mark, dragged by its title strip.

#include "controlkit/skinnedwindow.h"

class CloseKey;

class AboutWindow : public SkinnedWindow {
    Q_OBJECT
public:
    AboutWindow();

private:
    void Form_MouseMove() override;
    void lblClose2_Click();

    CloseKey* m_closeKey = nullptr;
};
