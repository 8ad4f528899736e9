// The cast sender is a program that is installed separately.
#pragma once

#include <string>

// The program that an uninstall entry's "DisplayIcon" names; empty unless it is the sender.
std::wstring CastSenderPath(std::wstring display_icon);

// Starts the sender and raises its window. False when it is not installed or does not start.
bool LaunchCastSender();
