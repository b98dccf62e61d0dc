#pragma once
// Where the published document types live on the product's web site. Cards name theirs in a
// comment, line index documents as their system identifier.
inline constexpr const char* kCardDoctypeUrl =
    "http://www.orvane.example/subject/doc/vosk_xml_1.0/02_2003_datum01.dtd";
inline constexpr const char* kLineIndexDoctypeUrl =
    "http://www.orvane.example/subject/doc/vosk_xml_1.0/03_2003_lineindex01.dtd";
