/*
 * Drives the level drop-down. The constructor builds the difficulty line, the backdrop and the
 * status caption, and wires the opener and each level's hover hot area to clicks. Opening shows
 * the backdrop, then the entries. A pick, or a click on the bare window, hides both and puts out
 * the highlights; a pick also rewrites both captions and the stored level. Whether the menu is
 * open is read from the backdrop alone.
 */
#include "generator/levelmenu.h"

#include "controlkit/hotlabel.h"
#include "controlkit/pictures.h"
#include "controlkit/strings.h"
#include "hover/hoverpictures.h"

namespace {

using EntryNames = std::array<HotAreaName, Levels.size()>;

// The orders in which the entries are shown and hidden.
constexpr EntryNames OpenOrder{"lblEasy", "lblMedium", "lblHard", "lblVeryEasy", "lblVeryHard"};
// The pick order and the close order hide the same five entries and differ only in their last two.
constexpr EntryNames PickHideOrder{"lblEasy", "lblMedium", "lblHard", "lblVeryHard", "lblVeryEasy"};
constexpr EntryNames CloseHideOrder{"lblEasy", "lblMedium", "lblHard", "lblVeryEasy", "lblVeryHard"};

constexpr std::string_view MenuBackdropName = "Shape1";

} // namespace

LevelMenu::LevelMenu(QWidget* form, HoverPictures& hover)
    : QObject(form)
    , m_hover(hover)
    , m_caption(new HotLabel(form, DifficultyCaptionDesign))
    , m_levelName(new HotLabel(form, DifficultyNameDesign))
    , m_opener(new HotLabel(form, MenuOpenerDesign))
    , m_backdrop(new HotLabel(form, MenuBackdropName, MenuBackdropPlace))
    , m_statusLevel(new HotLabel(form, LevelStatusDesign))
    , m_showOrder(entriesIn(OpenOrder))
    , m_pickHideOrder(entriesIn(PickHideOrder))
    , m_closeHideOrder(entriesIn(CloseHideOrder))
{
    // The backdrop takes the mouse like any picture, so the menu's uncovered margins stay inert.
    m_backdrop->setPicture(MenuPicture);
    m_backdrop->hide();

    connect(m_opener, &HotLabel::clicked, this, &LevelMenu::Label1_Click);
    for (std::size_t level = 0; level < Levels.size(); ++level) {
        // The level is captured by value, so each entry's click picks its own row of Levels.
        connect(m_hover.hotArea(Levels[level].hotArea), &HotLabel::clicked, this,
                [this, level] { LevelEntry_Click(level); });
    }
    for (HotLabel* neutral : {m_opener, m_caption, m_levelName})
        m_hover.addNeutralSurface(neutral);
}

LevelMenu::EntryOrder LevelMenu::entriesIn(const EntryNames& names) const
{
    EntryOrder entries{};
    for (std::size_t i = 0; i < names.size(); ++i)
        entries[i] = m_hover.hotArea(names[i]);
    return entries;
}

bool LevelMenu::isOpen() const
{
    // Only the backdrop is checked; the entries are shown and hidden together with it.
    return !m_backdrop->isHidden();
}

void LevelMenu::setEntriesVisible(const EntryOrder& order, bool visible)
{
    for (HotLabel* entry : order)
        entry->setVisible(visible);
}

void LevelMenu::Label1_Click()
{
    m_backdrop->show();
    setEntriesVisible(m_showOrder, true);
}

void LevelMenu::LevelEntry_Click(std::size_t level)
{
    const QString name = toQString(Levels[level].name);
    m_levelName->setText(name);
    m_statusLevel->setText(name);
    // The next new game reads this name for its clue count, and it counts only when it matches a
    // Levels name exactly.
    m_difficulty = name;
    m_backdrop->hide();
    setEntriesVisible(m_pickHideOrder, false);
    m_hover.HideHoverPictures();
}

void LevelMenu::Form_Click()
{
    m_backdrop->hide();
    setEntriesVisible(m_closeHideOrder, false);
    m_hover.HideHoverPictures();
}
