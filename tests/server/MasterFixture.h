#pragma once

#include <filesystem>

#include "engine/reflect/Value.h"

// The game's own master tables for tests of the server, without waiting for a pack.
namespace Testing {

/// The checkout that holds content/, found upwards from the test program.
std::filesystem::path ProjectDirectory();
/// The tables of content/master: one map from table name to rows, where several files may add rows to one table.
Engine::Value ReadMasterTables();
/// Writes the tables as the packed master file of a content folder.
void WriteMasterFile(const std::filesystem::path& contentDir, const Engine::Value& tables = ReadMasterTables());

}  // namespace Testing
