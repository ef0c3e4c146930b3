#pragma once
// The About window: the rules and a line of help per key, drawn in its picture; closed by its
// CLOSE key or its close mark, dragged by its title strip.

#include <QPixmap>
#include <QWidget>

#include <cstdint>

class HotLabel;
class WindowDrag;

class AboutWindow : public QWidget {
    Q_OBJECT
public:
    AboutWindow();

    void HideCloseHover();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Form_MouseMove();
    void lblClose_MouseMove();
    void lblClose_Click();
    void lblClose2_Click();
    void lblHandle_MouseMove(std::int16_t button, std::int16_t shift, float x, float y);

    QPixmap m_picture;
    HotLabel* m_closeHover = nullptr; // Image1
    WindowDrag* m_drag = nullptr;
};
