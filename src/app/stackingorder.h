#pragma once
// The main window's stacking order where its controls overlap, back first. Everything named
// here is raised in this order once all subsystems have built their controls, so it lies in
// front of the unnamed ones (the square labels, the lines, the off-screen controls).

#include <array>
#include <string_view>

inline constexpr auto StackingOrder = std::to_array<std::string_view>({
    // hover pictures behind every hot area
    "Image1",
    "Image2",
    "Image3",
    "Image4",
    "imgLoad",
    "imgSave",
    "imgPrint",
    "imgQuit",
    "imgEtt",
    "imgTva",
    "imgTre",
    "imgFyra",
    "imgFem",
    "imgSex",
    "imgSju",
    "imgAtta",
    "imgNio",
    "imgBlank",
    "lblNewGame",
    "cmdReset",
    "cmdCheck",
    "cmdSolution",
    "cmdLoad",
    "cmdSave",
    "cmdPrint",
    "cmdQuit",
    // key 2 takes the strip it shares with key 1
    "cmd1",
    "cmd2",
    "cmd3",
    "cmd4",
    "cmd5",
    "cmd6",
    "cmd7",
    "cmd8",
    "cmd9",
    "cmdNothing",
    // the open level menu covers the hint key; a lower entry lies over the one above it
    "imgHint",
    "cmdHint",
    "Shape1",
    "imgVeryEasy",
    "imgEasy",
    "lblVeryEasy",
    "lblEasy",
    "imgMedium",
    "lblMedium",
    "imgHard",
    "lblHard",
    "imgVeryHard",
    "lblVeryHard",
    // title strip: the caption keys over the drag strip, minimise over its neighbours
    "lblHandle",
    "lblAbout",
    "lblClose",
    "lblMinimize",
    // status strip
    "lblLoading",
    "lblLeft",
    "lblNumbersLeft",
    "lblvl",
    "lblLevel",
    "Label5",
    "lblTime",
    "lblPlay",
    // difficulty line
    "lblSvårighetsgrad",
    "Label1",
    "Label3",
    // options: the boxes in front of every label
    "Label2",
    "Label4",
    "chkPencil",
    "chkAutoCheck",
    // the hidden picture over the middle squares
    "imgBrisko",
});
