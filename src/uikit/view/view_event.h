#pragma once

#include <optional>
#include <type_traits>
#include <typeinfo>

// What one view tells another: a value of the receiver's own enum. The receiver reads it back only
// as that enum, so that a number of one enum is never taken for another's.
//
//   bool ToolbarView::OnViewEvent(AppBaseView*, ViewEvent event, const Variant& argument, Variant*)
//   {
//     const auto from_window = event.As<in_meeting_event::Toolbar>();
//     if (!from_window) return false;
//     ...
class ViewEvent {
 public:
  template <class Enum>
    requires std::is_enum_v<Enum>
  ViewEvent(Enum event)  // NOLINT(google-explicit-constructor): events are written as enumerators.
      : type_(&typeid(Enum)), value_(static_cast<int>(event)) {}

  // The event, or nothing when it is a value of another enum.
  template <class Enum>
  std::optional<Enum> As() const {
    if (*type_ != typeid(Enum)) return std::nullopt;
    return static_cast<Enum>(value_);
  }

  template <class Enum>
  bool Is(Enum event) const {
    return As<Enum>() == event;
  }

  // For logs only.
  int number() const { return value_; }

 private:
  const std::type_info* type_;
  int value_;
};
