#pragma once
// How the game starts: the one way, for the program and for its tests alike.

#include "app/form1.h"

#include <memory>

// Makes a write beyond the player's file-size limit fail and be told like any other failed write,
// rather than end the game and lose the one being played. Called before anything can write, even
// a warning of Qt's at start-up; startGame() calls it too.
void keepGoingPastFileSizeLimit();

// Sets up the game's fonts, builds the main window and shows it centred on the screen. The
// squares' input boxes, which the window never shows and which cost more to build than all the
// rest of it, are built once its first frame is on the screen; no player input is taken before,
// so no square is ever met without its box. Returns the complete window, or null where the
// program was ended before its first frame.
std::unique_ptr<Form1> startGame(GameServices services = {});
