#pragma once
// What the two reply targets (ReplyFuzz.cpp, DispatchFuzz.cpp) read apart from the client: the
// models' derived rules to run on what a reply left, and whether its completion must run.
#include <functional>
#include <string_view>
#include <vector>

namespace fuzz {

// The models' derived rules, run after every reply on what it left, as the windows run them
// when they draw and on their clicks.
const std::vector<std::function<void()>>& modelReads();

// Whether the completion must run for a reply body, read apart from the dispatch: a JSON
// array of objects, each with an "action_key" that is not null and an "action_data", none of
// them "error_msg". A key that is no text (a number, a boolean, an object, an array) goes by
// its text and reaches no model; handling goes on past it.
bool everyRowHandled(std::string_view text);
// Fails the run unless the completion ran once when every row was handled, and never
// otherwise.
void expectCompletions(std::string_view text, int completions);

// Replies whose log lines are the baseline against which a logged secret is told from a
// chance match.
const std::vector<const char*>& harmlessReplies();

}  // namespace fuzz
