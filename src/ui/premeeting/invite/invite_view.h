#pragma once

#include <array>
#include <memory>

#include "contract/invite.h"
#include "uikit/element/hv_callbacks.h"
#include "uikit/view/view_holder.h"
#include "uikit/view/view_of.h"

class CopyInviteView;
class InviteQrcodeView;
class PstnInviteView;
class SipInviteView;

// The window that invites people to one meeting: a strip of tabs over the page of the chosen one,
// each page a view with a model of its own, made when its tab is first chosen. The window's model
// says which tabs are offered and what they are called.
class InviteView : public ViewOf<contract::invite::Contract> {
 public:
  InviteView();
  ~InviteView() override;

  // Selects the params' child_view_page, when it names a tab, and shows and raises the window.
  void Show(const Variant& params);
  // Returns when the window has closed; the opener's window is disabled meanwhile.
  void DoModal();
  void CloseWindow();

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void SubscribeProperties(Model* model) override;
  void OnActivate() override;
  void OnDeactivate() override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

  ATL::CComPtr<IHVFrame> CreatePage(IHVTabButton* tab, IHVFrame* container);
  hv::Ref<IHVFrame> CopyPage(IHVFrame* container);
  hv::Ref<IHVFrame> PhonePage(IHVFrame* container);
  hv::Ref<IHVFrame> QrCodePage(IHVFrame* container);
  hv::Ref<IHVFrame> SipPage(IHVFrame* container);
  void SetTitleFromParams();
  void SetMeetingCodeTitle(std::string_view formatted_code);
  void SetPanelTitle(std::wstring_view title);

  void OnTabPushed(IHVTabButton* tab, bool pushed);
  void OnTabListChanged(const Variant& tabs);
  void OnTabStripChanged(const Variant& shown);
  void SelectFirstVisibleTab();

  hv::Ref<IHVStandardWin> window_;
  hv::Ref<IHVTabControl> tabs_;
  hv::Ref<IHVFrame> container_;
  std::array<hv::Ref<IHVTabButton>, 4> tab_buttons_;
  ViewHolder<CopyInviteView> copy_;
  ViewHolder<PstnInviteView> phone_;
  ViewHolder<InviteQrcodeView> qr_code_;
  ViewHolder<SipInviteView> sip_;
  CHVTabPageFactoryPtr<InviteView> page_factory_{this, &InviteView::CreatePage};
};
