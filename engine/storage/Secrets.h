#pragma once

#include <optional>
#include <string>

/// Texts that only this user may read: in the desktop keyring, or in an owner-only file where there is none or
/// the data folder was chosen by hand. Changes are stored at once. Main thread only.
namespace Engine::Secrets {

std::optional<std::string> Get(const std::string& key);
/// False, with an error in the log, when the secret could not be stored.
bool Set(const std::string& key, const std::string& secret);
void Delete(const std::string& key);

}  // namespace Engine::Secrets
