#pragma once

#include "practice_server/Database.h"

#include <span>

namespace practice {

// A column of the table "accounts" that a file of an earlier version may lack. Its definition must give a
// default, which the rows that are there take.
struct AddedColumn {
    const char* name;
    const char* definition;
};

// The file of the accounts in the folder, both made readable by their owner alone, for a device identity is a
// player's sign-in everywhere. A file of another layout is refused, and left as it is; one that lacks only
// added columns gets them.
Database openAccountsFile(const std::filesystem::path& folder, const char* schema,
                          std::span<const AddedColumn> addedColumns);

} // namespace practice
