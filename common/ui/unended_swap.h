#pragma once
// The first thing each of the programs does at its start: a restore whose swap a kill left
// unfinished is finished one way or the other (files/place_swap.h), and the user is told which
// in one message, owned by no window since none is made yet. Without a journal it looks at one
// file and says nothing. False when the swap could not be finished (a folder in use): the
// program then ends rather than work on data that is half one, half the other.
#include "services/services.h"

namespace ui {

bool FinishUnendedRestore(svc::Prompts& prompts);

}  // namespace ui
