/*
 * Holds the table of page makers by tab, which registration objects fill.
 */
#include "ui/setting/setting_pages.h"

namespace {

SettingPages& Registered() {
  // Built on first use, so registrations made during static initialisation of other source files
  // find it ready.
  static SettingPages pages;
  return pages;
}

}  // namespace

SettingPageRegistration::SettingPageRegistration(contract::setting::Tab tab,
                                                 SettingPageMaker maker) {
  Registered().at(static_cast<size_t>(tab)) = std::move(maker);
}

const SettingPages& SettingPageRegistration::All() { return Registered(); }
