#pragma once

#include "uikit/element/custom_edit.h"

struct ISafeEdit : virtual IHVEdit {};
ATL_INTERFACE_ID(ISafeEdit, "CE524FE7-F1F5-4694-9B03-45E53B439380");

// HV's edit under a class id of the module, for skins that ask for it. <safe-edit>.
class CSafeEdit : public THVCustomEdit<ISafeEdit> {};
