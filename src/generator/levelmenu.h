#pragma once
// The current level and the difficulty line that names it, the drop-down menu that picks it,
// and the level's name in the status strip. A pick changes only the level and its two captions;
// the next new game reads it.

#include "generator/generatordesign.h"

#include <QObject>
#include <QString>

#include <array>

class HotLabel;
class HoverPictures;
class QWidget;

class LevelMenu : public QObject {
    Q_OBJECT
public:
    // Builds the difficulty line, the backdrop and the status caption on the main window; the
    // entries' hot areas and pictures are the hover mechanism's.
    LevelMenu(QWidget* form, HoverPictures& hover);

    const QString& Difficulty() const { return m_difficulty; }
    // Start-up only: the captions already show the design's level.
    void setDifficulty(const QString& level) { m_difficulty = level; }

    bool isOpen() const;

    // The opener: shows the menu, also when it is open already.
    void Label1_Click();
    // The pick of Levels[level]: both captions and Difficulty, then the menu closed and every
    // highlight put out.
    void LevelEntry_Click(std::size_t level);
    // A click on the bare window background: closes the menu, puts out every highlight.
    void Form_Click();

private:
    using EntryOrder = std::array<HotLabel*, Levels.size()>;
    EntryOrder entriesIn(const std::array<HotAreaName, Levels.size()>& names) const;
    void setEntriesVisible(const EntryOrder& order, bool visible);

    HoverPictures& m_hover;
    QString m_difficulty;
    HotLabel* m_caption = nullptr;     // Label3
    HotLabel* m_levelName = nullptr;   // lblSvårighetsgrad
    HotLabel* m_opener = nullptr;      // Label1
    HotLabel* m_backdrop = nullptr;    // Shape1
    HotLabel* m_statusLevel = nullptr; // lblLevel
    EntryOrder m_showOrder{};
    EntryOrder m_pickHideOrder{};
    EntryOrder m_closeHideOrder{};
};
