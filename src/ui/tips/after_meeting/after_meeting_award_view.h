#pragma once

#include <memory>

#include "contract/after_meeting_award.h"
#include "uikit/view/view_of.h"

class ImageView;

// The award that the model presents after a meeting. Everything it shows comes from the model,
// and its buttons only report their clicks. contract/after_meeting_award.h has the conversation.
class AfterMeetingAwardView : public ViewOf<contract::after_meeting_award::Contract> {
 public:
  // Showing also raises and activates the window.
  void Show(bool show);
  // For the page's "show". The page stays.
  bool Show(const Variant& /*params*/) {
    Show(true);
    return false;
  }

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;

  void OnUIData(const Variant& data);
  void ShowPicture(const std::string& url);

  hv::Ref<IHVStandardWin> window_;
  hv::Ref<IHVButton> more_button_;
  hv::Ref<IHVButton> check_button_;
  std::shared_ptr<ImageView> image_view_;
};
