/*
 * Keeps the checks and required fields that static objects register, and runs on an object those
 * checks whose `accepts` takes it.
 */
#include "pack/Check.h"

#include "pack/Diagnostics.h"

namespace Pack {
namespace {

// Made on first call, since registering objects in other files may be constructed before this
// file's own statics. The attribute skips destruction at exit. `Required` works the same way.
std::vector<Detail::RegisteredCheck>& Checks() {
    [[clang::no_destroy]] static std::vector<Detail::RegisteredCheck> checks;
    return checks;
}

std::vector<RequiredFields::Registered>& Required() {
    [[clang::no_destroy]] static std::vector<RequiredFields::Registered> required;
    return required;
}

}  // namespace

void CheckContext::Error(std::string_view message) const {
    Diagnostics::Error(m_Origin, message);
}

void Detail::RegisterCheck(RegisteredCheck check) {
    Checks().push_back(std::move(check));
}

void RunChecks(Engine::Reflected& object, CheckContext& context) {
    for (const Detail::RegisteredCheck& check : Checks()) {
        if (check.accepts(object)) {
            check.check(object, context);
        }
    }
}

RequiredFields::RequiredFields(std::string className, std::vector<std::string> fields) {
    Required().push_back({std::move(className), std::move(fields)});
}

const std::vector<RequiredFields::Registered>& RequiredFields::All() {
    return Required();
}

}  // namespace Pack
