#pragma once
// Shared by the record file tests: an XML object on fake services with the clock at a known
// time, the bytes a writer produced, and a line reader over given bytes.
#include <cstdio>
#include <string>

#include "config/line_reader.h"
#include "fake_services.h"
#include "records/xml.h"

// The clock's time formats as "2003-5-7 9:4".
inline svc::LocalTime SaveTime() {
  svc::LocalTime t;
  t.year = 2003;
  t.month = 5;
  t.day = 7;
  t.hour = 9;
  t.minute = 4;
  t.second = 30;
  return t;
}
inline const std::string kSaveStamp = "2003-5-7 9:4";

struct RecordFixture {
  FakeServices fake;
  XML xml{fake.services};
  RecordFixture() { fake.clock.now = SaveTime(); }

  // The bytes that `write` produces.
  template <class Write>
  std::string Written(Write write) {
    std::string bytes;
    write(bytes);
    return bytes;
  }

  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& b : fake.prompts.boxes) texts.push_back(b.text);
    return texts;
  }
};

// A line reader over `bytes`, as the readers get it from an opened file.
class BytesReader {
 public:
  explicit BytesReader(const std::string& bytes) : file_(std::tmpfile()), reader_(Fill(file_, bytes)) {}
  ~BytesReader() { std::fclose(file_); }
  LineReader& operator*() { return reader_; }

 private:
  static std::FILE* Fill(std::FILE* f, const std::string& bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    return f;
  }
  std::FILE* file_;
  LineReader reader_;
};
