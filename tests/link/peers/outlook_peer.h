/*
 * Gives the automation server's class id and its ready window's title.
 */
#pragma once

inline constexpr char kOutlookPeerClassId[] = "9B1F5C62-7E0D-4A83-B6C4-52D8E17A03F9";
inline constexpr wchar_t kOutlookPeerTitle[] = L"Outlook stand-in";
