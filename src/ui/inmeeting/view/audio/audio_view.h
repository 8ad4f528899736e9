#pragma once

#include <map>

#include "ui/inmeeting/view/audio/audio_item_view.h"
#include "uikit/control/ov_table_view.h"
#include "uikit/view/window_type_app_view.h"

// The layout of a meeting without video: a scrolling grid of members, and who is speaking. Only the
// members in view have a tile.
class AudioView : public WindowTypeAppView {
 public:
  ~AudioView() override;

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnDispose() override;

  void CreateTable();
  void OnUserListChanged(const Variant& users);
  int GetItemCount() const { return static_cast<int>(users_.AsArray().size()); }
  ATL::CComPtr<IHVFrame> GetItemFrame(const uikit::ItemRequest& request);

  Variant users_;
  hv::Ref<IOVTableView> table_;
  std::map<IHVFrame*, ViewHolder<AudioItemView>> tiles_;  // By their root frames.
  ViewHolder<AppView> speaking_tip_;
  COVTableViewAdpaterPtr<AudioView> adapter_{this, &AudioView::GetItemCount,
                                             &AudioView::GetItemFrame};
};
