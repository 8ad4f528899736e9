#pragma once

#include <string>
#include <vector>

#include "contract/setting_record.h"
#include "hv/edit.h"
#include "hv/image.h"
#include "hv/range.h"
#include "ui/setting/setting_items.h"
#include "uikit/element/event_listener_helper.h"
#include "uikit/element/message_listener_helper.h"
#include "uikit/view/hv_list_view.h"
#include "uikit/view/view_of.h"

// The recording tab: the folder of local recordings with three switches, and the cloud recording
// space. The folder is chosen in the system's folder dialog and kept as UTF-16 throughout, so that
// a network path and characters outside the ANSI code page come through as the user chose them.
class SettingRecordView : public ViewOf<contract::setting_record::Contract, HVListView>,
                          public IMeetingSettingEvent {
 public:
  void OnSettingItemClick(const std::string& name) override;
  void OnSettingItemSelect(const std::string& /*name*/, int /*index*/) override {}

  // With the backslash that ends a folder added when it is missing.
  static std::wstring WithTrailingBackslash(std::wstring path);
  // Makes the folder and the folders above it that are missing. True when it is a folder now.
  static bool EnsureDirectory(const std::wstring& path);

 private:
  struct RecordSettingItem {
    std::string name;
    std::string desc;
    int id = 0;
    bool checked = false;
    bool record_audio_checked = false;
    bool keep_file_checked = false;
    std::string small_video_text;
    std::string audio_text;
    std::string keep_files_text;
    std::string tips;
    std::string manage_text;
    bool used_percent_visible = false;
    double used_percent_value = 0;
  };

  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void SubscribeProperties(Model* model) override;
  void OnActivate() override;
  void OnDeactivate() override;

  int GetItemCount() override { return static_cast<int>(rows_.size()); }
  int GetItemType(int index) override;
  ATL::CComPtr<IHVFrame> GetItemFrame(const uikit::ItemRequest& request) override;

  void OnRowsChanged(const Variant& rows);
  void OnFolderChanged(const Variant& folder);
  void OnFolderChangeableChanged(const Variant& changeable);
  void FillDirPathRow(IHVFrame* frame, const RecordSettingItem& row);
  void FillCloudSpaceRow(IHVFrame* frame, const RecordSettingItem& row);
  void SetDirPathText(const std::wstring& path);
  void ChooseRecordFolder();
  void OnDirPathClicked();
  void OpenRecordFolder();
  // The keep-files tips for their info button; empty for any other element.
  std::wstring GetTipsText(IHVFrame* element) const;
  void ShowTips(IHVFrame* anchor);
  // "open", the picker arrow and the path, in the folder row under `frame`.
  void BindFolderClicks(IHVFrame* frame);
  void BindClick(IHVElement* element, Action action);

  std::vector<RecordSettingItem> rows_;
  hv::Ref<IHVImage> arrow_;
  hv::Ref<IHVProgressBar> progress_;
  hv::Ref<IHVFrame> keep_tips_button_;
  bool folder_changeable_ = false;
  hv::Ref<IHVEdit> path_edit_;
  std::wstring folder_path_;
  std::wstring keep_files_tips_;
  uikit::MessageListeners messages_{this};
  uikit::EventListeners events_{this};
};
