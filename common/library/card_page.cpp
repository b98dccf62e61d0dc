/*
 * Turns a card file into an HTML page in two steps. ReadCardView fills a CardView: ReadDatum takes
 * the head and content, then ReadLinks goes on from the same reader's position. CardPageHtml
 * builds the page from that view alone, without touching the disk. Text from the card is escaped
 * on its way into the page, while the fixed markup and labels go in as they are.
 */
#include "library/card_page.h"

#include <string_view>

#include "config/line_reader.h"
#include "files/files.h"
#include "records/record_text.h"

namespace library {
namespace {

// The rules and texts of default.xsl; a test holds the two together.
constexpr const char* kPageHead =
    "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">\n<title>";
// Begins by closing the title element that kPageHead leaves open, so the title must stand between
// the two.
constexpr const char* kStyle =
    "</title>\n<style type=\"text/css\">\n"
    "          body { margin: 0; background: #eef3e2; color: #222;\n"
    "                 font: 15px/1.7 \"Microsoft YaHei\", \"SimSun\", \"宋体\", sans-serif; }\n"
    "          .card { max-width: 46em; margin: 2em auto; padding: 1.5em 2em; background: #fff;\n"
    "                  border: 1px solid #c2d59a; border-top: 6px solid #8fbf2a; }\n"
    "          h1 { margin: 0 0 0.6em; font-size: 1.6em; }\n"
    "          table.head { border-collapse: collapse; margin-bottom: 1.2em; font-size: 0.9em; }\n"
    "          table.head th { text-align: left; padding: 0.15em 1em 0.15em 0; color: #667;\n"
    "                          font-weight: normal; white-space: nowrap; }\n"
    "          table.head td { padding: 0.15em 0; }\n"
    "          .content { border-top: 1px solid #dde6c8; padding-top: 0.8em; }\n"
    "          .content p { margin: 0 0 0.3em; white-space: pre-wrap; word-wrap: break-word; }\n"
    "          .links { margin-top: 1.2em; font-size: 0.9em; }\n"
    "        </style>\n</head>\n";

// The related links after the content: "<link type=...>" blocks of a name and a url line,
// until the end of the link section.
void ReadLinks(LineReader& reader, std::vector<DatumLink>& links) {
  // Lines outside a link block are skipped, and the end of the file ends the section as its
  // closing tag does.
  std::string line;
  while (reader.ReadLine(line) && !records::Contains(line, "</correlativelink>")) {
    DatumLink link;
    if (!records::Between(line, "<link type=\"", "\"", link.type)) continue;
    // Counts matched lines, so name and url may come in either order with other lines between
    // them.
    for (int field = 0; field < 2 && reader.ReadLine(line);) {
      if (records::Between(line, "<name>", "</name>", link.name) ||
          records::Between(line, "<url>", "</url>", link.url))
        ++field;
    }
    links.push_back(link);
  }
}

std::string Escaped(const std::string& text, bool quotes) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {  // none of these bytes is a GBK trail byte
    // GBK trail bytes start at 0x40 and the four characters replaced here end at 0x3E, so going
    // byte by byte cannot split a double-byte character.
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        // A bare quote would end an attribute value early; in a text node it may stay.
        out += quotes ? "&quot;" : "\"";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Only the value is escaped: a label has to be plain text or ready markup.
void Row(std::string& out, const char* label, const std::string& value) {
  out += "<tr>\n<th>";
  out += label;
  out += "</th>\n<td>" + HtmlText(value) + "</td>\n</tr>\n";
}

}  // namespace

std::string HtmlText(const std::string& text) { return Escaped(text, false); }

std::string HtmlAttribute(const std::string& text) { return Escaped(text, true); }

// True says only that the file was opened. Whether the card could be read to its end is in
// view.whole, which callers must look at too.
bool ReadCardView(XML& xml, const std::string& cardPath, CardView& view) {
  const files::File file = files::OpenForRead(cardPath);
  if (!file) return false;
  LineReader reader(file.get());
  // ReadDatum stops on the line after the last part, the end of the content.
  view.whole = xml.ReadDatum(reader, view.card);
  // Only a complete read leaves the reader at the links; after a broken one no links are read.
  if (view.whole) ReadLinks(reader, view.links);
  return true;
}

std::string CardPageHtml(const CardView& view, const std::string& label) {
  const DatumRecord& card = view.card;
  // Escaped once here for both the title element and the heading, so it must not be escaped again
  // below.
  const std::string title = HtmlText(view.whole ? card.title : label);
  std::string out = kPageHead + title + kStyle;
  out += "<body><div class=\"card\">\n<h1>" + title + "</h1>\n";
  if (!view.whole) out += "<p>这张资料卡的文件不能完整读取。</p>\n";
  out += "<table class=\"head\">\n";
  Row(out, "类别", card.className);
  Row(out, "建立日期", card.foundDate);
  Row(out, "修改日期", card.modifiedDate);
  Row(out, "来源", card.source);
  Row(out, "关键字", card.keyword);
  out += "</table>\n<div class=\"content\">\n";
  // One paragraph per content line; an empty line keeps its height.
  std::string_view content = card.content;
  // Splits at each CR LF: "a\r\n\r\nb" gives the paragraphs "a", a blank one and "b". Empty
  // content still gives one blank paragraph.
  for (size_t start = 0;;) {
    const size_t end = content.find("\r\n", start);
    const std::string line(content.substr(start, end == std::string_view::npos ? end : end - start));
    // The no-break space is put in past HtmlText, which would turn its "&" into "&amp;" and show
    // the code as text.
    out += "<p>" + (line.empty() ? std::string("&#160;") : HtmlText(line)) + "</p>\n";
    if (end == std::string_view::npos) break;
    start = end + 2;
  }
  out += "</div>\n";
  if (!view.links.empty()) {
    out += "<div class=\"links\">\n<h2>相关链接</h2>\n<ul>\n";
    for (const DatumLink& link : view.links) {
      // The url stands inside double quotes and needs its quotes escaped; the name is a text node
      // and does not.
      out += "<li><a href=\"" + HtmlAttribute(link.url) + "\">" + HtmlText(link.name) + "</a>";
      if (!link.type.empty()) out += " (" + HtmlText(link.type) + ")";
      out += "</li>\n";
    }
    out += "</ul>\n</div>\n";
  }
  out += "</div></body>\n</html>\n";
  return out;
}

}  // namespace library
