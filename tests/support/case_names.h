#pragma once
// Names of parameterised cases in the test list. The list shows a case by its name, and without
// one gtest prints the parameter itself: the bytes of a struct, a string with its escapes. A name
// takes letters, digits and '_' alone.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "services/services.h"

namespace case_names {

// `text` with every run of other characters (spaces, punctuation, Chinese) made one '_', none at
// either end: "a file name" gives "a_file_name".
inline std::string Readable(std::string_view text) {
  std::string name;
  bool gap = false;
  for (const char c : text) {
    const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!kept) {
      gap = !name.empty();
      continue;
    }
    if (gap) name += '_';
    gap = false;
    name += c;
  }
  return name;
}

// The answer a message box gave.
inline std::string Answer(int answer) {
  switch (answer) {
    case svc::kIdOk:
      return "Ok";
    case svc::kIdCancel:
      return "Cancel";
    case svc::kIdYes:
      return "Yes";
    case svc::kIdNo:
      return "No";
  }
  return "Answer" + std::to_string(answer);
}

// Generators. ByField(&Case::what) names each case by one text of its parameter.
template <class Case>
auto ByField(const char* Case::*field) {
  return [field](const ::testing::TestParamInfo<Case>& info) { return Readable(info.param.*field); };
}
inline std::string ByAnswer(const ::testing::TestParamInfo<int>& info) { return Answer(info.param); }

}  // namespace case_names
