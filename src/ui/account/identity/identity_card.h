#pragma once

#include <memory>

#include "contract/select_identity.h"
#include "ui/common/image_view.h"

contract::select_identity::Type IdentityTypeOf(const framework::Variant& identity);

// One card of the identity list. The list reuses it for any identity of the same type.
class IdentityCard {
 public:
  using Type = contract::select_identity::Type;

  static const wchar_t* SkinFor(Type type);

  IdentityCard(IHVFrame* frame, Type type) : frame_(frame), type_(type) {}

  // `page` becomes the parent of the card's image views.
  void Fill(const framework::Variant& identity, AppBaseView& page);
  void SetHighlighted(bool highlighted);

 private:
  void FillEditionBadge(const framework::Variant& identity, AppBaseView& page);

  const hv::Ref<IHVFrame> frame_;
  const Type type_;
  ViewHolder<ImageView> logo_;
  ViewHolder<ImageView> edition_icon_;
};
