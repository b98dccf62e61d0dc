#pragma once
// CProgressDlg: runs a long job (a backup, the check or the unpacking of a restore) on a thread
// of its own while a small modal window shows how far it has come, so the program's windows keep
// answering. The window ends by itself when the job is done; the user cannot close it before, the
// program ending can stop the job.
#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "orvane/backup/progress.h"
#include "ui/dialog.h"

class CProgressDlg : public ui::Dialog {
 public:
  // `job` runs on its own thread, counting in `progress`; its result is Succeeded().
  CProgressDlg(std::string what, std::function<bool(backup::Progress&)> job);
  ~CProgressDlg() override;

  void OnInitDialog() override;
  void OnTimer(int id) override;
  void OnOK() override {}
  void OnCancel() override {}
  void OnClose() override {}

  // Waits for the job (however the window ended) and says whether it succeeded.
  bool Succeeded();
  // Asks the job to stop and waits until it has left; the window ends at its next showing.
  void Stop();

 private:
  void ShowProgress();

  std::string what_;
  std::function<bool(backup::Progress&)> job_;
  backup::Progress progress_;
  std::atomic<bool> done_{false};
  bool succeeded_ = false;
  std::thread thread_;
};
