#pragma once
// Checks of what a log wrote, made apart from the log's own escaping.
//
//   for (const auto& line : splitLines(stderrText)) EXPECT_TRUE(isOnePrintableLine(line));
#include <string>
#include <string_view>
#include <vector>

// Whether `text` is one line that a terminal shows as text: no control byte but tab (no
// newline, carriage return, ESC, BEL, NUL, DEL), no C1 control (U+0080-U+009F), and valid
// UTF-8 throughout (as the JSON library's writer reads it).
bool isOnePrintableLine(std::string_view text);

// The lines of a text written line by line, each without its newline; a last line without
// one is a line too.
std::vector<std::string> splitLines(std::string_view text);
