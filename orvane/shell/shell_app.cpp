#include "orvane/shell/shell_app.h"

#include "files/files.h"
#include "orvane/shell/run_marker.h"

bool CShellApp::InitInstance(const std::string& commandLine) {
  const bool visibleAtStart = commandLine.empty();
  if (!visibleAtStart) files::ChangeDirectory(commandLine);
  if (run_marker::SaysRunning()) {
    services_.prompts.ShowMessage(nullptr,
                                  "                Orvane 已经在运行中,请用 Ctrl+G 激活界面。\n\n"
                                  " 如果是你上次没有正常退出程序,请删除 set 目录下的 run.ing.m 文件。",
                                  "Orvane", svc::kMbOk);
    return false;
  }
  if (!run_marker::MarkRunning()) {
    services_.prompts.ShowMessage(nullptr, run_marker::kWriteFailure, "Orvane", svc::kMbIconError);
    return false;
  }
  CShellBar bar(visibleAtStart, services_, modeless_, panels_);
  runner_.RunModal(bar, nullptr);
  return false;
}
