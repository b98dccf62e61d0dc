#pragma once
// A datum card as a web page: the same page the default style sheet
// (xmlstyle\datumstyle\default.xsl) makes of a card file, built here so that a browser which
// opens files from the disk, and no longer runs style sheets, shows the card styled.
#include <string>
#include <vector>

#include "records/datum_record.h"
#include "records/xml.h"

namespace library {

// What the view shows of a card file.
struct CardView {
  DatumRecord card;
  std::vector<DatumLink> links;
  bool whole = false;  // the head and the content were read; otherwise the page says so
};

// Reads the card at `cardPath` line by line as every card reader does, and its related links.
// False when the file cannot be opened.
bool ReadCardView(XML& xml, const std::string& cardPath, CardView& view);

// The page of a card, in GBK. `label` (the part of the file name before ".datum.") stands for
// the title of a card whose head could not be read.
std::string CardPageHtml(const CardView& view, const std::string& label);

// Text as an HTML text node and as an attribute value in double quotes.
std::string HtmlText(const std::string& text);
std::string HtmlAttribute(const std::string& text);

}  // namespace library
