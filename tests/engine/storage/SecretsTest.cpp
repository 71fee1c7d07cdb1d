/*
 * Checks that a secret can be set, read and deleted when no session bus answers, with the
 * environment pointed into the temporary directory for the length of the test.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/storage/Directories.h"
#include "engine/storage/Secrets.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using SecretsTest = Testing::EngineTest;

/// Puts an environment variable back as it was.
class Setting {
public:
    Setting(const char* name, const std::string& value) : m_Name(name) {
        // Copied before setenv, which may invalidate the pointer getenv gave.
        if (const char* old = std::getenv(name)) m_Old = old;
        setenv(name, value.c_str(), 1);
    }
    ~Setting() {
        if (m_Old) {
            setenv(m_Name, m_Old->c_str(), 1);
        } else {
            // The variable was unset before; setting it to an empty string would not put that
            // back.
            unsetenv(m_Name);
        }
    }

private:
    // Kept as a pointer, so the name must outlive this object; the test passes literals.
    const char* m_Name;
    std::optional<std::string> m_Old;
};

TEST_F(SecretsTest, WithADesktopFolderAndASessionBusThatIsNotThereASecretIsKeptInTheFile) {
    // The keyring's library is loaded, and its calls fail for want of the bus.
    const Setting data("XDG_DATA_HOME", (TempDirectory() / "data").string());
    const Setting cache("XDG_CACHE_HOME", (TempDirectory() / "cache").string());
    const Setting bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (TempDirectory() / "no-bus").string());
    Directories::UseDesktop("korvex-secrets-test");
    EXPECT_FALSE(Secrets::Get("token"));
    EXPECT_TRUE(Secrets::Set("token", "abc"));
    EXPECT_EQ(Secrets::Get("token"), "abc");
    Secrets::Delete("token");
    EXPECT_FALSE(Secrets::Get("token"));
}

}  // namespace
}  // namespace Engine
