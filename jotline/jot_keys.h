#pragma once
// Every key of Jotline's configuration file, in the order the settings dialog stores them and the
// -s option takes its letters. A key=value file never gains a key (Set changes only keys that
// exist), so the shipped file must hold each of these, or what is stored under it is lost without
// a word; a test checks the shipped file against this list.
//
// KEY(member of jot::Settings, command-line letter, section, key, kind, value when the key is
// missing or does not read). Colours are kept as stored, "r,g,b" text, because the settings
// dialog stores them as typed.
#define JOT_KEYS(KEY)                                                     \
  KEY(windowHotKey, 'h', "KEY", "hotkey", long, 0)                        \
  KEY(textHotKey, 'k', "P", "hotkey", long, 0)                            \
  KEY(outputFile, 'f', "X", "outputfile", std::string, "")                \
  KEY(border, 'd', "COLOR", "border", std::string, "236,233,216")         \
  KEY(background, 'b', "COLOR", "background", std::string, "255,255,255") \
  KEY(text, 't', "COLOR", "text", std::string, "0,0,0")                   \
  KEY(x, 'x', "WINDOW", "x", int, 0)                                      \
  KEY(y, 'y', "WINDOW", "y", int, 0)                                      \
  KEY(width, 'w', "WINDOW", "cx", int, 0)                                 \
  KEY(height, 'g', "WINDOW", "cy", int, 0)                                \
  KEY(showText, 'i', "P", "show", bool, true)
