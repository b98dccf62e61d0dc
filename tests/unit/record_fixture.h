#pragma once
// Shared by the record file tests: an XML object on fake services with the clock at a known
// time, the bytes a writer produced, and a line reader over given bytes, in memory or from a file.
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "config/line_reader.h"
#include "fake_services.h"
#include "files/files.h"
#include "records/xml.h"
#include "temp_dir.h"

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

// A line reader over its own copy of `bytes`, as the readers get it from a file read whole.
class BytesReader {
 public:
  explicit BytesReader(std::string bytes) : bytes_(std::move(bytes)) {}
  LineReader& operator*() { return reader_; }

 private:
  const std::string bytes_;
  LineReader reader_{bytes_};
};

// A line reader over `bytes` written to a file and opened, as the windows read records from disk:
// lines then come through the reader's buffer, refilled at its edges.
class FileBytesReader {
 public:
  explicit FileBytesReader(const std::string& bytes) {
    dir_.Write("record.xml", bytes);
    file_ = files::OpenForRead("record.xml");
    if (!file_) ADD_FAILURE() << "cannot open the record file";
    reader_ = std::make_unique<LineReader>(file_.get());
  }
  LineReader& operator*() { return *reader_; }

 private:
  TempDir dir_;
  files::File file_;
  std::unique_ptr<LineReader> reader_;
};
