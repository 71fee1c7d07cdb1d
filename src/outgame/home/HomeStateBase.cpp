#include "src/outgame/home/HomeStateBase.h"

#include <array>
#include <string_view>

#include "src/outgame/home/characters/HomeCharaManager.h"

namespace Korvex {

namespace {

/// The texts of the tutorial scripts that every home state answers.
constexpr std::array<std::string_view, 2> kTalkResets = {"InitMgrTalk", "InitOwnerTalk"};

}  // namespace

void HomeStateBase::RequestNextState(HomeDirector::State state) {
    if (m_director) m_director->RequestNext(state);
}

void HomeStateBase::OnTutorialCallFunc(const std::string& param) {
    StateBase::OnTutorialCallFunc(param);
    if (param.empty()) return;
    if (std::ranges::find(kTalkResets, param) == kTalkResets.end()) return;
    if (HomeCharaManager::IsValid()) HomeCharaManager::I()->InitializeTalk();
}

}  // namespace Korvex
