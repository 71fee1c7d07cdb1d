#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/Bytes.h"
#include "engine/reflect/Value.h"

namespace Pack {

/// What a generator reads and writes. Paths are those of content/: "master/clubs.yaml" to read,
/// "bundles/Common/Logos/01/primary128", "resources/Prefabs/Logo" or "web/help/chara-list.html" to write. What it
/// writes is packed as if it lay in content/, and is never committed.
class Expander;

class Output {
public:
    /// Made by the pack for each generator.
    Output(std::string generator, std::filesystem::path project, const Expander& expander);

    /// A YAML file of content/, with its variables and parts expanded.
    Engine::Value Table(std::string_view path) const;
    /// Whether content/ has that file, for a generator whose table a project may lack.
    bool HasTable(std::string_view path) const;

    void AddYaml(std::string_view path, std::string yaml);
    void AddSvg(std::string_view path, std::string svg);
    /// A picture, a text file or a sound (".wav"), named with its extension ("bundles/Sounds/list.txt").
    void AddFile(std::string_view path, Engine::Bytes bytes);

    const std::string& GeneratorName() const { return m_Generator; }
    /// Relative path with extension, and content.
    const std::map<std::string, Engine::Bytes>& Files() const { return m_Files; }

private:
    std::string m_Generator;
    std::filesystem::path m_Project;
    const Expander& m_Expander;
    std::map<std::string, Engine::Bytes> m_Files;
};

/// Declared as a static object in a file of pack/generators/, adds content that is made from tables. It must give the
/// same output for the same input.
class Generator {
public:
    using Function = std::function<void(Output&)>;

    Generator(std::string name, Function generate);

    struct Registered {
        std::string name;
        Function generate;
    };
    /// In the order of their names, so that the output does not depend on the order of linking.
    static std::vector<Registered> All();
};

}  // namespace Pack
