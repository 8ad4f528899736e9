#pragma once

#include <string_view>

#include "framework/variant.h"
#include "uikit/element/custom_control.h"

struct IZRInviteViewItem : virtual IHVControl {};
ATL_INTERFACE_ID(IZRInviteViewItem, "27130AD9-85BE-42BE-9B8A-4199E6599BD9");

// The row of an invitee in the member list, filled straight from the invitee's entry.
class CZRInviteViewItem : public THVCustomControl<IZRInviteViewItem> {
 public:
  HRESULT Create(IHVElement* parent, IZRData* attributes) override;

  // Kept for whoever asks; nothing shows it but the text.
  void SetParticipationStatus(int status) { participation_status_ = status; }
  void SetStatusText(std::wstring_view text, hv::Color color);
  void SetNickname(std::wstring_view text);
  // The entry, with the keys of contract::invitee.
  void SetAvatar(framework::Variant invitee);

  int participation_status() const { return participation_status_; }

 private:
  int participation_status_ = 0;
};
