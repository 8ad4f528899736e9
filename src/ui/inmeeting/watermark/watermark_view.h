#pragma once

#include <windows.h>

#include <string>

#include "contract/video_item.h"
#include "contract/watermark.h"
#include "uikit/view/view_of.h"

// The dialog that switches the meeting's watermark on or off and chooses between one mark and a
// tiled pattern, with a preview of each. Texts, defaults and the edition's limits come from the
// model; the choice goes back only on confirm.
class WaterMarkView : public ViewOf<contract::watermark::Contract> {
 public:
  // Raises the dialog, and tells the model with `params`.
  void Show(const Variant& params);

 private:
  using WatermarkType = contract::video_item::WatermarkType;

  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void SubscribeProperties(Model* model) override;
  void OnActivate() override;

  void OnTextsChanged(const Variant& texts);
  void OnPayTipsChanged(const Variant& pay_tips);
  void ApplyState(const Variant& texts);
  void AdjustWindowSize();

  void OnStyleClicked(WatermarkType type);
  void SelectStyle(WatermarkType type);
  void ShowStyle(WatermarkType type);
  void OnSwitchChanged();
  void Confirm();

  hv::Ref<IHVCheckButton> StyleButton(WatermarkType type) const;
  const std::string& CaptionOf(WatermarkType type) const;

  hv::Ref<IHVStandardWin> window_;
  hv::Ref<IHVCheckButton> single_button_;
  hv::Ref<IHVCheckButton> multi_button_;
  hv::Ref<IHVCheckButton> open_switch_;
  hv::Ref<IHVButton> pay_icon_;
  hv::Ref<IHVButton> confirm_button_;
  hv::Ref<IHVFrame> preview_;
  hv::Ref<IHVFrame> pay_frame_;
  hv::Ref<IHVStatic> pay_text_;

  // The choice so far: "watermark" and "watermark_type".
  Variant settings_ = Variant::Object();
  bool busy_ = false;  // A style is being chosen.
  std::string multi_caption_;
  std::string single_caption_;
  std::string pay_hover_text_;
  SIZE base_size_ = {};  // As the skin builds it, in logical pixels.
  bool pay_tips_shown_ = false;
  bool open_switch_shown_ = false;
  bool pay_icon_shown_ = false;
};
