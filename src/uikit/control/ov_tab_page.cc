#include "uikit/control/ov_tab_page.h"

#include "uikit/element/object_map.h"

REGISTER_CLASS(COVTabPage, IOVTabPage::kClassId);
