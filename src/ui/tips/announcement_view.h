#pragma once

#include "contract/announcement.h"
#include "uikit/view/view_of.h"

// Shows what contract/announcement.h describes, in a bar that is part of its host's skin:
//
//   <use skin="AnnouncementBar.xml|announcementFrameBar" name="announcementFrameBar"/>
class AnnouncementView : public ViewOf<contract::announcement::Contract> {
 public:
  // To the parent view, which makes room for the bar.
  enum class Event {
    kHidden = 409,
    kShown = 410,  // kHeight.
  };
  static constexpr char kHeight[] = "show_size_y";

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnStateEntered(State state, const Variant& data) override;

  void ShowContent(const Variant& data);
  void AppendRun(const Variant& run);
  void HideBar();
  void ReportBarSize(bool shown);
  void OnLButtonClick(IZRData* event);

  hv::Ref<IHVTextView> text_;
  ATL::CComPtr<IHVFont> run_font_;
  Variant runs_;
};
