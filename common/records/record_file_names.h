#pragma once
// Which files are the program's records, told by their names alone: the notes and contacts of the
// program folder and the cards of a library. The panels, the search, the backup and whatever else
// reads or exchanges records take the names from here and from nowhere else; every byte of them is
// what the files on disk have always been called.
#include <string>
#include <string_view>

// Where a panel keeps its records and how it names their files: "<folder><prefix><id><suffix>".
struct RecordFileNames {
  const char* folder;  // relative to the program folder, ending with a backslash
  const char* prefix;
  const char* suffix;
};
inline constexpr RecordFileNames kNoteFiles{"note\\", "n.", ".xml"};
inline constexpr RecordFileNames kContactFiles{"communication\\", "com.", ".xml"};

// The file of record `id`, relative to the program folder: "note\\n.5.xml".
inline std::string RecordFilePath(const RecordFileNames& names, long long id) {
  return names.folder + (names.prefix + std::to_string(id)) + names.suffix;
}

// A card is a file of a library whose name holds the mark anywhere; the cards the programs write
// are named title + kCardMark + number + kCardEnd ("资料卡7.datum.7.xml").
inline constexpr std::string_view kCardMark = ".datum.";
inline constexpr std::string_view kCardEnd = ".xml";
inline bool IsCardFileName(std::string_view name) { return name.find(kCardMark) != std::string_view::npos; }
