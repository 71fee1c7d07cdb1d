#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/ClassInfo.h"

namespace Pack {

/// Where a checked component or asset was written, for its messages.
class CheckContext {
public:
    CheckContext(std::string assetPath, uint32_t origin) : m_AssetPath(std::move(assetPath)), m_Origin(origin) {}

    const std::string& AssetPath() const { return m_AssetPath; }
    /// Fails the pack with "file:line: error: message".
    void Error(std::string_view message) const;

private:
    std::string m_AssetPath;
    uint32_t m_Origin;
};

namespace Detail {
struct RegisteredCheck {
    bool (*accepts)(Engine::Reflected&);
    std::function<void(Engine::Reflected&, CheckContext&)> check;
};
void RegisterCheck(RegisteredCheck check);
}  // namespace Detail

/// Runs every check on each loaded component or asset that they fit. For the pack's own use.
void RunChecks(Engine::Reflected& object, CheckContext& context);

/// Declared as a static object in a file of pack/checks/, sees each loaded component or asset of class `T`.
template <class T>
class Check {
public:
    explicit Check(std::function<void(T&, CheckContext&)> check) {
        Detail::RegisterCheck({[](Engine::Reflected& object) { return dynamic_cast<T*>(&object) != nullptr; },
                               [check = std::move(check)](Engine::Reflected& object, CheckContext& context) {
                                   check(dynamic_cast<T&>(object), context);
                               }});
    }
};

/// Fields that content must set on every component or asset of a class, named as in content.
class RequiredFields {
public:
    RequiredFields(std::string className, std::vector<std::string> fields);

    struct Registered {
        std::string className;
        std::vector<std::string> fields;
    };
    static const std::vector<Registered>& All();
};

}  // namespace Pack
