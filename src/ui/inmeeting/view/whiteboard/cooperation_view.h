#pragma once

#include <memory>

#include "ui/inmeeting/view/whiteboard/cooperation_toolbar_view.h"
#include "ui/inmeeting/view/whiteboard/whiteboard_base_view.h"

// The board on which the members draw together over the meeting window's video. It lies in the
// video presenter's frame, where its model places it, or over the big video tile when the model
// gives no place. Disabled, it lets the pointer through to the video.
class CooperationView : public WhiteboardBaseView {
 public:
  CooperationView() : WhiteboardBaseView(BoardKind::kCooperation) {}
  ~CooperationView() override;

  void SetVisible(bool show);
  void SetToolbar(std::shared_ptr<CooperationToolbarView> toolbar);

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void SubscribeProperties(Model* model) override;

  void OnBoardIdleMessage() override;
  void OnBoardPressWithoutShift() override;
  void OnBoardPointerDown() override;

  void OnCooperationViewChange(const Variant& wanted);
  void OnBoardEnable(const Variant& enabled);

  hv::Ref<IHVFrame> frame_;
  hv::Ref<IHVFrame> presenter_;
  std::shared_ptr<CooperationToolbarView> toolbar_;
  RECT board_rect_{};
};

// Where the board goes in the presenter's frame: the model's place, with the big video tile's
// position for a coordinate of 0 or below and its size for a size of 0 or below.
RECT CooperationBoardRect(const framework::Variant& wanted, const framework::Variant& video_frame);
