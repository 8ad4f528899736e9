#pragma once

#include <vector>

#include "uikit/element/custom_control.h"
#include "uikit/element/destroy_listener.h"

// Places each child by fractions of its own size, less margins. A child gives them as "left_ratio",
// "top_ratio", "width_ratio", "height_ratio" and "margin_left", ... "margin_bottom". <flex-panel>.
struct IOVFlexPanel : virtual IHVControl {
  static constexpr CLSID kClassId = ATL::ParseGuid("7697AE9A-F68F-4F2D-9042-3053B94FBD56");
};
ATL_INTERFACE_ID(IOVFlexPanel, "CDC63D76-582A-44EC-B0BC-1720551E33A9");

class COVFlexPanel : public THVCustomControl<IOVFlexPanel> {
 public:
  HRESULT Create(IHVElement* parent, IZRData* attributes) override;
  void FinalDestroy() override;
  // S_FALSE when the panel has no area yet, so that the child is placed later.
  HRESULT AddFrame(IHVFrame* child, IZRData* layout) override;
  HRESULT DelFrame(IHVFrame* child) override;
  void HandleMessage(hv::Message& message) override;

 private:
  struct CellInfo {
    double left_ratio;
    double top_ratio;
    double width_ratio;
    double height_ratio;
    double margin_left;
    double margin_top;
    double margin_right;
    double margin_bottom;
    ATL::CComPtr<IHVFrame> frame;
  };

  // The child's rectangle, within the panel, and the edges that it would have beyond.
  struct Placement {
    RECT rect;
    LONG right;
    LONG bottom;
  };

  static CellInfo ReadCell(IHVFrame* child, const IZRData& layout);
  static Placement CellRect(const CellInfo& cell, SIZE panel);
  void UpdateFrame(const CellInfo& cell, SIZE panel);
  void OnMsgSizeChange(const hv::Message& message);
  void OnChildDestroyed(IHVElement* child);

  std::vector<CellInfo> cells_;
  CHVElementDestroyListenerPtr<COVFlexPanel> children_{this, &COVFlexPanel::OnChildDestroyed};
};
