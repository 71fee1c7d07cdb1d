#pragma once

#include "engine/host/Host.h"

namespace Engine {

/// The Linux desktop: no store, push service, analytics or achievements.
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

private:
    Options m_Options;
    bool m_KeepAwake = false;
    bool m_BackKeyEnabled = true;
};

}  // namespace Engine
