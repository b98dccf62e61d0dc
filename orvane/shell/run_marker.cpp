#include "orvane/shell/run_marker.h"

#include <cstdio>

#include "files/files.h"

namespace run_marker {

bool SaysRunning() {
  std::FILE* f = files::OpenForRead(kPath);
  if (!f) return false;
  const int first = std::fgetc(f);
  std::fclose(f);
  return first == 'r';
}

bool MarkRunning() { return files::WriteInPlace(kPath, "runing"); }

bool MarkStopped() { return files::WriteInPlace(kPath, "      "); }

}  // namespace run_marker
