#pragma once
// The hot keys this system keeps in its settings: the bar's show/hide key in set\sets.conf and
// Jotline's two keys in its configuration file. A key that Windows refuses is most often one of
// these, held by the other program or by the other setting; the refusal then says whose it is.
#include <optional>
#include <string>

enum class KeptHotKey { kBar, kJotlineWindow, kJotlineText };

// The name of the setting, other than `self`, that keeps `value` ("Orvane 工具条显示/隐藏的快捷键"),
// read now from set\sets.conf (relative to the current directory, the program folder) and from
// Jotline's configuration file `jotlineConfig`; empty when none does. A file that cannot be read
// keeps no key.
std::string KeeperOfHotKey(long value, const std::string& jotlineConfig,
                           std::optional<KeptHotKey> self = std::nullopt);

// Whether two stored values register the same combination (the extended-key flag aside).
bool SameHotKey(long a, long b);
