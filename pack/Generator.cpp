/*
 * Keeps the list of content generators and the Output through which one reads tables and hands
 * over files. A Generator enters the list when it is constructed, and All returns a sorted copy.
 * Output loads and expands the YAML it is asked for, and holds the added files in memory, keyed by
 * path, until Files is read. A path it refuses is reported through Diagnostics and skipped.
 */
#include "pack/Generator.h"

#include <algorithm>

#include "pack/Diagnostics.h"
#include "pack/Expander.h"
#include "pack/Yaml.h"

namespace Pack {
namespace {

// Built on first use, because generators are static objects in other files and may be constructed
// before the statics of this one.
std::vector<Generator::Registered>& Registry() {
    [[clang::no_destroy]] static std::vector<Generator::Registered> registry;
    return registry;
}

/// Refuses paths that would leave the generated tree.
bool IsSafe(std::string_view path) {
    // Two dots in a row are refused anywhere, even inside a name.
    return !path.empty() && path.front() != '/' && path.find("..") == std::string_view::npos;
}

}  // namespace

Output::Output(std::string generator, std::filesystem::path project, const Expander& expander)
    : m_Generator(std::move(generator)), m_Project(std::move(project)), m_Expander(expander) {}

Engine::Value Output::Table(std::string_view path) const {
    if (!IsSafe(path)) {
        Diagnostics::FileError(m_Generator, "cannot read " + std::string(path));
        return nullptr;
    }
    const std::filesystem::path file = m_Project / "content" / path;
    return m_Expander.ExpandFile(LoadYaml(file, "content/" + std::string(path)));
}

bool Output::HasTable(std::string_view path) const {
    return IsSafe(path) && std::filesystem::is_regular_file(m_Project / "content" / path);
}

void Output::AddYaml(std::string_view path, std::string yaml) {
    AddFile(std::string(path) + ".yaml", Engine::ToBytes(yaml));
}

void Output::AddSvg(std::string_view path, std::string svg) {
    AddFile(std::string(path) + ".svg", Engine::ToBytes(svg));
}

void Output::AddFile(std::string_view path, Engine::Bytes bytes) {
    const bool isKnownFolder =
        path.starts_with("resources/") || path.starts_with("bundles/") || path.starts_with("web/");
    if (!IsSafe(path) || !isKnownFolder) {
        Diagnostics::FileError(m_Generator,
                               "can write only under resources/, bundles/ or web/, not " + std::string(path));
        return;
    }
    // On a repeated path the first content stays and the second is dropped.
    if (!m_Files.emplace(std::string(path), std::move(bytes)).second) {
        Diagnostics::FileError(m_Generator, "writes " + std::string(path) + " twice");
    }
}

Generator::Generator(std::string name, Function generate) {
    Registry().push_back({std::move(name), std::move(generate)});
}

std::vector<Generator::Registered> Generator::All() {
    std::vector<Registered> all = Registry();
    std::ranges::stable_sort(all, {}, &Registered::name);
    return all;
}

}  // namespace Pack
