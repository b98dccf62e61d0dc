#pragma once
// Starting the main program with Windows: the string value "VOSK.Orvane.Run" below the Run key,
// "\"<program folder>\Orvane.exe\" <program folder>" when on; switched off, the value is removed
// from the machine's and the user's Run keys. The registry writer tells the user which of its
// steps failed.
#include <string>

#include "services/services.h"

inline constexpr char kRunKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run\\";
inline constexpr char kRunValue[] = "VOSK.Orvane.Run";

// Creates or opens the key and sets the value; on a failure tells the user in an ownerless box
// and returns false.
bool WriteRegistryString(const svc::Services& services, svc::RegistryRoot root, const std::string& keyPath,
                         const std::string& name, const std::string& data);

// The value's data for the program in `programFolder`. The program's path is quoted, or Windows
// would take a folder with blanks for a program and its arguments; the folder after it is not,
// as the program takes the whole text after its name for its folder.
std::string AutostartCommand(const std::string& programFolder);

// On: writes the value for the current directory below the machine's Run key, or, when the
// machine's key is refused, below the current user's; the user hears of it only when both fail.
// The other key's value goes, so that the program is not started twice. Off: removes the value
// from both keys, and tells the user when one stays.
void WriteAutostart(const svc::Services& services, bool on);
