#pragma once
// The CLOSE key of a picture window: a hot area over the key drawn in the window's picture, in
// front of the key's highlighted picture. A move over the key shows the highlight, which stays
// until the window's bare background sees a move; a click closes the window.

#include <QObject>

#include <string_view>

class HotLabel;
class QWidget;
struct Twips;

class CloseKey : public QObject {
    Q_OBJECT
public:
    // Builds the highlight (named hoverName, hidden) and in front of it the key "lblClose".
    CloseKey(QWidget* window, std::string_view hoverName, const Twips& hoverPlace, const Twips& keyPlace);

    // The window's bare background saw a move.
    void HideCloseHover();

private:
    void lblClose_MouseMove();
    void lblClose_Click();

    QWidget* m_window = nullptr;
    HotLabel* m_hover = nullptr;
};
