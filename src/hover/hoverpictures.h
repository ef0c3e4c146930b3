#pragma once
// The picture keys' hot areas and their highlighted pictures, and the rule that shows at most
// one highlight: the one of the key under the mouse.

#include "hover/hovertable.h"

#include <QObject>

#include <array>

class HotLabel;
class QWidget;

class HoverPictures : public QObject {
    Q_OBJECT
public:
    explicit HoverPictures(QWidget* form);

    // The hot area of a key of the hover table, for its owner to connect the key's click.
    HotLabel* hotArea(HotAreaName name) const { return m_hotAreas[name.index()]; }
    HotLabel* picture(HoverPictureName name) const { return m_pictures[name.index()]; }

    // Hides all 24 pictures; writes only the states that change.
    void HideHoverPictures();
    // A surface whose mouse moves only put the highlight out.
    void addNeutralSurface(HotLabel* surface);

private:
    // The hover handler of key `index` of the table: its picture shown alone.
    void HotArea_MouseMove(std::size_t index);

    std::array<HotLabel*, HoverKeys.size()> m_hotAreas{};
    std::array<HotLabel*, HoverKeys.size()> m_pictures{};
    std::array<HotLabel*, HoverKeys.size()> m_hideOrder{};
};
