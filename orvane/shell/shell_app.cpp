#include "orvane/shell/shell_app.h"

#include "files/files.h"
#include "orvane/shell/run_marker.h"

namespace {

const char kCaption[] = "Orvane";
const char kSecondInstance[] =
    "                Orvane 已经在运行中,请用 Ctrl+G 激活界面。\n\n"
    " 如果是你上次没有正常退出程序,请删除 set 目录下的 run.ing.m 文件。";
const char kBarFailure[] = "不能创建 Orvane 的按钮条窗口，程序无法启动。";

}  // namespace

bool CShellApp::InitInstance(const std::string& commandLine) {
  const bool visibleAtStart = commandLine.empty();
  if (!visibleAtStart) files::ChangeDirectory(commandLine);
  // The lock is taken before the marker is read: of two programs started together from one
  // folder, one runs. Holding it, this program is the only one here, and a marker that says
  // "runing" was left by one that did not end cleanly. Without locks, the marker alone decides.
  const auto lock = services_.instanceLocks.Take(run_marker::LockName(files::CurrentDirectory()));
  const bool anotherRuns = lock == svc::InstanceLocks::kHeldElsewhere ||
                           (lock == svc::InstanceLocks::kUnavailable && run_marker::SaysRunning());
  if (anotherRuns) {
    services_.prompts.ShowMessage(nullptr, kSecondInstance, kCaption, svc::kMbOk);
    return false;
  }
  if (!run_marker::MarkRunning()) {
    services_.prompts.ShowMessage(nullptr, run_marker::kWriteFailure, kCaption, svc::kMbIconError);
    return false;
  }
  CShellBar bar(visibleAtStart, services_, modeless_, panels_);
  if (runner_.RunModal(bar, nullptr) == ui::kResultFailed) {
    run_marker::MarkStopped();
    services_.prompts.ShowMessage(nullptr, kBarFailure, kCaption, svc::kMbIconError);
  }
  return false;
}
