/*
 * Turns the result of files::FinishUnendedSwap into a message for the user and a go-ahead for the
 * caller; the swap is dealt with inside that call, before a message appears.
 */
#include "ui/unended_swap.h"

#include "files/place_swap.h"
#include "texts/core_texts.h"

namespace ui {

bool FinishUnendedRestore(svc::Prompts& prompts) {
  switch (files::FinishUnendedSwap()) {
    case files::SwapEnding::kNone:
      return true;
    case files::SwapEnding::kForward:
      prompts.ShowMessage(nullptr, core_texts::kUnendedRestoreForward, core_texts::kUnendedRestoreCaption,
                          svc::kMbIconInformation);
      return true;
    case files::SwapEnding::kBack:
      prompts.ShowMessage(nullptr, core_texts::kUnendedRestoreBack, core_texts::kUnendedRestoreCaption,
                          svc::kMbIconInformation);
      return true;
    case files::SwapEnding::kStuck:
      prompts.ShowMessage(nullptr, core_texts::kUnendedRestoreStuck, core_texts::kUnendedRestoreCaption,
                          svc::kMbIconError);
      return false;
  }
  // Reached only by a value outside the four cases above, which lets the program start without a
  // message.
  return true;
}

}  // namespace ui
