/*
 * Holds a value and emits `changed` after a Set() that really alters it, so Value needs operator==
 * and listeners already read the new value.
 */
#pragma once

#include <utility>

#include "demo/core/signals.h"

namespace demo {

// A value that tells when it has changed.
//
//   Follow(meeting.security.changed, [this] { Publish(kLocked, meeting.security->locked); });
//   meeting.security.Set(&Security::locked, true);
template <class Value>
class Observable {
 public:
  Observable() = default;
  explicit Observable(Value value) : value_(std::move(value)) {}

  const Value& operator*() const { return value_; }
  const Value* operator->() const { return &value_; }

  void Set(Value value) {
    if (value == value_) return;
    value_ = std::move(value);
    changed.Emit();
  }

  template <class Field, class Struct, class Argument>
  void Set(Field Struct::* field, Argument&& argument) {
    // Editing a copy leaves the old value for the other Set() to compare with, so an unchanged
    // field emits nothing.
    Value value = value_;
    value.*field = std::forward<Argument>(argument);
    Set(std::move(value));
  }

  Signal<> changed;

 private:
  Value value_{};
};

}  // namespace demo
