#pragma once

#include <memory>

#include "contract/chat_record.h"
#include "hv/owned.h"
#include "uikit/view/view_of.h"

class ChatConversation;

// The saved chat of a past meeting, in a window of its own: the messages, read only, with older
// ones loaded as the list reaches its top, and a button that clears the record. The window's root
// frame is its panel; the window goes with the view.
class ChatRecordView : public ViewOf<contract::chat_record::Contract> {
 public:
  // `page_params` are the page's, which the model hears as the view activates.
  explicit ChatRecordView(Variant page_params);
  ~ChatRecordView() override;

  void Show(bool show);
  // Returns when the window has closed.
  void DoModal();
  void BringToTop();

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void DestroyFrame() override;
  void OnFrameDestoryed(IHVFrame* root) override;
  void OnActivate() override;
  void SubscribeProperties(Model* model) override;

  void OnMsgListUpdate(const Variant& update);
  void OnCloseRequested();
  void OnTexts(const Variant& texts);
  void OnWindowState(hv::Message& message);
  void OnWindowCloseRequest(hv::Message& message);
  void OnReachTop();

  hv::Owned<IHVStandardWin> window_;
  hv::Ref<IHVFrame> loading_frame_;
  hv::Ref<IHVButton> clear_button_;
  const Variant page_params_;
  std::shared_ptr<ChatConversation> message_list_;
};
