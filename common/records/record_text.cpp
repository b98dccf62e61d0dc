#include "records/record_text.h"

namespace records {

bool Between(std::string_view line, std::string_view open, std::string_view close,
             std::string& value) {
  const size_t start = line.find(open);
  if (start == std::string_view::npos) return false;
  const size_t from = start + open.size();
  const size_t end = line.find(close, from);
  if (end == std::string_view::npos) return false;
  value.assign(line.data() + from, end - from);
  return true;
}

}  // namespace records
