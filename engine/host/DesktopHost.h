#pragma once

#include "engine/host/Host.h"

namespace Engine {

/// The Linux desktop: no store, push service, analytics or achievements. Its game service is a stand-in: signing in
/// gives the profile a random 128-bit player id, kept in the protected store, that no one can guess.
class DesktopHost : public Host {
public:
    struct Options {
        ClientSettings settings;
        std::string appName = "App";
        std::string versionName = "1.0.0";
        int versionCode = 1;
        std::string launchParameter;
    };

    explicit DesktopHost(Options options) : m_Options(std::move(options)) {}

    const ClientSettings& Settings() const override { return m_Options.settings; }
    std::string VersionName() const override { return m_Options.versionName; }
    int VersionCode() const override { return m_Options.versionCode; }
    std::string UserAgent() const override;
    std::string DeviceModel() const override;
    std::string DeviceId(const std::string& salt) override;
    std::string LaunchParameter() const override { return m_Options.launchParameter; }
    bool IsNetworkConnected() const override;

    void CopyToClipboard(const std::string& text) override;
    bool OpenLink(const std::string& url) override;
    void Quit() override;

    bool IsScreenKeptAwake() const override { return m_KeepAwake; }
    void KeepScreenAwake(bool keep) override;
    bool IsBackKeyEnabled() const override { return m_BackKeyEnabled; }
    void EnableBackKey(bool enable) override { m_BackKeyEnabled = enable; }

    bool IsGameServiceAvailable() override { return true; }
    bool IsGameServiceConnected() override { return IsSignedIn(); }
    bool IsSignedIn() override;
    void ConnectGameService() override {}
    bool SignIn() override;
    void SignOut() override { m_SignedOut = true; }
    /// Empty while signed out.
    std::string GameServicePlayerId() override;

private:
    Options m_Options;
    bool m_KeepAwake = false;
    bool m_BackKeyEnabled = true;
    bool m_SignedOut = false;
};

}  // namespace Engine
