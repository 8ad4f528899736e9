// Each of these reports one figure. scripts/lib/bench.py has their limits.
#pragma once

#include <windows.h>

namespace bench {

// A pixel that only home has, for telling from outside that it has been painted.
struct Landmark {
  POINT in_window = {};
  COLORREF color = 0;
};

// On the measuring thread, with the client at home.
Landmark FindHomeLandmark();
void MeasureRepaint();
void MeasureOpen();
void MeasureScroll();
void MeasureVideo();
void MeasureLatency();
void MeasureGrowth();
// In a meeting of 25 tiles with the member panel and the chat open on 1,000 messages, waits while
// scripts/lib/bench.py reads the memory of the process, as it reads the client's at home.
void MeasureMeetingMemory();
// The same meeting with every camera off: what the client holds itself, without the video's
// device and surfaces.
void MeasureMeetingMemoryWithoutVideo();
void MeasureMembers();
void MeasureChat();
void MeasureMemberSearch();
// The setup window with 60 interpreters, over an empty window of its size.
void MeasureInterpretation();
// Opening the chat panel on 1,000 messages, over an empty window of its size.
void MeasureChatOpen();
// A paste of 10 MB of HTML that shows nothing into the chat's input, over one of 10 MB of text.
void MeasureChatPaste();

// Schedule on home to the schedule form painted, over an empty window of its size.
void MeasureScheduleOpen();

// The settings window painted on its first tab, over an empty window of its size; and a switch
// to a tab not shown before, in ms.
void MeasureSettingsOpen();
void MeasureSettingsTab();

// Pointer to stroke on the whiteboard, while another member draws.
void MeasureInk();
// The same on the overlay over a shared screen.
void MeasureAnnotationInk();
// A pointer move at the end of a stroke of 50,000 points, over one at the end of 100.
void MeasureLongInk();

// A step of the history window's list with 10,000 past meetings, over one with 100.
void MeasureHistory();

// With no client running. Each leaves the last one that it has started at home.
void MeasureStart(const Landmark& home);
void MeasureStateLoad(const Landmark& home);
// The start with a background of 50 MB saved, over one with a small one.
void MeasureBigBackground(const Landmark& home);

}  // namespace bench
