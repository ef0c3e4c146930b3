#pragma once
// What each picture key shows: its kind, its word or digit and its symbol. Places come from the
// hover table; level names from the level table.

#include <QSize>

#include <array>
#include <string_view>

enum class Symbol { None, Sparkle, Reset, Tick, Eye, Bulb, Folder, Disk, Printer, Power, Bar };

enum class KeyKind { Wide, Hint, Pad, Level };

struct KeyFace {
    std::string_view hotArea;
    KeyKind kind = KeyKind::Wide;
    std::string_view word; // empty for a level entry: it shows its level name
    Symbol symbol = Symbol::None;
};

inline constexpr std::array<KeyFace, 24> KeyFaceTable{{
    {"lblNewGame", KeyKind::Wide, "NEW GAME", Symbol::Sparkle},
    {"cmdReset", KeyKind::Wide, "RESET", Symbol::Reset},
    {"cmdCheck", KeyKind::Wide, "CHECK", Symbol::Tick},
    {"cmdSolution", KeyKind::Wide, "SOLUTION", Symbol::Eye},
    {"cmdHint", KeyKind::Hint, "HINT", Symbol::Bulb},
    {"lblVeryEasy", KeyKind::Level, "", Symbol::None},
    {"lblEasy", KeyKind::Level, "", Symbol::None},
    {"lblMedium", KeyKind::Level, "", Symbol::None},
    {"lblHard", KeyKind::Level, "", Symbol::None},
    {"lblVeryHard", KeyKind::Level, "", Symbol::None},
    {"cmd1", KeyKind::Pad, "1", Symbol::None},
    {"cmd2", KeyKind::Pad, "2", Symbol::None},
    {"cmd3", KeyKind::Pad, "3", Symbol::None},
    {"cmd4", KeyKind::Pad, "4", Symbol::None},
    {"cmd5", KeyKind::Pad, "5", Symbol::None},
    {"cmd6", KeyKind::Pad, "6", Symbol::None},
    {"cmd7", KeyKind::Pad, "7", Symbol::None},
    {"cmd8", KeyKind::Pad, "8", Symbol::None},
    {"cmd9", KeyKind::Pad, "9", Symbol::None},
    {"cmdNothing", KeyKind::Pad, "", Symbol::Bar},
    {"cmdLoad", KeyKind::Wide, "LOAD", Symbol::Folder},
    {"cmdSave", KeyKind::Wide, "SAVE", Symbol::Disk},
    {"cmdPrint", KeyKind::Wide, "PRINT", Symbol::Printer},
    {"cmdQuit", KeyKind::Wide, "QUIT", Symbol::Power},
}};

// Each kind's plate is a little smaller than the area its hot area and hover picture share, so
// the highlight never spills out of the hot area and every key of a kind has the same size.
struct PlateSize {
    KeyKind kind;
    QSize size;
};

inline constexpr std::array<PlateSize, 4> PlateSizes{{
    {KeyKind::Wide, {105, 26}},
    {KeyKind::Hint, {84, 31}},
    {KeyKind::Pad, {27, 27}},
    {KeyKind::Level, {102, 33}},
}};

// The CLOSE key of the About and result windows: one hover picture serves all three.
inline constexpr QSize CloseKeyPlate{102, 33};
inline constexpr std::string_view CloseWord = "CLOSE";
