#pragma once

#include <filesystem>
#include <string>

/// Where the app keeps its files. The choice is made once, before anything is stored, and outlives engine resets.
/// Until one is made, everything goes to a temporary folder that each engine reset throws away, so that a test
/// starts with empty storage and never touches the player's.
namespace Engine::Directories {

/// The user's XDG data and cache folders, with secrets in the desktop keyring.
void UseDesktop(const std::string& appName);
/// "data" and "cache" under one folder, with secrets in a file.
void UseRoot(const std::filesystem::path& root);
void UseTemporary();

/// Files that must be kept. The folder exists.
std::filesystem::path Data();
/// Files that can be fetched again. The folder exists.
std::filesystem::path Cache();

/// The name under which secrets go to the keyring; empty when the keyring is not to be used.
std::string KeyringName();

}  // namespace Engine::Directories
