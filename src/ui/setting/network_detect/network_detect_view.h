#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "contract/network_detector.h"
#include "hv/button.h"
#include "hv/scroll.h"
#include "hv/text.h"
#include "uikit/view/hv_ui_view.h"
#include "uikit/view/view_of.h"

namespace network_detect {

// A stretch of the verdict's text.
struct DescRun {
  std::wstring text;
  bool highlighted = false;

  bool operator==(const DescRun&) const = default;
};

// The text cut around its highlighted stretch, from `start` to `stop` included: three runs when
// 1 <= start <= stop, of which the last may be empty, and else one plain run. A stretch that runs
// past the text's end is cut at its end.
std::vector<DescRun> CutDescription(std::wstring_view text, int start, int stop);

}  // namespace network_detect

// The network check window: the state of the check with its icon, the verdict with what matters
// in the danger colour and a copy button, the lines of what was tested, and the buttons that the
// model asks for. The check runs in the model; the window shows what it publishes.
class NetworkDetectView : public ViewOf<contract::network_detector::Contract, HVUIView> {
 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void SubscribeProperties(Model* model) override;

  void OnUiData(const Variant& data);
  void ShowDescription(const Variant& data);
  void UpdateOpButtons(const Variant& data);
  void OnOpButtonClick(IHVFrame* sender);
  void OnDetectResultList(const Variant& lines);
  hv::Ref<IHVFrame> MakeResultLine(const Variant& line);
  void OnCopyContent(const Variant& content);

  hv::Ref<IHVScrollView> result_scroll_;
  hv::Ref<IHVFrame> op_frame_;
  hv::Ref<IHVButton> copy_button_;
};
