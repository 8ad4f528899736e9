#pragma once

#include <map>
#include <string>

#include "ui/inmeeting/view/toolbar/toolbar_context.h"

// Which of the toolbar's buttons are shown and enabled, and their texts and icons. Each handler
// takes the property of the same name.
class ToolbarButtons {
 public:
  using Variant = framework::Variant;

  explicit ToolbarButtons(ToolbarContext& bar) : bar_(bar) {}

  void OnShownButtons(const Variant& list);
  void OnEnabledButtons(const Variant& list);
  void OnCamera(const Variant& camera);
  void OnMembersText(const Variant& text);
  void OnLocked(const Variant& locked);
  void OnLeaveText(const Variant& leave);
  void OnInvite(const Variant& invite);
  void OnLive(const Variant& live);
  void OnInterpretationShown(const Variant& shown);
  void OnRecordArrow(const Variant& with_arrow);
  void OnNewFeatureDot(const Variant& shown);
  void OnNewImage(const Variant& shown);
  void OnLimitFreeBadge(const Variant& badge);

  // Lets the buttons follow their texts, if the model has asked for that.
  void ApplyButtonAutoWidth();

  const Variant& enable_list() const { return enable_list_; }

 private:
  void SetButtonState(const hv::Ref<IHVButton>& button, std::wstring_view text,
                      const std::wstring& icon);
  void ExplainDisabling(std::wstring_view button, bool enabled, std::wstring_view reason);

  ToolbarContext& bar_;
  Variant enable_list_;
  bool auto_width_ = false;
  // The tool tips that the disabled buttons had before.
  std::map<std::wstring_view, std::wstring> own_tool_tips_;
};
