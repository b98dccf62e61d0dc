#pragma once
// The start-up's scan of the library, walked ahead on a thread of its own: a library of thousands
// of cards is read from disk while the main window is made and painted, instead of after.
#include <future>
#include <optional>
#include <string>

#include "libroset/scan_list.h"

namespace lib {

class ScanAhead {
 public:
  ScanAhead() = default;
  ScanAhead(const ScanAhead&) = delete;
  ScanAhead& operator=(const ScanAhead&) = delete;
  // A walk still running when the object goes is waited for (as the future of std::async does).

  // Starts walking `folder` (relative to the current folder, which must stay the same until the
  // walk is taken). Nothing happens for an empty folder.
  void Start(const std::string& folder);
  // The walk, once, when one was started for `folder`; waits for it to end. Nothing when none
  // was started or it was started for another folder (the scan then walks as ever).
  std::optional<ScanWalk> Take(const std::string& folder);

 private:
  std::string folder_;
  std::future<ScanWalk> walk_;
};

}  // namespace lib
