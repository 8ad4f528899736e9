/*
 * Joins the file name onto the resource folder's path, unchecked.
 */
#include "ui/inmeeting/meeting_picture.h"

#include "uikit/element/element_helpers.h"

std::wstring MeetingPicture(std::wstring_view file) {
  return MakePlatformResPath(L"res:app\\conf_Wnd\\").append(file);
}
