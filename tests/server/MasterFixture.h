#pragma once

#include <filesystem>

#include "engine/reflect/Value.h"

// The game's own master tables, as this build packed them, for tests of the server.
namespace Testing {

/// The packed tables of content/master: one map from table name to rows.
Engine::Value ReadMasterTables();
/// Writes the tables as the packed master file of a content folder.
void WriteMasterFile(const std::filesystem::path& contentDir, const Engine::Value& tables = ReadMasterTables());

}  // namespace Testing
