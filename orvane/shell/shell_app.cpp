#include "orvane/shell/shell_app.h"

#include "files/files.h"
#include "orvane/orvane_texts.h"
#include "orvane/shell/run_marker.h"
#include "ui/unended_swap.h"

bool CShellApp::InitInstance(const std::string& commandLine) {
  const bool visibleAtStart = commandLine.empty();
  if (!visibleAtStart) files::ChangeDirectory(commandLine);
  // The lock is taken before the marker is read: of two programs started together from one
  // folder, one runs. Holding it, this program is the only one here, and a marker that says
  // "runing" was left by one that did not end cleanly. Without locks, the marker alone decides.
  const std::string lockName = run_marker::LockName(files::CurrentDirectory());
  const auto lock = services_.instanceLocks.Take(lockName);
  const bool anotherRuns = lock == svc::InstanceLocks::kHeldElsewhere ||
                           (lock == svc::InstanceLocks::kUnavailable && run_marker::SaysRunning());
  if (anotherRuns) {
    services_.prompts.ShowMessage(nullptr, texts::kSecondInstance, texts::kProgramCaption, svc::kMbOk);
    return false;
  }
  // A restore killed in its swap may have left `set` itself under another name.
  if (!ui::FinishUnendedRestore(services_.prompts)) return false;
  if (!run_marker::MarkRunning()) {
    services_.prompts.ShowMessage(nullptr, texts::kMarkerNotWritten, texts::kProgramCaption,
                                  svc::kMbIconError);
    return false;
  }
  CShellBar bar(visibleAtStart, services_, modeless_, panels_, runner_);
  if (runner_.RunModal(bar, nullptr) == ui::kResultFailed) {
    run_marker::MarkStopped();
    services_.prompts.ShowMessage(nullptr, texts::kBarNotMade, texts::kProgramCaption, svc::kMbIconError);
  }
  // The new program must find the folder free: the lock goes first, the marker said "stopped".
  if (bar.StartAgainAfterEnd()) {
    services_.instanceLocks.Release(lockName);
    services_.shell.StartAgain();
  }
  return false;
}
