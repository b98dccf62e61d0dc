#pragma once
// The rows of Libroset's tables: a registered library, a class of a library, a style sheet.
#include "library/library_entries.h"

using library::ClassEntry;
using library::LibraryEntry;
using library::StyleEntry;
