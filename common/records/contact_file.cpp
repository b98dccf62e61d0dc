// Contact card files: one line per field in a fixed order, the note last and the only value
// that may span lines. Read strictly in the order written.
#include <cstdio>

#include "records/record_text.h"
#include "records/xml.h"
#include "text/scan.h"
#include "texts/core_texts.h"

using records::Between;
using records::Contains;

namespace {

// The twelve one-line fields between the birthday and the note, in file order.
struct OneLineField {
  std::string_view open;
  std::string_view close;
  std::string ContactRecord::*field;
};
const OneLineField kOneLineFields[] = {
    {"<Tel class=\"Office\">", "</Tel>", &ContactRecord::officePhone},
    {"<Tel class=\"home\">", "</Tel>", &ContactRecord::homePhone},
    {"<Tel class=\"handset\">", "</Tel>", &ContactRecord::mobilePhone},
    {"<Tel class=\"BP\">", "</Tel>", &ContactRecord::pager},
    {"<email>", "</email>", &ContactRecord::email},
    {"<email>", "</email>", &ContactRecord::email2},
    {"<companyweb>", "</companyweb>", &ContactRecord::companyWeb},
    {"<homepage>", "</homepage>", &ContactRecord::homePage},
    {"<oicq>", "</oicq>", &ContactRecord::oicq},
    {"<icq>", "</icq>", &ContactRecord::icq},
    {"<address>", "</address>", &ContactRecord::address},
    {"<postnumber>", "</postnumber>", &ContactRecord::postalCode},
};

// A month or day as the writer puts it: two places, "%2d" of -1 (nothing chosen) up to 99.
bool TwoPlaces(std::string_view text, int& value) {
  return text.size() == 2 && text[1] >= '0' && text[1] <= '9' &&
         (text[0] == ' ' || text[0] == '-' || (text[0] >= '0' && text[0] <= '9')) &&
         scan::Int(std::string(text), value);
}

// "year-mm-dd" as the writer makes it, taken from the end, so that a year with a hyphen and a
// month or day of -1 read back as written.
bool ReadWrittenBirthday(std::string_view body, ContactRecord& c) {
  if (body.size() < 6 || body[body.size() - 3] != '-' || body[body.size() - 6] != '-') return false;
  int month = 0, day = 0;
  if (!TwoPlaces(body.substr(body.size() - 5, 2), month) || !TwoPlaces(body.substr(body.size() - 2), day))
    return false;
  c.birthYear.assign(body.substr(0, body.size() - 6));
  c.birthMonth = month;
  c.birthDay = day;
  return true;
}

// Year, month and day from "<birthday>year-month-day</birthday>". Written by this program, the
// line reads back as written; otherwise the year goes up to the first hyphen and the numbers
// follow the first and the second. A number that does not scan is left.
bool ReadBirthday(std::string_view line, ContactRecord& c) {
  const size_t open = line.find("<birthday>");
  if (open == std::string_view::npos) return false;
  const size_t from = open + 10;
  const size_t first = line.find('-', from);
  if (first == std::string_view::npos) return false;
  c.birthYear.assign(line, from, first - from);
  const size_t second = line.find('-', first + 1);
  if (second == std::string_view::npos) return false;
  scan::Int(std::string(line.substr(first + 1, second - first - 1)), c.birthMonth);
  const size_t close = line.find("</birthday>", second + 1);
  if (close == std::string_view::npos) return false;
  if (ReadWrittenBirthday(line.substr(from, close - from), c)) return true;
  scan::Int(std::string(line.substr(second + 1, close - second - 1)), c.birthDay);
  return true;
}

// A one-line field needs its closing tag; without the opening tag its value is empty.
bool ReadOneLine(std::string_view line, const OneLineField& f, ContactRecord& c) {
  if (Between(line, f.open, f.close, c.*f.field)) return true;
  if (!Contains(line, f.close)) return false;
  if (!Contains(line, f.open)) {
    (c.*f.field).clear();
    return true;
  }
  return false;  // the closing tag stands only before the opening one
}

}  // namespace

bool XML::WriteContact(std::string& out, const ContactRecord& c) const {
  char numbers[64];
  std::string text = "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n\r\n<comu>\r\n\t<name>";
  text += c.name;
  std::snprintf(numbers, sizeof numbers, "</name>\r\n\t<class>%d</class>\r\n\t<sex>", c.classIndex);
  text += numbers;
  text += c.male == kSexUnknown ? "" : c.male != 0 ? "male" : "female";
  text += "</sex>\r\n\t<birthday>" + c.birthYear;
  std::snprintf(numbers, sizeof numbers, "-%2d-%2d</birthday>", c.birthMonth, c.birthDay);
  text += numbers;
  text += "\r\n\t<Tel class=\"Office\">" + c.officePhone + "</Tel>\r\n\t<Tel class=\"home\">" + c.homePhone +
          "</Tel>";
  text += "\r\n\t<Tel class=\"handset\">" + c.mobilePhone + "</Tel>\r\n\t<Tel class=\"BP\">" + c.pager +
          "</Tel>\r\n\t<email>" + c.email + "</email>\r\n\t<email>" + c.email2 + "</email>";
  text += "\r\n\t<companyweb>" + c.companyWeb + "</companyweb>\r\n\t<homepage>" + c.homePage +
          "</homepage>\r\n\t<oicq>" + c.oicq + "</oicq>\r\n\t<icq>" + c.icq + "</icq>";
  text += "\r\n\t<address>" + c.address + "</address>\r\n\t<postnumber>" + c.postalCode +
          "</postnumber>\r\n\t<note>" + c.note + "</note>\r\n</comu>";
  records::Put(out, text);
  return true;
}

bool XML::ReadContact(LineReader& reader, ContactRecord& c) {
  std::string_view line;
  do {
    if (!reader.ReadLine(line)) return false;
  } while (!Contains(line, "<name>"));
  if (!Between(line, "<name>", "</name>", c.name)) return false;

  std::string text;
  if (!reader.ReadLine(line) || !Between(line, "<class>", "</class>", text)) return false;
  scan::Int(text, c.classIndex);

  if (!reader.ReadLine(line)) return false;
  c.male = line == "\t<sex>male</sex>" ? 1 : line == "\t<sex></sex>" ? kSexUnknown : 0;

  if (!reader.ReadLine(line) || !ReadBirthday(line, c)) return false;

  for (const OneLineField& f : kOneLineFields)
    if (!reader.ReadLine(line) || !ReadOneLine(line, f, c)) return false;

  reader.ReadLine(line);
  if (!Contains(line, "<note>")) {
    Complain(core_texts::kNoteMissing);
    return false;
  }
  c.note = ReadMultiLine(reader, line, "<note>", "</note>");
  return true;
}
