/*
 * Holds the one shared host, made with default options when first asked for, and again after
 * Install was given null.
 */
#include "engine/host/Host.h"

#include "engine/host/DesktopHost.h"

namespace Engine {
namespace {

std::shared_ptr<Host> s_Current;

}  // namespace

Host& Host::Current() {
    if (!s_Current) {
        s_Current = std::make_shared<DesktopHost>(DesktopHost::Options());
    }
    return *s_Current;
}

void Host::Install(std::shared_ptr<Host> host) {
    s_Current = std::move(host);
}

}  // namespace Engine
