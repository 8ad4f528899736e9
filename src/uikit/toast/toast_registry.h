#pragma once

#include <map>

#include "uikit/toast/toast_content.h"
#include "uikit/toast/toast_title_content.h"

// At most one toast of each kind for each window type, shared by all the views of that window.
class ToastRegistry {
 public:
  static ToastRegistry& GetInstance();

  // Made on first use.
  std::shared_ptr<ToastContent> GetToastContent(contract::WindowType key);
  std::shared_ptr<ToastTitleContent> GetToastTitleContent(contract::WindowType key);

  bool IsForeground(contract::WindowType key) const;
  void Clear();

 private:
  std::map<contract::WindowType, ViewHolder<ToastContent>> text_toasts_;
  std::map<contract::WindowType, ViewHolder<ToastTitleContent>> title_toasts_;
};
