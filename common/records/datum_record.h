#pragma once
// A datum card in memory, and one of its related links.
#include <string>

struct DatumRecord {
  std::string title;
  std::string className;     // as in the class lists, e.g. "未分类"
  std::string foundDate;     // record timestamp of the card's creation
  std::string modifiedDate;  // record timestamp of the last save; read, never written from here
  std::string source;
  std::string keyword;
  std::string content;     // lines separated by CR LF, with the content escape applied
  std::string styleSheet;  // href of the XSL style sheet
  std::string schema;      // system identifier of the document type: a file path
};

struct DatumLink {
  std::string name;
  std::string type;
  std::string url;
};
