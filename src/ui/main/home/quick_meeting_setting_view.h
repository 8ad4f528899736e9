/*
 * Declares a view that holds what its callbacks need between calls: the personal id for the
 * clipboard, the texts for the tips and whether a tip is up. BuildFrame creates the menu and
 * OnDispose ends it. The foreground watch runs from OnActivate to OnDeactivate.
 */
#pragma once

#include <memory>
#include <string>

#include "basalt/timer.h"
#include "contract/quick_meeting_setting.h"
#include "ui/main/home/quick_meeting_setting_menu.h"
#include "uikit/view/view_of.h"

// The switches of the next quick meeting. Like a pop-up, it goes when it loses the foreground.
class QuickMeetingSettingView : public ViewOf<contract::quick_meeting_setting::Contract> {
 public:
  void Show(const Variant& params);
  // Null before BuildFrame and after OnDispose; the menu keeps ownership.
  IHVWin* GetMenuWindow() const;

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnDispose() override;

  void OnOpenPage(const Variant& request);
  void OnPersonalMeetingChanged(const Variant& meeting);
  void OnTextsChanged(const Variant& texts);
  void OnSwitchesChanged(const Variant& switches);

  void SetPosition(int x, int y);
  bool GetCheckState(std::wstring_view check);
  void SetCheckState(std::wstring_view check, bool checked);
  void Flip(std::wstring_view check);
  void BindTip(std::wstring_view row, std::wstring_view icon, const char* text_key);
  void ShowTips(const std::wstring& text, IHVFrame* anchor);
  void HideTips();
  void OnMenuItem(QuickMeetingSettingMenu::Entry entry);
  void OnFocusTimer();
  bool IsPartOfThePage(HWND foreground);

  std::unique_ptr<QuickMeetingSettingMenu> menu_;
  basalt::Timer focus_watch_;
  std::wstring personal_id_;
  Variant texts_;
  // Keeps pointer moves from showing the tip anew, and HideTips from hiding one that is not up.
  bool tip_shown_ = false;
};
