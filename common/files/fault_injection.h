#pragma once
// Makes a chosen step of the saves fail, so that tests can prove that a save which fails at any
// point leaves the old file whole. Every step of WriteWhole (create the temporary file, each
// write, flush, close, replace), of WriteRebuildable and StreamedSave, and every Rename passes
// through Pass(); nothing else consults it.
namespace files::faults {

// The saves from now on fail at their `n`-th step counted over all of them (1 = the first);
// 0 lets every step pass. Resets the count.
void FailStep(int n);
// The steps taken since the last FailStep.
int StepsTaken();
// Counts one step; false when it is the step that must fail.
bool Pass();

}  // namespace files::faults
