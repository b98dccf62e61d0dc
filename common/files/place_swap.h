#pragma once
// Swaps places (folders or files) for copies staged beside them, by renames, so that a process
// killed at any moment leaves nothing mixed. Before the first rename a journal in the program
// folder (the current directory, never a swapped place) names every place, whether it had an old
// copy and how many items and bytes its staged copy holds; the journal is written again when the
// swap has decided its way (forward: every staged copy in place; back: every old copy back) and
// removed when it has finished. A swap the journal finds unfinished is finished at the next start
// of any of the programs: forward when every new copy is there whole, staged or in place, since
// that is what the user asked for and the data in use was backed up before it; back otherwise.
// A small lock file, shared with nobody while a program swaps, keeps two programs from working
// on one swap at once.
#include <string>
#include <vector>

namespace files {

inline constexpr const char* kSwapJournal = ".orvane.swap.lst";
inline constexpr const char* kSwapLock = ".orvane.swap.lock";

struct SwapPlace {
  std::string path;    // where the place lies
  std::string staged;  // its new copy, complete, beside it
  std::string hidden;  // the name the old one has until the swap has finished
};

// Swaps every staged copy in and removes the old ones. False when the journal cannot be written,
// a place holds the journal (the program folder itself) or a rename is refused: every place is then as it was and the staged copies are removed, or,
// when even a rename back is refused, the journal stays for the next start to finish.
bool SwapPlaces(const std::vector<SwapPlace>& places);

enum class SwapEnding {
  kNone,     // no journal (the one file looked at), or another program is finishing it
  kForward,  // an unfinished swap was finished: every staged copy is in place
  kBack,     // an unfinished swap was undone: every old copy is back
  kStuck,    // a rename was refused (a folder in use): the journal stays for the next start
};
// Finishes the swap that the journal in the current directory says did not end.
SwapEnding FinishUnendedSwap();

// Tests only: the swaps from now on stop dead after their `step`-th step, as a killed process
// would (the journal written, each rename, each old copy removed, the journal removed, counted
// from 1); a negative `step` lets them run. Resets the count.
namespace swap_seam {
void StopAfter(int step);
int StepsTaken();
}  // namespace swap_seam

}  // namespace files
