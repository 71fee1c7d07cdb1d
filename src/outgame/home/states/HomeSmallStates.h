#pragma once

#include "src/outgame/home/HomeStateBase.h"
#include "src/outgame/home/panels/UIHomeSmallPanels.h"

namespace Korvex {

/// Opens the news page once a run of the app, then goes back to `Main`.
class HomeStateNews final : public HomeStateBase {
public:
    using HomeStateBase::HomeStateBase;

    void OnEnter() override;
    void ToFinish();

    /// Whether the page was shown in this run; a new run begins with a reset engine.
    static inline bool m_isShowNews = false;
};

/// The profile of the user behind the home character tapped last.
class HomeStateUser final : public HomeStateBase {
public:
    using HomeStateBase::HomeStateBase;

    void OnEnter() override;
    void OnResult(UIHomeUser::Result result);
};

/// The achieved titles over the map, from the map screen's trophy button; it goes back to the map.
class HomeStateConfirmTrophy final : public HomeStateBase {
public:
    using HomeStateBase::HomeStateBase;

    void OnEnter() override;
    void OnExit() override;
    void OpenGetTitleList();
};

/// States that nothing here leads to; entering them does only the base's work.
class HomeStateShop final : public HomeStateBase {
public:
    using HomeStateBase::HomeStateBase;
};

class HomeStateCountry final : public HomeStateBase {
public:
    using HomeStateBase::HomeStateBase;
};

}  // namespace Korvex
