#pragma once
// The text-file services of the saved games: a line appended, a file read whole, and a file's
// fields joined into one text. Plain C++.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Why a file could not be written or read, in the system's words ("No such file or
// directory"); nothing when all went well.
using FileFailure = std::optional<std::string>;

// Appends text as one line: a double quote, the text, a double quote, CR LF, directly after the
// file's last byte; a missing file is created. Fails when the line was not written whole.
[[nodiscard]] FileFailure appendQuotedLine(const std::filesystem::path& path, std::string_view text);

// The file's bytes into `bytes`. A file of more than `limit` bytes fails as too large, and is
// read no further than that.
[[nodiscard]] FileFailure readWholeFile(const std::filesystem::path& path, std::size_t limit,
                                        std::string& bytes);

// The texts of all fields of a file, one after the other with nothing between them. Fields are
// separated by a comma or a line end (CR LF, CR or LF). A field that starts with a double quote
// is the text up to the next double quote (or to the end of the file), without the quotes, and
// whatever follows its closing quote up to the next separator is skipped; any other field is
// its text up to the next separator, quotes and all.
std::string joinFields(std::string_view bytes);
