#pragma once

#include <filesystem>
#include <string_view>

/// Where korvex-pack put its output.
namespace Engine::PackedContent {

inline constexpr std::string_view kResourcesFile = "resources.pack";
/// Built-in resources that only tests and the test driver see.
inline constexpr std::string_view kTestResourcesFile = "test-resources.pack";
/// The bundles under their file names, and the manifest's bundle.
inline constexpr std::string_view kBundleFolder = "bundles";
inline constexpr std::string_view kManifestFile = "a";
/// One MessagePack map from table name to rows, for the server.
inline constexpr std::string_view kMasterFile = "master.msgpack";
/// The same for the tables that only tests see, such as the accounts that test scripts start from.
inline constexpr std::string_view kTestMasterFile = "test-master.msgpack";
/// Pages and images for the server, as they lie in content/web.
inline constexpr std::string_view kWebFolder = "web";

/// By default `content`, beside the folder of the running program. The choice outlives engine resets.
const std::filesystem::path& Directory();
void SetDirectory(std::filesystem::path directory);

/// Whether the resources of tests/content are searched first. Off unless the test support is linked.
bool UsesTestResources();
void SetUsesTestResources(bool use);

}  // namespace Engine::PackedContent
