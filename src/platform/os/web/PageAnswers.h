#pragma once

// The page answers the game's requests (its dialogs, a save into its store)
// while the game's frames go on: a request starts the page's work and
// returns, and the answer is taken at the start of a later frame
// (TakeAnswers, Dialogs.h). One request at a time: the next is made from the
// answer to the last, or later.

#include <functional>
#include <string>

namespace qw {

// Waits for the answer to the request just made; `answered` gets the page's
// answer, as text.
void AwaitPageAnswer(std::function<void(const std::string& answer)> answered);

}  // namespace qw
