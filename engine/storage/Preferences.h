#pragma once

#include <string>

/// Typed values by key that outlive the run. Main thread only.
/// A getter gives its fallback when the key is absent or holds another type. Changes reach the disk, atomically,
/// at Save() and when the engine shuts down. Damage is reported as a warning and costs only the damaged entries.
namespace Engine::Preferences {

int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0.0f);
std::string GetString(const std::string& key, const std::string& fallback = {});

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);

bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();

/// Keeps the preferences held in the data folder chosen now (see `Directories`), where they were read from another:
/// for a process forked from one that had read them, which must not write to its parent's file.
void FollowDataFolder();

/// False, with an error in the log, when the file cannot be written.
bool Save();

}  // namespace Engine::Preferences
