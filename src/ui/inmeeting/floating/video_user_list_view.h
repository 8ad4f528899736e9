#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "contract/floating.h"
#include "ui/inmeeting/view/video/strip_geometry.h"
#include "ui/inmeeting/view/video/video_item_view.h"
#include "uikit/view/app_view.h"
#include "uikit/view/view_of.h"

// The floating window's strip of member videos: at most five tiles one above the other, paged by
// two buttons and the wheel. It tells its model who is on the page, so that their video comes.
class VideoUserListView : public ViewOf<contract::video_user_list::Contract>,
                          private IVideoItemViewDelegate {
 public:
  // `render` is that of the window that the view lies in.
  explicit VideoUserListView(std::shared_ptr<VideoRender> render);
  ~VideoUserListView() override;

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnDispose() override;

  void OnMembersChanged(const Variant& members);
  void OnExtraChanged(const Variant& extra);
  std::vector<ViewHolder<VideoItemView>> LayOutTiles(int count);
  void MakeTile(uint32_t slot);
  void UpdatePaging(int count);
  void UpPageButtonClick();
  void DownPageButtonClick();
  void ChangePage(int step);
  void ShowPage();
  void UpdatePageButtons();
  void UpdateSize();
  void OnStripMessage(hv::Message& message);
  void OnVideoItemEvent(contract::video_item::Type type, const std::string& user_id,
                        const std::string& stream_id) override;

  StripPager pager_;
  Variant members_;
  std::shared_ptr<Variant> extra_;
  const std::shared_ptr<VideoRender> video_render_;
  hv::Ref<IHVFrame> video_user_list_frame_;
  hv::Ref<IHVGrid> grid_;
  std::map<uint32_t, ViewHolder<VideoItemView>> tiles_;  // By slot, from the top.
};
