#pragma once

#include <optional>

#include "contract/mic_button.h"
#include "uikit/mic/mic_button_face.h"
#include "uikit/view/view_of.h"

// What a microphone button needs changed so that its icon lies on whole pixels at a display scale.
struct MicButtonFit {
  bool operator==(const MicButtonFit&) const = default;

  std::optional<SIZE> size;
  std::optional<int> mic_frame_top;
  std::optional<int> text_offset;
};

MicButtonFit FitMainMicButton(float scale);
MicButtonFit FitTopMicButton(float scale);

// Drives "micButton" of its host frame and "micButtonTop" of the container frame. It has no frame
// of its own, and the clicks are the toolbar's business.
class MicButtonView : public ViewOf<contract::mic_button::Contract> {
 public:
  // `container` holds "micButtonTop".
  explicit MicButtonView(IHVFrame* container) : container_(container) {}

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void SubscribeProperties(Model* model) override;
  void OnStateEntered(State state, const Variant& data) override;

  void OnAudioData(const Variant& data);

  hv::Ref<IHVFrame> container_;
  MicButtonFace main_;
  MicButtonFace top_;
};
