#pragma once

#include <string>
#include <string_view>

/// Paths of assets and names of bundles. Folders are separated by "/"; only ASCII letters have a case.
namespace Engine::AssetNames {

inline constexpr std::string_view kBundleExtension = ".abpack";
/// Scenes are built-in resources in this folder.
inline constexpr std::string_view kSceneFolder = "Scenes";

std::string Lower(std::string_view text);
/// What precedes the last "/"; empty without one.
std::string_view Folder(std::string_view path);
/// What follows the last "/".
std::string_view FileName(std::string_view path);
/// The path without the last "." of its file name and what follows it.
std::string_view WithoutExtension(std::string_view path);
/// `folder`/`name`, or `name` alone for an empty folder.
std::string Join(std::string_view folder, std::string_view name);

/// "UI/Tips" gives "ui__tips.abpack". A name that has an extension keeps it; an empty one stays empty.
std::string BundleFile(std::string_view path);

/// In `pattern`, `*` stands for any text.
bool Matches(std::string_view pattern, std::string_view text);

}  // namespace Engine::AssetNames
