// Each reader beside the physical limit of the same work, measured in the same run:
//   LineReader over 50 MB            vs a raw buffered read of the same file, with the lines as
//                                    views and copied into a string
//   a line index of 100,000 entries  vs a raw buffered read of the same file
//   the library scan (10,000 cards in 100 class folders, recognition rules)
//                                    vs a bare directory walk of the same tree
//   a change through the library store on a library of 10,000 cards: a card added to its
//   10,000-entry index, a card renamed (lock, lists read, card written, index written)
//                                    vs reading that index once with the store's reader and
//                                       writing its bytes once with files::WriteWhole
// Runs and ratios as bench/support/ratio_bench.h says. Files live in a temporary folder.
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "config/line_reader.h"
#include "files/files.h"
#include "library/card_list_file.h"
#include "library/library_scan.h"
#include "library/library_store.h"
#include "records/xml.h"
#include "services/quiet_services.h"
#include "limits.h"
#include "ratio_bench.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
  static const fs::path folder = [] {
    std::string pattern = (fs::temp_directory_path() / "orvane-bench-XXXXXX").string();
    if (!::mkdtemp(&pattern[0])) std::abort();
    return fs::path(pattern);
  }();
  return folder;
}

FixedClock gClock({2003, 5, 7, 9, 4, 0, 3});
QuietPrompts gPrompts;

// 50 MB of text lines of varied length with CR LF, like a long note or a big list.
const std::string& TextFile() {
  static const std::string path = [] {
    const std::string p = (Folder() / "text.txt").string();
    std::FILE* f = std::fopen(p.c_str(), "wb");
    std::string line;
    size_t written = 0;
    for (unsigned i = 0; written < 50u << 20; ++i) {
      line.assign(10 + (i * 7919) % 90, static_cast<char>('a' + i % 26));
      line += "\r\n";
      std::fwrite(line.data(), 1, line.size(), f);
      written += line.size();
    }
    std::fclose(f);
    return p;
  }();
  return path;
}

const std::string& IndexFile() {
  static const std::string path = [] {
    const std::string p = (Folder() / "lineindex.list").string();
    XML xml(gClock, gPrompts);
    std::string f;
    xml.WriteLineIndexHead(f, "资料卡索引", "资料");
    for (int i = 0; i < 100000; ++i) {
      const std::string n = std::to_string(i);
      xml.WriteLineIndexEntry(
          f, {"资料卡" + n, "datumlib\\default\\未分类\\资料卡" + n + ".datum." + n + ".xml", "未分类",
              "2003-5-7 9:4", "", ""});
    }
    xml.WriteLineIndexTail(f);
    std::FILE* file = std::fopen(p.c_str(), "wb");
    std::fwrite(f.data(), 1, f.size(), file);
    std::fclose(file);
    return p;
  }();
  return path;
}

// The library: 100 class folders, 100 cards each, and the settings and view folders.
const std::string& LibraryFolder() {
  static const std::string path = [] {
    const fs::path lib = Folder() / "lib";
    fs::create_directories(lib / "_ _SETS_ _");
    fs::create_directories(lib / "_ _VIEW_ _");
    std::FILE* f = std::fopen((lib / "_ _SETS_ _" / "class.list").c_str(), "wb");
    std::fclose(f);
    for (int c = 0; c < 100; ++c) {
      const fs::path cls = lib / ("类别" + std::to_string(c));
      fs::create_directory(cls);
      for (int i = 0; i < 100; ++i) {
        const std::string n = std::to_string(c * 100 + i);
        std::FILE* card = std::fopen((cls / ("资料卡" + n + ".datum." + n + ".xml")).c_str(), "wb");
        std::fclose(card);
      }
    }
    return lib.string();
  }();
  return path;
}

void SetBytes(benchmark::State& state, const std::string& path) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(fs::file_size(path)));
}

void BM_RawRead50MB(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(limits::RawRead<LineReader::kBufferSize>(TextFile()));
  SetBytes(state, TextFile());
}

// Lines as views of the buffer, as the record readers take them.
void BM_LineReader50MB(benchmark::State& state) {
  for (auto _ : state) {
    std::FILE* f = std::fopen(TextFile().c_str(), "rb");
    LineReader reader(f);
    std::string_view line;
    size_t lines = 0;
    while (reader.ReadLine(line)) ++lines;
    std::fclose(f);
    benchmark::DoNotOptimize(lines);
  }
  SetBytes(state, TextFile());
}

// Lines copied into a string, as the key=value reader and the windows take them.
void BM_LineReaderCopies50MB(benchmark::State& state) {
  for (auto _ : state) {
    std::FILE* f = std::fopen(TextFile().c_str(), "rb");
    LineReader reader(f);
    std::string line;
    size_t lines = 0;
    while (reader.ReadLine(line)) ++lines;
    std::fclose(f);
    benchmark::DoNotOptimize(lines);
  }
  SetBytes(state, TextFile());
}

void BM_RawReadLineIndex(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(limits::RawRead<LineReader::kBufferSize>(IndexFile()));
  SetBytes(state, IndexFile());
}

void BM_ReadLineIndex100k(benchmark::State& state) {
  XML xml(gClock, gPrompts);
  for (auto _ : state) {
    std::FILE* f = std::fopen(IndexFile().c_str(), "rb");
    LineReader reader(f);
    LineIndexHead head;
    LineIndexEntry entry;
    size_t entries = 0;
    xml.ReadLineIndexHead(reader, head);
    while (xml.ReadLineIndexEntry(reader, entry)) ++entries;
    std::fclose(f);
    if (entries != 100000) state.SkipWithError("wrong entry count");
  }
  SetBytes(state, IndexFile());
}

class CardCounter : public library::LibraryVisitor {
 public:
  size_t cards = 0, classes = 0;
  void EnterClass(const std::string&, const std::string&) override { ++classes; }
  void LeaveClass() override {}
  void Card(const std::string&, const std::string&) override { ++cards; }
};

void BM_BareWalk(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(limits::BareWalk(LibraryFolder()));
}

void BM_ScanLibrary10k(benchmark::State& state) {
  for (auto _ : state) {
    CardCounter counter;
    std::string failed;
    library::ScanLibrary(LibraryFolder() + "\\", counter, failed);
    if (counter.cards != 10000 || counter.classes != 100) state.SkipWithError("wrong scan");
  }
}

// A library of 10,000 cards in 100 class folders, all listed in its line index, as the store's
// changes find it; the program folder is the bench's folder.
struct StoreLibrary {
  static constexpr int kCards = 10000;
  const std::string folder = "store\\";  // relative to the program folder, as the programs name it
  XML xml{gClock, gPrompts};
  library::LibraryStore store{xml, folder, Folder().string(), {kEditorIndexTitle, kEditorIndexKeyword}};
  std::string indexBytes;

  StoreLibrary() {
    fs::current_path(Folder());
    fs::create_directories("store/_ _SETS_ _");
    std::string classes = "count=100\r\n";
    for (int c = 0; c < 100; ++c) {
      const std::string name = "类别" + std::to_string(c);
      classes += "name" + std::to_string(c) + "=" + name + "\r\npath" + std::to_string(c) + "=" + folder + name + "\\\r\n";
      fs::create_directories("store/" + name);
    }
    Write(folder + "_ _SETS_ _\\class.list", classes);
    Write(folder + "_ _SETS_ _\\datum.conf", "id=" + std::to_string(kCards) + "\r\nlast=0\r\n");
    library::CardList index{{kEditorIndexTitle, kEditorIndexKeyword}, {}};
    for (int i = 0; i < kCards; ++i) {
      const LineIndexEntry entry = Card(i);
      Write(entry.url, CardBytes(entry));
      index.entries.push_back(entry);
    }
    indexBytes = library::CardListBytes(xml, index);
    Write(IndexPath(), indexBytes);
  }
  LineIndexEntry Card(int i) const {
    const std::string n = std::to_string(i), cls = "类别" + std::to_string(i % 100);
    return {"资料卡" + n, folder + cls + "\\资料卡" + n + ".datum." + n + ".xml", cls, "2003-5-7 9:4", "", ""};
  }
  std::string CardBytes(const LineIndexEntry& e) {
    std::string bytes;
    xml.WriteDatum(bytes, e.name, e.className, "text", "", "", "", "", "", {});
    return bytes;
  }
  std::string IndexPath() const { return folder + "_ _SETS_ _\\lineindex.list"; }
  static void Write(const std::string& path, const std::string& bytes) {
    if (!files::WriteWhole(path, bytes)) std::abort();
  }
};

StoreLibrary& TheStoreLibrary() {
  static StoreLibrary library;
  return library;
}

void BM_ReadAndWriteIndex10k(benchmark::State& state) {
  StoreLibrary& lib = TheStoreLibrary();
  for (auto _ : state) {
    library::CardList index;
    if (library::ReadCardList(lib.IndexPath(), index) != library::ListState::kRead ||
        index.entries.size() != StoreLibrary::kCards)
      state.SkipWithError("wrong index");
    StoreLibrary::Write(lib.folder + "_ _SETS_ _\\index-copy.list", lib.indexBytes);
  }
}

// Each run adds one card to the index of 10,000; between runs the index and the card folder are
// put back as they were.
void BM_StoreAddCard10k(benchmark::State& state) {
  StoreLibrary& lib = TheStoreLibrary();
  LineIndexEntry entry = lib.Card(StoreLibrary::kCards);
  const std::string bytes = lib.CardBytes(entry);
  for (auto _ : state) {
    if (!lib.store.AddCard(entry.url, bytes, entry)) state.SkipWithError("card not added");
    state.PauseTiming();
    StoreLibrary::Write(lib.IndexPath(), lib.indexBytes);
    files::RemoveFile(entry.url);
    state.ResumeTiming();
  }
}

// Each run renames one card of the 10,000, back and forth.
void BM_StoreRenameCard10k(benchmark::State& state) {
  StoreLibrary& lib = TheStoreLibrary();
  const LineIndexEntry card = lib.Card(4321);
  LineIndexEntry renamed = card;
  renamed.name = "改名的资料卡";
  renamed.url = card.url.substr(0, card.url.rfind('\\') + 1) + renamed.name + ".datum.4321.xml";
  const LineIndexEntry* from = &card;
  const LineIndexEntry* to = &renamed;
  for (auto _ : state) {
    if (!lib.store.RenameCard(from->url, to->url, lib.CardBytes(*to), to->name, to->className))
      state.SkipWithError("card not renamed");
    std::swap(from, to);
  }
  if (from != &card) lib.store.RenameCard(from->url, to->url, lib.CardBytes(*to), to->name, to->className);
}

ORVANE_BENCHMARK(BM_RawRead50MB);
ORVANE_BENCHMARK(BM_LineReader50MB);
ORVANE_BENCHMARK(BM_LineReaderCopies50MB);
ORVANE_BENCHMARK(BM_RawReadLineIndex);
ORVANE_BENCHMARK(BM_ReadLineIndex100k);
ORVANE_BENCHMARK(BM_BareWalk);
ORVANE_BENCHMARK(BM_ScanLibrary10k);
ORVANE_BENCHMARK(BM_ReadAndWriteIndex10k);
ORVANE_BENCHMARK(BM_StoreAddCard10k);
ORVANE_BENCHMARK(BM_StoreRenameCard10k);

}  // namespace

int main(int argc, char** argv) {
  ratio_bench::RunAndCompare(
      argc, argv, "ratio to the physical limit, of 9 runs:",
      {
          {"LineReader over 50 MB / raw buffered read", "BM_LineReader50MB", "BM_RawRead50MB"},
          {"LineReader over 50 MB, lines copied / raw buffered read", "BM_LineReaderCopies50MB", "BM_RawRead50MB"},
          {"line index of 100,000 entries / raw buffered read", "BM_ReadLineIndex100k", "BM_RawReadLineIndex"},
          {"library scan of 10,000 cards / bare directory walk", "BM_ScanLibrary10k", "BM_BareWalk"},
          {"store: a card added to an index of 10,000 / read and write of the index (goal <= 1.5x)",
           "BM_StoreAddCard10k", "BM_ReadAndWriteIndex10k"},
          {"store: a card renamed in an index of 10,000 / read and write of the index (goal <= 1.5x)",
           "BM_StoreRenameCard10k", "BM_ReadAndWriteIndex10k"},
      });
  fs::current_path(fs::temp_directory_path());
  std::error_code ec;
  fs::remove_all(Folder(), ec);
  return 0;
}
