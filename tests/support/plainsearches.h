#pragma once
// The saved-game reader's rules in their plainest form: the file's fields joined byte by byte,
// then each search walking the joined text from its start position. Slow on a crafted file; the
// tests and the fuzz target hold the game's reader to it. Plain C++.

#include "savedgames/savedgamerecord.h"

#include <string>
#include <string_view>

// The texts of all fields of a file, one after the other (the rules: joinFields).
std::string joinFieldsPlainly(std::string_view bytes);

// What a load restores from a file whose bytes are these (the rules: loadSavedGameFile).
LoadedGame readSavedGameFileByPlainSearches(std::string_view fileBytes);
