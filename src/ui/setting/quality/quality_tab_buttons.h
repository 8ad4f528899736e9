#pragma once

#include <string>
#include <vector>

#include "hv/tabs.h"

struct TabButtonSpec {
  std::wstring title;
  std::wstring name;  // What the page factory knows the tab's page by; may be empty.
};

// Gives a tab control one button for each spec, in order: the buttons made before are reused by
// position and get the new titles, new ones are made in `style`, and those beyond the specs are
// taken out and destroyed. A button whose name changes is made anew, since the control keeps the
// page that it made for the old one. `buttons` are those that the caller made, in tab order.
void SyncTabButtons(IHVTabControl* tabs, std::vector<hv::Ref<IHVTabButton>>& buttons,
                    const std::vector<TabButtonSpec>& specs, std::wstring_view style);
