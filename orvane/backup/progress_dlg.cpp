/*
 * Starts the job on a thread when the window opens and polls its count by timer, so the job's
 * thread never touches the controls; Succeeded joins the thread before it reads the result.
 */
#include "orvane/backup/progress_dlg.h"

#include "orvane/backup/backup_ids.h"

namespace {

constexpr unsigned kShowEveryMilliseconds = 100;
constexpr int kBarHeight = 16;

}  // namespace

CProgressDlg::CProgressDlg(std::string what, std::function<bool(backup::Progress&)> job)
    : ui::Dialog(IDD_BACKUP_PROGRESS), what_(std::move(what)), job_(std::move(job)) {}

// Destroying a std::thread that is still joinable ends the program, so the job is waited for here.
CProgressDlg::~CProgressDlg() { Succeeded(); }

void CProgressDlg::OnInitDialog() {
  thread_ = std::thread([this] {
    // Stored before done_, so the result is in place when the timer sees the job done.
    succeeded_ = job_(progress_);
    done_ = true;
  });
  ShowProgress();
  Wnd().SetTimer(TIMER_ID_BACKUP_PROGRESS, kShowEveryMilliseconds);
}

void CProgressDlg::ShowProgress() {
  const int permille = progress_.Permille();
  Wnd().SetItemText(IDC_BACKUP_TEXT, what_ + " " + std::to_string(permille / 10) + "%");
  // The band grows across the whole window; at least one pixel, so that it shows at once.
  const int width = Wnd().ClientRect().Width() * permille / 1000;
  Wnd().SetItemSize(IDC_BACKUP_BAR, width > 0 ? width : 1, kBarHeight);
}

void CProgressDlg::OnTimer(int id) {
  if (id != TIMER_ID_BACKUP_PROGRESS) return;
  ShowProgress();
  if (done_) {
    Wnd().KillTimer(TIMER_ID_BACKUP_PROGRESS);
    Wnd().EndDialog(ui::kResultOk);
  }
}

void CProgressDlg::Stop() {
  progress_.stopAsked = true;
  Succeeded();
}

bool CProgressDlg::Succeeded() {
  if (thread_.joinable()) thread_.join();
  return succeeded_;
}
