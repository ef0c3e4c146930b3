#pragma once
// The picture keys of the main window that light up under the mouse: each hot area with the
// hover picture that shows the key highlighted.

#include "controlkit/twips.h"

#include <array>
#include <cstddef>
#include <string_view>

struct HoverKey {
    std::string_view hotArea;
    Twips hotPlace;
    std::string_view picture;
    Twips picturePlace;
    QSize picturePixels;
    bool shownAtStart = true; // the level entries wait for the level menu to open
};

inline constexpr std::array<HoverKey, 24> HoverKeys{{
    {"lblNewGame", {950, 720, 1605, 420}, "Image1", {930, 720, 1635, 420}, {109, 28}},
    {"cmdReset", {2670, 720, 1605, 420}, "Image2", {2670, 720, 1635, 420}, {109, 28}},
    {"cmdCheck", {4410, 720, 1600, 420}, "Image3", {4400, 720, 1635, 420}, {109, 28}},
    {"cmdSolution", {6140, 720, 1600, 420}, "Image4", {6120, 720, 1635, 420}, {109, 28}},
    {"cmdHint", {7470, 2265, 1305, 495}, "imgHint", {7470, 2265, 1290, 510}, {86, 34}},
    {"lblVeryEasy", {7305, 1950, 1575, 555}, "imgVeryEasy", {7305, 1935, 1590, 555}, {106, 37}, false},
    {"lblEasy", {7305, 2490, 1575, 555}, "imgEasy", {7305, 2475, 1590, 555}, {106, 37}, false},
    {"lblMedium", {7305, 3000, 1575, 555}, "imgMedium", {7305, 3015, 1590, 555}, {106, 37}, false},
    {"lblHard", {7305, 3570, 1575, 555}, "imgHard", {7305, 3555, 1590, 555}, {106, 37}, false},
    {"lblVeryHard", {7320, 4095, 1575, 555}, "imgVeryHard", {7305, 4095, 1590, 555}, {106, 37}, false},
    {"cmd1", {585, 2115, 465, 495}, "imgEtt", {585, 2115, 465, 465}, {31, 31}},
    {"cmd2", {585, 2580, 465, 435}, "imgTva", {585, 2565, 465, 465}, {31, 31}},
    {"cmd3", {590, 3030, 465, 435}, "imgTre", {585, 3015, 465, 465}, {31, 31}},
    {"cmd4", {590, 3480, 465, 435}, "imgFyra", {585, 3465, 465, 465}, {31, 31}},
    {"cmd5", {590, 3930, 465, 435}, "imgFem", {585, 3915, 465, 465}, {31, 31}},
    {"cmd6", {585, 4380, 465, 435}, "imgSex", {585, 4365, 465, 465}, {31, 31}},
    {"cmd7", {590, 4825, 465, 435}, "imgSju", {585, 4815, 465, 465}, {31, 31}},
    {"cmd8", {590, 5280, 465, 435}, "imgAtta", {585, 5265, 465, 465}, {31, 31}},
    {"cmd9", {585, 5730, 465, 435}, "imgNio", {585, 5715, 465, 465}, {31, 31}},
    {"cmdNothing", {590, 6185, 465, 435}, "imgBlank", {585, 6165, 465, 465}, {31, 31}},
    {"cmdLoad", {945, 7605, 1605, 420}, "imgLoad", {930, 7605, 1635, 420}, {109, 28}},
    {"cmdSave", {2685, 7605, 1605, 420}, "imgSave", {2670, 7605, 1635, 420}, {109, 28}},
    {"cmdPrint", {4410, 7605, 1605, 420}, "imgPrint", {4395, 7605, 1635, 420}, {109, 28}},
    {"cmdQuit", {6150, 7605, 1605, 420}, "imgQuit", {6135, 7605, 1635, 420}, {109, 28}},
}};

// Never defined: a name the hover table lacks calls it while compiling, which stops the build.
void nameMissingFromTheHoverTable();

// A key of the hover table named by its hot area (HotAreaName) or its picture
// (HoverPictureName). The name is looked up while compiling, so a misspelt one does not build,
// and nothing is left to look up, or to miss, at run time.
template <std::string_view HoverKey::*Field>
class HoverKeyName {
public:
    consteval HoverKeyName(const char* name)
        : m_index(indexOf(name))
    {
    }

    constexpr std::size_t index() const { return m_index; }
    constexpr operator std::string_view() const { return HoverKeys[m_index].*Field; }

private:
    static consteval std::size_t indexOf(std::string_view name)
    {
        for (std::size_t i = 0; i < HoverKeys.size(); ++i) {
            if (HoverKeys[i].*Field == name)
                return i;
        }
        nameMissingFromTheHoverTable();
        return HoverKeys.size();
    }

    std::size_t m_index;
};
using HotAreaName = HoverKeyName<&HoverKey::hotArea>;
using HoverPictureName = HoverKeyName<&HoverKey::picture>;

// HideHoverPictures visits the pictures in this order.
inline constexpr std::array<HoverPictureName, HoverKeys.size()> HoverHideOrder{
    "Image1",  "Image2",  "Image3",   "Image4",  "imgVeryEasy", "imgEtt",    "imgTva",  "imgLoad",
    "imgHint", "imgSave", "imgPrint", "imgQuit", "imgEasy",     "imgMedium", "imgHard", "imgVeryHard",
    "imgTre",  "imgFyra", "imgFem",   "imgSex",  "imgSju",      "imgAtta",   "imgNio",  "imgBlank",
};

// A name the table holds twice would find only its first key.
static_assert([] {
    for (std::size_t i = 0; i < HoverKeys.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (HoverKeys[i].hotArea == HoverKeys[j].hotArea || HoverKeys[i].picture == HoverKeys[j].picture)
                return false;
        }
    }
    return true;
}());

// Each picture once: one left out would stay up when the highlight goes.
static_assert([] {
    std::array<bool, HoverKeys.size()> hidden{};
    for (HoverPictureName picture : HoverHideOrder) {
        if (hidden[picture.index()])
            return false;
        hidden[picture.index()] = true;
    }
    return true;
}());
