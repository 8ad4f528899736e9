/*
 * Tells its model which member the tile stands for, and paints the info that the model publishes.
 * The member goes out through SendMember, on activation and again on each Rebind; info comes in as
 * kMemberInfo, which OnUserInfoChanged spreads over the setters of the tile made in BuildFrame.
 */
#include "ui/inmeeting/view/audio/audio_item_view.h"

#include <string>
#include <utility>

#include "contract/audio_layout.h"
#include "util/app_text.h"
#include "util/log.h"

using namespace contract::audio_item;

AudioItemView::AudioItemView(Variant member) : member_(std::move(member)) {
  ORVANE_LOG(Trace) << LogPrefix();
}

AudioItemView::~AudioItemView() { ORVANE_LOG(Trace) << LogPrefix(); }

void AudioItemView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kMemberInfo, &AudioItemView::OnUserInfoChanged);
}

hv::Ref<IHVFrame> AudioItemView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  tile_ = CreateElement<CZRAudioViewItem>(host);
  return tile_.Get();
}

void AudioItemView::OnActivate() { SendMember(); }

// The view, its model and its tile stay; only the member changes. The tile keeps its present look
// until OnUserInfoChanged runs again.
void AudioItemView::Rebind(Variant member) {
  member_ = std::move(member);
  SendMember();
}

void AudioItemView::SendMember() { SendAction(Action::kShowMember, std::as_const(member_)); }

void AudioItemView::OnUserInfoChanged(const Variant& info) {
  if (info.IsNull()) {
    ORVANE_LOG(Error) << "error: new_value is nulllptr !!!";
    return;
  }
  ORVANE_LOG(Trace) << LogPrefix() << info;
  // Without a tile the info is dropped, not kept for later.
  if (!tile_) return;

  const std::wstring nickname = info.GetWStr(kNickname);
  const bool is_interpreter = info.GetBool(kIsInterpreter);
  tile_->UpdateMic(info);
  tile_->SetNetworkQualityState(info.GetInt32(kNetwork));
  // A member without a nickname goes by the user id: an empty nickname and the id "u7" show "u7".
  tile_->SetNickname(nickname.empty() ? info.GetWStr(kUserId) : nickname);
  tile_->UpdateAvatar(info);
  tile_->SetRole(info.GetBool(kHost), info.GetBool(kCoHost), is_interpreter);
  // The empty text replaces the tooltip that an interpreter shown earlier in this tile may have
  // left.
  tile_->SetRoleTooltip(is_interpreter ? info.GetWStr(kInterpreterTip) : L"");
  if (const std::wstring color = info.GetWStr(kOutlineColor); !color.empty()) {
    tile_->SetHighlight(info.GetBool(kSpeaking), util::app::ColorFromString(color, L"#ffffff"));
  }
}
