/*
 * Lays the members out in a table that asks for its tiles one by one and hands old ones back for
 * reuse. A new list is stored in users_ and the table is told; the table then calls back through
 * the adapter, GetItemCount for the size and GetItemFrame for the tile of an index. tiles_ leads
 * from a tile's root frame to the view that fills it.
 */
#include "ui/inmeeting/view/audio/audio_view.h"

#include "contract/audio_layout.h"
#include "ui/inmeeting/view/audio/pure_audio_speaking_members_tips_view.h"
#include "util/log.h"

namespace {

constexpr SIZE kCell = {148, 125};
constexpr hv::Insets kTableMargin = {0, 105, 0, 97};

}  // namespace

AudioView::~AudioView() { ORVANE_LOG(Trace) << LogPrefix(); }

void AudioView::SubscribeProperties(Model* model) {
  Subscribe(model, contract::audio_layout::Property::kMembers, &AudioView::OnUserListChanged);
}

hv::Ref<IHVFrame> AudioView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (root_frame()) {
    ORVANE_LOG(Error) << "alreay exist";
    return nullptr;
  }
  if (!LoadSkin(L"platformxtml:InmeetingWnd.xml|AudioView", host)) return nullptr;
  // CreateTable puts the table into root_frame(), so the skin has to be loaded first.
  CreateTable();
  speaking_tip_ =
      MakeChild<PureAudioSpeakingMembersTipsView>(contract::audio_speakers::kModelId, host);
  return root_frame();
}

void AudioView::CreateTable() {
  table_ = CreateElement<COVTableView>(root_frame()).Get();
  table_->SetName(L"audioTableView");
  table_->SetFillParent();
  table_->SetMargin(kTableMargin);
  table_->SetItemSize(kCell.cx, kCell.cy, /*row_space=*/0, /*column_space=*/0);
  table_->SetCenterAlign(true);
  table_->SetAdapter(adapter_);
  hv::Ref<IHVFrame>(table_->GetScrollBar(hv::Axis::kVertical))->SetStyle(L"stage-scroll-bar");
}

void AudioView::OnDispose() {
  speaking_tip_.Reset();
  // With the views go the entries by which GetItemFrame knows a recycled frame.
  tiles_.clear();
}

void AudioView::OnUserListChanged(const Variant& users) {
  ORVANE_LOG(Trace) << LogPrefix() << "user number change from " << GetItemCount() << " to "
                    << users.AsArray().size();
  // The list is replaced before the table is told, because the table reads its count and members
  // from users_.
  users_ = users;
  table_->OnDataSetChanged(/*reset=*/true);
}

ATL::CComPtr<IHVFrame> AudioView::GetItemFrame(const uikit::ItemRequest& request) {
  const Variant& member = users_[request.index];
  // If the frame made for index 3 is recycled for index 20, its view is rebound to users_[20] and
  // the same frame goes back. A frame that is not in the map leads to a new tile below.
  if (const auto found = tiles_.find(request.recycled); found != tiles_.end()) {
    found->second->Rebind(member);
    return request.recycled;
  }

  const auto tile = MakeChild<AudioItemView>(contract::audio_item::kModelId, request.parent,
                                             WithWindowType(), member);
  // A tile that failed to build is not recorded: its null key would match a later request that has
  // nothing to recycle.
  if (tile->root_frame()) tiles_[tile->root_frame()] = tile;
  return tile->root_frame();
}
