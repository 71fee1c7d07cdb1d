/*
 * Fills the header from a card and slides it in. Play writes the texts at once, starts loading the
 * logo and the back number, and begins the slide without waiting for either. The slide's
 * completion, whether reached in time or through Skip, clears the playing flag and then runs the
 * caller's action. Show and Play both put the root back at its starting x, so the slide can be
 * played again.
 */
#include "src/outgame/career/report/UICareerMonthPlayerHeader.h"

#include "engine/base/Format.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextureWidget.h"
#include "src/avatar/UniformNumberCreator.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/CareerRecords.h"
#include "src/data/records/SaveDataWrapper.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/bundles/AppUITexture.h"

namespace Korvex {

REGISTER(UICareerMonthPlayerHeader)

std::string UICareerMonthPlayerHeader::SeasonText(int season) {
    // A season number is the year's last two digits followed by two digits for the part: 2103
    // gives "SEASON.3", and 2100 has part 0 and gives "SEASON.1".
    const int part = season % 100;
    return "SEASON." + std::to_string(part == 0 ? 1 : part);
}

std::string UICareerMonthPlayerHeader::YearText(int season) {
    // 2103 / 100 is 21, which gives "2021"; the quotient is not padded, so it is taken to have two
    // digits.
    return "20" + std::to_string(season / 100);
}

void UICareerMonthPlayerHeader::Play(const CardPtr& data, Action onComplete) {
    // The flag is set and the slide is built even without a card; the texts then stay as they
    // were.
    m_IsPlaying = true;
    m_onComplete = std::move(onComplete);
    if (data && data->c) {
        const CharaModel& chara = *data->c;
        const int team = static_cast<int>(chara.teamId);
        if (m_TeamIcon) {
            m_TeamIcon->SetAssetBundleAsync(Format("Common/Logos/{0:D2}/primary128", team), "Primary_Logo_128", {},
                                            true);
        }
        KuiTools::SetLabelText(m_Season, SeasonText(chara.season));
        KuiTools::SetLabelText(m_Year, YearText(chara.season));
        LoadBackNumber(team, chara.uniformNumber);
        KuiTools::SetLabelText(m_nameLabel, chara.name);

        int position = data->CurrentPosition() ? static_cast<int>(*data->CurrentPosition()) : 0;
        const Ref<GlobalDataManager> global = GlobalDataManager::I();
        const std::shared_ptr<Career::SaveDataWrapper> slot = global ? global->CareerSlotSaveData() : nullptr;
        // The position stored in the career slot wins over the card's current one, which only
        // serves when there is no save.
        if (slot && slot->Save()) position = static_cast<int>(slot->Save()->position);
        const std::string key = "POSITION_SHORT_" + std::to_string(position);
        // The key is passed as its own fallback text.
        KuiTools::SetLabelText(m_positionLabel, MessageOr(key, key));
    }

    ResetPosition();
    // The earlier sequence is killed first, so that two of them never move the root at the same
    // time.
    m_animationSequesnce.Kill();
    m_animationSequesnce = Engine::Tweens::NewSequence().SetUnscaled().SetTarget(Ref<Referable>(this));
    if (m_headerRoot) {
        m_animationSequesnce.Append(
            Engine::Tweens::LocalMoveX(m_headerRoot, 0, kSlideSeconds).SetEase(Engine::Ease::InOutCubic));
    }
    m_animationSequesnce.OnComplete(Bind(this, &UICareerMonthPlayerHeader::OnComplete));
}

void UICareerMonthPlayerHeader::LoadBackNumber(int team, const std::string& number) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!resources) return;
    // The team is padded to two digits: team 3 loads "chr_num_03".
    const std::string name = Format("chr_num_{0:D2}", team);
    resources->LoadAsync("Avatar/Textures/number/" + name, name,
                         Bind(this,
                              [this, team, number](Engine::AssetPtr) {
                                  const Ref<UniformNumberCreator> creator = UniformNumberCreator::I();
                                  // Checked when the load has ended, not when it is requested,
                                  // because the widget or the creator may be gone by then.
                                  if (!m_NumberTexture || !creator) return;
                                  const std::shared_ptr<UniformNumberQueueData> request = creator->CreateQueueData();
                                  request->TeamId = team;
                                  request->Number = number;
                                  request->SetName(std::string());
                                  request->Side = HomeAway::HOME;
                                  if (m_DummyTexture) {
                                      // Both chest numbers go to the same dummy object; only the
                                      // back number below goes to a texture that the header shows.
                                      request->FrontNumberLeft = Ref<SceneObject>(m_DummyTexture->Object());
                                      request->FrontNumberRight = Ref<SceneObject>(m_DummyTexture->Object());
                                  }
                                  request->BackNumber = Ref<SceneObject>(m_NumberTexture->Object());
                                  creator->AddUniformNumberData(request);
                                  creator->SetData(team, number, std::string(), HomeAway::HOME);
                              }),
                         {}, PosType::TAIL, Bind(this, [](Network::ErrorCode) {}));
}

void UICareerMonthPlayerHeader::Skip() {
    m_animationSequesnce.Complete();
}

void UICareerMonthPlayerHeader::OnComplete() {
    // Cleared before the action runs, so that the action already sees IsPlaying() as false.
    m_IsPlaying = false;
    if (m_onComplete) m_onComplete();
}

void UICareerMonthPlayerHeader::Show() {
    KuiPanel::Show();
    ResetPosition();
}

void UICareerMonthPlayerHeader::ResetPosition() {
    if (!m_headerRoot) return;
    Vector3 position = m_headerRoot->LocalPosition();
    // Only x changes; y and z keep the values of the layout.
    position.x = InitPos;
    m_headerRoot->SetLocalPosition(position);
}

}  // namespace Korvex
