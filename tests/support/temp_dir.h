#pragma once
// A fresh temporary folder made the current directory for one test, removed afterwards, so tests
// work on real files with the programs' relative paths.
#include <string>

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Path() const { return path_; }
  // Writes `data` to the relative `name` (made of '/'-separated parts; folders are created).
  void Write(const std::string& name, const std::string& data) const;
  // The bytes of the relative `name`; "<missing>" when there is no such file.
  std::string Read(const std::string& name) const;

 private:
  std::string path_;
  std::string previous_;
};
