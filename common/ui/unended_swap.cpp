#include "ui/unended_swap.h"

#include "files/place_swap.h"

namespace ui {
namespace {

const char* const kCaption = "恢复";
const char* const kForward =
    "上次恢复备份时程序被中断了。恢复现在已经做完:备份中的数据已全部换入。\n\n"
    "恢复之前的数据仍在文档文件夹中的“Orvane恢复前-…”备份里。";
const char* const kBack = "上次恢复备份时程序被中断了。这次恢复现在已经撤销:原来的数据已全部放回,没有改变。";
const char* const kStuck =
    "上次恢复备份时程序被中断了,现在还不能把数据放回原处:有文件夹正被别的程序使用。\n\n"
    "请关闭别的程序,再启动一次。";

}  // namespace

bool FinishUnendedRestore(svc::Prompts& prompts) {
  switch (files::FinishUnendedSwap()) {
    case files::SwapEnding::kNone:
      return true;
    case files::SwapEnding::kForward:
      prompts.ShowMessage(nullptr, kForward, kCaption, svc::kMbIconInformation);
      return true;
    case files::SwapEnding::kBack:
      prompts.ShowMessage(nullptr, kBack, kCaption, svc::kMbIconInformation);
      return true;
    case files::SwapEnding::kStuck:
      prompts.ShowMessage(nullptr, kStuck, kCaption, svc::kMbIconError);
      return false;
  }
  return true;
}

}  // namespace ui
