/*
 * Turns one note, contact or card file into a SearchRecord. ReadWith loads the file whole and
 * parses it; the fields are then copied into what the list shows and joined into the searched
 * text, which Finish folds last. A file that fails to read leaves the record untouched, because
 * its fields are set only after a good read. The id, library and write time are left to the
 * caller.
 */
#include "search/record_files.h"

#include "config/line_reader.h"
#include "files/files.h"
#include "records/xml.h"
#include "search/fold.h"
#include "services/quiet_services.h"
#include "text/gbk.h"

namespace search {
namespace {

constexpr size_t kTitleBytes = 40;

// The first line of `text`, cut to about kTitleBytes without splitting a character.
std::string FirstLine(const std::string& text) {
  // The limit is tested before each character, so a double-byte one that starts at byte 39 is
  // still taken whole and the title ends at 41 bytes.
  size_t end = 0;
  while (end < text.size() && end < kTitleBytes && text[end] != '\r' && text[end] != '\n')
    end += gbk::CharLength(text, end);
  return text.substr(0, end);
}

template <size_t N>
std::string NameAt(const char* const (&names)[N], int index) {
  // An index outside the table, such as the -1 a note's type starts from, gives an empty name.
  return index >= 0 && index < static_cast<int>(N) ? names[index] : "";
}

// Runs `read` over the file's bytes with an XML reader that shows no box.
template <class Read>
bool ReadWith(const std::string& file, Read read) {
  std::string bytes;
  if (!files::ReadWhole(file, bytes)) return false;
  QuietPrompts prompts;
  FixedClock clock;
  XML xml(clock, prompts);
  LineReader reader{std::string_view(bytes)};
  return read(xml, reader);
}

void Finish(SearchRecord& record, const std::string& file) {
  record.file = file;
  record.folded = Fold(record.text);
}

}  // namespace

bool ReadNoteFile(const std::string& file, SearchRecord& record) {
  NoteRecord note;
  int type = -1;
  if (!ReadWith(file, [&](XML& xml, LineReader& reader) {
        type = xml.ReadNoteType(reader);
        return xml.ReadNote(reader, note);
      }))
    return false;
  record.kind = RecordKind::kNote;
  record.title = FirstLine(note.content);
  record.where = NameAt(kNoteTypeNames, type);
  record.date = note.buildtime;
  record.text = note.content + "\n" + record.where;
  Finish(record, file);
  return true;
}

bool ReadContactFile(const std::string& file, SearchRecord& record) {
  ContactRecord c;
  if (!ReadWith(file, [&](XML& xml, LineReader& reader) { return xml.ReadContact(reader, c); })) return false;
  record.kind = RecordKind::kContact;
  record.title = c.name;
  record.where = NameAt(kContactClassNames, c.classIndex);
  record.date.clear();
  record.text.clear();
  // The class name in record.where is one of the joined fields, so it must be set before this
  // loop. Empty fields add no line.
  for (const std::string* field :
       {&c.name, &record.where, &c.birthYear, &c.officePhone, &c.homePhone, &c.mobilePhone, &c.pager, &c.email,
        &c.email2, &c.companyWeb, &c.homePage, &c.oicq, &c.icq, &c.address, &c.postalCode, &c.note})
    if (!field->empty()) record.text += *field + "\n";
  Finish(record, file);
  return true;
}

bool ReadCardFile(const std::string& file, const std::string& libraryName, SearchRecord& record) {
  DatumRecord card;
  if (!ReadWith(file, [&](XML& xml, LineReader& reader) { return xml.ReadDatum(reader, card); })) return false;
  record.kind = RecordKind::kCard;
  record.title = card.title;
  record.where = libraryName + " / " + card.className;
  record.date = card.modifiedDate.empty() ? card.foundDate : card.modifiedDate;
  // The library name is shown in record.where but left out of the text, so a query does not find a
  // card by it.
  record.text = card.title + "\n" + card.className + "\n" + card.keyword + "\n" + card.source + "\n" + card.content;
  Finish(record, file);
  return true;
}

}  // namespace search
