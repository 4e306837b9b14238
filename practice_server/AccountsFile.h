#pragma once

#include "practice_server/Database.h"

namespace practice {

// The file of the accounts in the folder, both made readable by their owner alone, for a device identity is a
// player's sign-in everywhere. A file of another layout is refused, and left as it is.
Database openAccountsFile(const std::filesystem::path& folder, const char* schema);

} // namespace practice
