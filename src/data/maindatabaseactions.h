#pragma once

// The preferences' database commands, run on the main connection ("MASTER")
// for callers above the data layer. Each reports whether it succeeded; the
// reason goes to the log.
namespace MainDatabaseActions {

// Repairs the task tree (dangling and cyclic parent links).
[[nodiscard]] bool cleanUp();
// Empties the data and sync tables and preloads the fixed projects.
[[nodiscard]] bool resetAllTables();
// Closes the main connection and opens it again on the database the
// settings now name.
[[nodiscard]] bool reopen();

} // namespace MainDatabaseActions
