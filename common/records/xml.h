#pragma once
// XML: the record readers and writers that the data windows share (notes, contact cards, datum
// cards, line index and bookmark lists, the browser's view tree). The files look like XML but are
// written from fixed line templates and read back line by line, each value taken from its line by
// searching for its tags; nothing is parsed, escaped or unescaped (except the card content's
// one-way escape).
//
// Writers append the file's bytes to `out` and return true; the caller saves them whole with
// files::WriteWhole, so that a failed save never leaves half a record on disk. Readers take a LineReader over
// the opened file and fill the record they are given; fields read before a failure stay set, the others keep
// their values. A reader that meets the end of the file before a closing tag stops there and keeps what it
// read.
#include <string>
#include <string_view>
#include <vector>

#include "config/line_reader.h"
#include "records/contact_record.h"
#include "records/datum_record.h"
#include "records/line_index_record.h"
#include "records/note_record.h"
#include "records/record_text.h"
#include "services/services.h"

class XML {
 public:
  XML(const svc::Clock& clock, svc::Prompts& prompts) : clock_(clock), prompts_(prompts) {}
  explicit XML(const svc::Services& services) : XML(services.clock, services.prompts) {}

  // Notes. An empty build time stores the save time in its place.
  bool WriteNote(std::string& out, int type, const std::string& content, const std::string& buildTime);
  // The note's type number, or -1 when there is no well-formed type line or it holds no number.
  int ReadNoteType(LineReader& reader);
  // Build time and content; may follow ReadNoteType on the same reader. Says "not content find!"
  // when the content line is missing.
  bool ReadNote(LineReader& reader, NoteRecord& note);

  // Contact cards. ReadContact says "not note find!" when the note line is missing.
  bool WriteContact(std::string& out, const ContactRecord& contact) const;
  bool ReadContact(LineReader& reader, ContactRecord& contact);

  // Datum cards. The found date is the save time when empty; the modified date always is.
  bool WriteDatum(std::string& out, const std::string& title, const std::string& className,
                  const std::string& content, const std::string& styleHref, const std::string& schemaPath,
                  const std::string& foundDate, const std::string& source, const std::string& keyword,
                  const std::vector<DatumLink>& links);
  // The same bytes from the record's fields, with an empty link section.
  bool WriteDatumRecord(std::string& out, const DatumRecord& card);
  // Style sheet href (empty when damaged), title, class, dates, source and keyword.
  bool ReadDatumHead(LineReader& reader, DatumRecord& card);
  // One part line into the card's content; false (the line consumed) when it is not one.
  bool ReadDatumPart(LineReader& reader, DatumRecord& card);
  // The head and the content, its lines joined by CR LF, the escape still applied.
  bool ReadDatum(LineReader& reader, DatumRecord& card);

  // Line index and bookmark lists: head, entries in list order, tail.
  bool WriteLineIndexHead(std::string& out, const std::string& title, const std::string& keyword);
  bool WriteLineIndexEntry(std::string& out, const LineIndexEntry& entry);
  bool WriteLineIndexTail(std::string& out);
  // The title line, then the keyword line right after it; `reader` is a LineReader or a reader
  // that gives the same lines (library::BlockLines).
  template <class Lines>
  static bool ReadLineIndexHead(Lines& reader, LineIndexHead& head);
  // False at the end of the list, silently, and on a malformed entry, after saying which field
  // is missing.
  bool ReadLineIndexEntry(LineReader& reader, LineIndexEntry& entry);
  // The same from the line after the entry's "<link>" line on, each line taken from `next`
  // (a callable `bool next(std::string_view& line)`), for a reader that watches every line.
  template <class NextLine>
  bool ReadLineIndexFields(NextLine&& next, LineIndexEntry& entry);
  // An entry as the writer writes it, from its "<link>" line to its end line with every line
  // ended by CR LF and no value holding '<', taken from the start of `bytes` in one pass: the
  // number of bytes its lines take, or 0 (`entry` untouched) when `bytes` do not start so. The
  // readers above then read the same lines, one by one, to the same entry; this way a list of
  // 100,000 entries is read without looking at each of its 800,000 lines on its own.
  static size_t ReadWrittenLineIndexEntry(std::string_view bytes, LineIndexEntry& entry);

  // The browser's view tree: head, branches and leaves in nesting order, tail.
  bool WriteTreeHead(std::string& out, const std::string& systemId);
  bool WriteBranchOpen(std::string& out, std::string_view name);
  bool WriteBranchClose(std::string& out);
  // The target attribute appears only when `target` is not empty.
  bool WriteLeaf(std::string& out, std::string_view title, std::string_view url, std::string_view target);
  bool WriteTreeTail(std::string& out);

 private:
  // Reads the lines of a value that may span several lines: the rest of `line` after `open`
  // and the following lines up to the one holding `close`, rebuilt with CR LF.
  static std::string ReadMultiLine(LineReader& reader, std::string_view line, std::string_view open,
                                   std::string_view close);
  void Complain(const char* text);  // the readers' ownerless "XML ERROR" box

  const svc::Clock& clock_;
  svc::Prompts& prompts_;
};

template <class Lines>
bool XML::ReadLineIndexHead(Lines& reader, LineIndexHead& head) {
  std::string_view line;
  do {
    if (!reader.ReadLine(line)) return false;
  } while (!records::Between(line, "<title>", "</title>", head.title));
  return reader.ReadLine(line) && records::Between(line, "<keyword>", "</keyword>", head.keyword);
}

// The fields of a line index entry, one line each in this order: their tags, and what a reader
// says when one is missing.
struct LineIndexField {
  std::string_view open;
  std::string_view close;
  std::string LineIndexEntry::*value;
  const char* missing;
};
inline constexpr LineIndexField kLineIndexFields[] = {
    {"<name>", "</name>", &LineIndexEntry::name, "No name Find!"},
    {"<url>", "</url>", &LineIndexEntry::url, "No url Find"},
    {"<class>", "</class>", &LineIndexEntry::className, "No class Find"},
    {"<date>", "</date>", &LineIndexEntry::date, "no date find"},
    {"<keyword>", "</keyword>", &LineIndexEntry::keyword, "no keyword find"},
    {"<source>", "</source>", &LineIndexEntry::source, "no source find"},
};

template <class NextLine>
bool XML::ReadLineIndexFields(NextLine&& next, LineIndexEntry& entry) {
  std::string_view line;
  for (const LineIndexField& f : kLineIndexFields) {
    if (!next(line)) line = {};
    if (!records::Between(line, f.open, f.close, entry.*f.value)) {
      Complain(f.missing);
      return false;
    }
  }
  next(line);  // the entry's end line
  return true;
}

// The card content escape: "<", ">" and "&" become the GB2312 characters "≮", "≯" and "￡".
// It is one-way: no reader turns them back.
std::string EscapeDatumContent(const std::string& content);
