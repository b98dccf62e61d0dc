#pragma once
// What may be handed to the shell to show a card in the web browser. The shell runs whatever it
// is given: a file that the library takes for a card by its name ("x.datum.1.exe", a ".lnk")
// would be started as a program. Only documents are shown: names ending in ".xml" or ".txt".
#include <string>

namespace library {

bool OpensAsDocument(const std::string& path);

}  // namespace library
