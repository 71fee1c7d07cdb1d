#include "src/outgame/career/menu/UICareerMenuNewGame.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/controls/Button.h"
#include "src/audio/SoundManager.h"
#include "src/avatar/cards/CardModelCreator.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/records/CardGrowthRecords.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/CareerHighParameter.h"
#include "src/data/records/CareerRecords.h"
#include "src/data/records/SaveDataWrapper.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/outgame/career/CareerDataManager.h"
#include "src/outgame/career/CareerEffect.h"
#include "src/outgame/career/CareerHelper.h"
#include "src/outgame/career/menu/CareerMenuLinks.h"
#include "src/outgame/career/menu/UICareerMenuNewGameConfirm.h"
#include "src/ui/animation/UISlideAnimationHelper.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/bundles/AppUITexture.h"
#include "src/ui/widgets/cards/UICharaCard.h"

namespace Korvex {

REGISTER(UICareerMenuNewGame)
REGISTER(UICareerMenuNewGame::NewGameParts)
REGISTER(UICareerMenuNewGame::ContinueParts)

namespace {

using Career::Difficulty;

constexpr const char* kRogo = "rogo (8)";
/// The card backs of the rarities, the 3D card's own.
constexpr std::string_view kCardBundle = "Card/Model";
constexpr int kDialogRenderQueue = 3100;
constexpr int kDialogDepth = 200;

template <class T>
Ref<T> At(const std::vector<Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : nullptr;
}

int TicketCount(int itemId) {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    return global ? global->GetUserItemCount(itemId) : 0;
}

std::shared_ptr<Career::SaveDataWrapper> Slot() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    return global ? global->CareerSlotSaveData() : nullptr;
}

}  // namespace

bool UICareerMenuNewGame::IsDifficultyOpen(Difficulty difficulty) {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    if (!global || !global->User()) return false;
    const std::vector<int>& counts = global->User()->careerPlayCountList;
    const int index = static_cast<int>(difficulty) - 1;
    return index >= 0 && index < static_cast<int>(counts.size()) && counts[static_cast<size_t>(index)] > 0;
}

void UICareerMenuNewGame::Initialize() {
    if (m_CardModelCreator && m_CardRoot) {
        if (const Ref<CardModelCreator::CardModelHelper> model = m_CardModelCreator->InstantiateCard(m_CardRoot)) {
            if (m_renderCamera) model->SetRenderTexture(m_renderCamera->TargetTexture());
            model->SetTargetWidget(m_EffectTexture, -1);
        }
    }
    KuiTools::SetActive(m_EffectTexture, false);

    const Ref<CareerDataManager> data = CareerDataManager::IsValid() ? CareerDataManager::I() : nullptr;
    const std::vector<int> none;
    const std::vector<int>& caps = data ? data->LevelCap() : none;
    for (int i = 0; i < 3; ++i) {
        const bool enabled = i == 0 || IsDifficultyOpen(static_cast<Difficulty>(i));
        if (const Ref<Engine::Button> button = At(m_NewGameParts.DifficultyButtons, i)) {
            button->SetInteractable(enabled);
            const Ref<SceneObject> icon(&button->Object());
            button->Clicked.Add(Bind(this, [this, icon] { OnPushDifficulty(icon); }));
        }
        if (i > 0) KuiTools::SetActive(At(m_NewGameParts.DifficultyLevelCapObj, i - 1), !enabled);
        const std::string cap = i < static_cast<int>(caps.size()) ? std::to_string(caps[static_cast<size_t>(i)]) : "";
        KuiTools::SetLabelText(At(m_NewGameParts.DifficultyLevelLimitObj, i), "上限 Lv." + cap);
        KuiTools::SetActive(At(m_NewGameParts.DifficultySelectObj, i), false);
    }
}

void UICareerMenuNewGame::Play(Action onSelect, Action onBack) {
    m_OnSelect = std::move(onSelect);
    m_OnBack = std::move(onBack);
    const std::shared_ptr<Career::SaveDataWrapper> slot = Slot();
    if (slot && slot->Save() && slot->Save()->userChara) {
        SetupContinue();
    } else {
        SetupNewGame();
    }
    KuiTools::SetActive(m_UIGroup, true);
    StartRoutine(Opening());
}

Routine UICareerMenuNewGame::Opening() {
    while (m_Card && !m_Card->IsSetup) co_await NextFrame{};
    for (const Ref<UISlideAnimationHelper>& slide : m_UISlideAnimationHelpers) {
        if (slide) slide->Open();
    }
}

void UICareerMenuNewGame::SetupNewGame() {
    m_Mode = Mode::NewGame;
    ChangePage(Page::ConfirmPlayer);
    SelectDifficulty(Difficulty::Easy);
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    Career::CareerHighParameter* selection = global ? global->CHParam() : nullptr;
    const std::shared_ptr<PlayerInfo> player =
        global && selection ? global->GetPlayerData(selection->SelectedPlayerId) : nullptr;
    const CardPtr card = player ? player->Data() : nullptr;
    SetupPlayerImage(card, true);
    KuiTools::SetLabelText(m_NewGameParts.NameLabel, card && card->c ? card->c->name : std::string());
    KuiTools::SetLabelText(m_NewGameParts.LevelLabel, card ? std::to_string(card->level) : std::string());
    KuiTools::SetLabelText(m_NewGameParts.PositionLabel,
                           InGameExtension::PosToShortString(card ? card->CurrentPosition() : std::nullopt));
    for (size_t i = 0; i < kTicketItems.size(); ++i) {
        KuiTools::SetLabelText(At(m_TicketLabels, static_cast<int>(i)), std::to_string(TicketCount(kTicketItems[i])));
        const std::string bundle = "UI/Icon/Present/Item/m/" + std::to_string(kTicketItems[i]);
        for (const Ref<AppUITexture>& icon : {At(m_NewGameParts.IconBgTexture, static_cast<int>(i)),
                                              At(m_NewGameParts.IconTexture, static_cast<int>(i))}) {
            if (icon) icon->SetAssetBundleAsync(bundle, "icon", {}, true);
        }
    }
}

void UICareerMenuNewGame::SetupContinue() {
    m_Mode = Mode::Continue;
    ChangePage(Page::ConfirmGame);
    const std::shared_ptr<Career::SaveDataWrapper> slot = Slot();
    const UserCareerModel& save = *slot->Save();
    SelectDifficulty(save.mode);
    const std::shared_ptr<PlayerInfo>& info = slot->Player();
    SetupPlayerImage(info ? info->Data() : save.userChara, false);
    KuiTools::SetLabelText(m_ContinueParts.NameLabel, info ? info->Name() : std::string());
    KuiTools::SetLabelText(m_ContinueParts.PositionLabel, InGameExtension::PosToShortString(save.position));
    KuiTools::SetLabelText(m_ContinueParts.LevelLabel, save.userChara ? std::to_string(save.userChara->level) : "");
    KuiTools::SetSpriteName(m_ContinueParts.ConditionIconSprite,
                            save.scheduleId > 1 ? CareerHelper::ConditionIconString(save.condition) : std::string());
    KuiTools::SetActive(m_ContinueParts.ConditionIconSprite, save.scheduleId > 1);
    KuiTools::SetSpriteName(m_ContinueParts.DifficultySprite, CareerHelper::GetDifficultySpriteName(save.mode), true);

    const CharaResultModel result = save.result ? *save.result : CharaResultModel{};
    const Career::CareerPosition role = save.CareerPosition();
    const bool pitcher = InGameExtension::IsPitcher(role);
    KuiTools::SetActive(m_ContinueParts.PitcherResult, pitcher);
    KuiTools::SetActive(m_ContinueParts.BatterResult, !pitcher);
    if (pitcher) {
        using Type = Career::PitcherStatsType;
        KuiTools::SetLabelText(m_ContinueParts.InningLabel, result.GetPitcherStatstypeString(Type::Inning, role));
        KuiTools::SetLabelText(m_ContinueParts.ERALabel, result.GetPitcherStatstypeString(Type::Era, role));
        KuiTools::SetLabelText(m_ContinueParts.StrikeoutLabel, result.GetPitcherStatstypeString(Type::Strike, role));
    } else {
        using Type = Career::BatterStatsType;
        KuiTools::SetLabelText(m_ContinueParts.AvgLabel, result.GetBatterStatstypeString(Type::Avg));
        KuiTools::SetLabelText(m_ContinueParts.HrLabel, result.GetBatterStatstypeString(Type::Hr));
        KuiTools::SetLabelText(m_ContinueParts.RbiLabel, result.GetBatterStatstypeString(Type::Rbi));
    }
}

void UICareerMenuNewGame::SetupPlayerImage(const CardPtr& card, bool isNewGame) {
    if (!m_Card && m_CardRenderRoot) {
        m_Card = UICharaCard::Instantiate(m_CardRenderRoot);
        // The face is drawn by the screen's camera, on the screen's layer.
        if (m_Card) m_Card->Object().SetLayerRecursively(m_CardRenderRoot->Layer());
    }
    if (m_Card && card) {
        m_Card->Setup(card);
        m_Card->Show();
    }
    if (m_CardBack && card && card->c) {
        const std::string_view back = CardModelCreator::BackTextureName(static_cast<int>(card->c->rarity));
        if (!back.empty()) m_CardBack->SetAssetBundleAsync(std::string(kCardBundle), std::string(back));
    }
    ShowSideTowardTheCamera();
    const Ref<CareerEffect> effects = CareerEffect::I();
    if (!effects || !m_CardRoot) return;
    m_CardBackEffect =
        effects->CreateEffect(m_Panel, m_CardRoot, CareerEffect::EffectType::MenuCardBack, 1, m_CardRenderDepthTarget);
    if (!m_CardBackEffect) return;
    m_CardBackEffect->SetLocalScale(Vector3::One / 60.0F);
    if (const Ref<SceneObject> logo = m_CardBackEffect->Find(kRogo)) {
        logo->SetLocalScale(isNewGame ? Vector3{1.05F, 1.05F, 0} : Vector3{0.96F, 0.96F, 0});
    }
}

void UICareerMenuNewGame::OnUpdate() {
    ShowSideTowardTheCamera();
}

void UICareerMenuNewGame::ShowSideTowardTheCamera() {
    if (!m_CardRoot) return;
    // The screen's camera looks down +z: the face is toward it while the holder's own +z points away from it.
    const bool face = m_CardRoot->Forward().z >= 0;
    KuiTools::SetActive(m_CardRenderRoot, face);
    KuiTools::SetActive(m_CardBack, !face);
}

void UICareerMenuNewGame::ChangePage(Page page) {
    const bool start = page == Page::ConfirmPlayer;
    KuiTools::SetActive(m_NewGameParts.Root, start);
    KuiTools::SetActive(m_ContinueParts.Root, !start);
    KuiTools::SetActive(m_StartSprite, start);
    KuiTools::SetActive(m_RestartSprite, !start);
    if (m_CardRoot) {
        m_CardRoot->SetLocalPosition(start ? START_POS : RESTART_POS);
        // The holder is flat: a depth of 0 would leave the face without a plane to lie in.
        Vector3 scale = start ? START_SCA : RESTART_SCA;
        scale.z = 1;
        m_CardRoot->SetLocalScale(scale);
    }
}

void UICareerMenuNewGame::OnPushDifficulty(Ref<SceneObject> icon) {
    if (!icon) return;
    if (const std::optional<Difficulty> difficulty = Engine::ParseEnum<Difficulty>(icon->Name())) {
        SelectDifficulty(*difficulty);
    }
}

void UICareerMenuNewGame::SelectDifficulty(Difficulty difficulty) {
    KuiTools::SetActive(At(m_NewGameParts.DifficultySelectObj, static_cast<int>(m_SelectedDifficulty) - 1), false);
    KuiTools::SetActive(At(m_NewGameParts.DifficultySelectObj, static_cast<int>(difficulty) - 1), true);
    m_SelectedDifficulty = difficulty;
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    if (Career::CareerHighParameter* selection = global ? global->CHParam() : nullptr) {
        selection->SelectedDifficulty = difficulty;
    }
    m_CurrentTicketNum = TicketCount(CareerHelper::DifficurtyToItemId(difficulty));
}

Ref<UICareerMenuNewGameConfirm> UICareerMenuNewGame::UIConfirm() {
    if (!m_UIConfirmCache) m_UIConfirmCache = UICareerMenuNewGameConfirm::Instantiate(CareerMenuLinks::Root2D());
    return m_UIConfirmCache;
}

Ref<UIDialog> UICareerMenuNewGame::Dialog() {
    if (!m_UIDialogCache) {
        m_UIDialogCache = UIDialog::Instantiate(CareerMenuLinks::Root2D());
        if (m_UIDialogCache) {
            m_UIDialogCache->SetRenderQ(kDialogRenderQueue);
            m_UIDialogCache->SetDepth(kDialogDepth);
        }
    }
    return m_UIDialogCache;
}

void UICareerMenuNewGame::OnPushComplete() {
    const auto start = [] {
        if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::Career::Career_Start, 1);
    };
    if (m_Mode == Mode::Continue) {
        GotoNext();
        start();
        return;
    }
    if (m_CurrentTicketNum > 0) {
        if (const Ref<UICareerMenuNewGameConfirm> confirm = UIConfirm()) {
            confirm->SetData(m_SelectedDifficulty, m_CurrentTicketNum,
                             Bind(this,
                                  [this, start] {
                                      GotoNext();
                                      start();
                                  }),
                             {});
            confirm->Show();
        }
        return;
    }
    if (const Ref<UIDialog> dialog = Dialog()) {
        dialog->Open("確認", "チケットが足りません\n交換所へ移動しますか？", UIDialog::Type::YesNo,
                     [](UIDialog::Result result) {
                         if (result == UIDialog::Result::Yes) CareerMenuLinks::GoToExchanger();
                     });
    }
}

void UICareerMenuNewGame::GotoNext() {
    KuiTools::SetActive(m_UIGroup, false);
    if (m_OnSelect) m_OnSelect();
}

void UICareerMenuNewGame::OnPushCancel() {
    if (m_OnBack) m_OnBack();
}

void UICareerMenuNewGame::Hide() {
    if (m_Card) m_Card->Reset();
    for (const Ref<UISlideAnimationHelper>& slide : m_UISlideAnimationHelpers) {
        if (slide) slide->Close(true);
    }
    KuiPanel::Hide();
}

void UICareerMenuNewGame::PlayGoToNext(Action effectPlay) {
    KuiTools::SetActive(m_CardBackEffect, false);
    m_GoToNext.Kill();
    m_GoToNext = Engine::Tweens::NewSequence().SetUnscaled().SetTarget(Ref<Referable>(this));
    if (m_CardRoot) {
        m_GoToNext.Insert(0,
                          Engine::Tweens::LocalRotateBy(m_CardRoot, {0, 540, 0}, 0.8F).SetEase(Engine::Ease::InQuart));
        m_GoToNext.Insert(0, Engine::Tweens::LocalMove(m_CardRoot, {0, 132, 1}, 0.8F));
        m_GoToNext.Insert(0, Engine::Tweens::Scale(m_CardRoot, Vector3{70, 70, 1}, 0.8F));
    }
    const Ref<Engine::TextureWidget> flash = m_EffectTexture;
    m_GoToNext.InsertCallback(0.8F, [flash, effectPlay] {
        KuiTools::SetActive(flash, true);
        if (effectPlay) effectPlay();
    });
    if (flash) {
        m_GoToNext.Insert(0.8F,
                          Engine::Tweens::Scale(Ref<SceneObject>(&flash->Object()), Vector3{-3.5F, 3.5F, 1}, 0.5F));
        m_GoToNext.Insert(0.8F, Engine::Tweens::To<float>([flash] { return flash ? flash->Alpha() : 0.0F; },
                                                          [flash](float alpha) {
                                                              if (flash) flash->SetAlpha(alpha);
                                                          },
                                                          0.0F, 0.5F));
    }
    if (m_CardRoot) m_GoToNext.Insert(1.8F, Engine::Tweens::Scale(m_CardRoot, Vector3{90, 90, 1}, 20.0F));
    m_GoToNext.OnComplete(Bind(this, [this] { m_GoToNext = {}; }));
}

}  // namespace Korvex
