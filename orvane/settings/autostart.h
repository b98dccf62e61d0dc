#pragma once
// Starting the main program with Windows: the string value "VOSK.Orvane.Run" below the Run key,
// "<program folder>\Orvane.exe <program folder>" when on and empty data when off (the value
// stays). The registry writer tells the user which of its steps failed.
#include <string>

#include "services/services.h"

inline constexpr char kRunKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run\\";
inline constexpr char kRunValue[] = "VOSK.Orvane.Run";

// Creates or opens the key and sets the value; on a failure tells the user in an ownerless box
// and returns false.
bool WriteRegistryString(const svc::Services& services, svc::RegistryRoot root, const std::string& keyPath,
                         const std::string& name, const std::string& data);

// The value's data for the program in `programFolder`.
std::string AutostartCommand(const std::string& programFolder, bool on);

// Writes the value for the current directory below the machine's Run key, or, when the machine's
// key is refused, below the current user's; the user hears of it only when both fail.
void WriteAutostart(const svc::Services& services, bool on);
