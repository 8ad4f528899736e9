// What the whiteboard's tests do again and again.
#pragma once

#include <initializer_list>
#include <string_view>

#include "contract/whiteboard.h"
#include "fake_touch.h"
#include "support/gui/driver.h"
#include "support/runtime/recording_view_model.h"

namespace test {

// In a meeting: from the toolbar's share menu.
void ShareTheWhiteboard(Driver& user);
// A drag across the board, in eight steps; points are in the board's pixels.
void DrawOnBoard(Driver& user, POINT from, POINT to);
// With the text tool: a click on the board, in its pixels, opens a box, and the text is typed.
void WriteOnBoard(Driver& user, POINT at, std::wstring_view text);
// Without a meeting: the whiteboard page with these tools, and its toolbar's actions so far taken.
void ShowWhiteboardWithTools(RecordingViewModel& toolbar,
                             std::initializer_list<contract::whiteboard::toolbar::Item> tools,
                             Driver& user);

// The pen's pop-up, opened by the toolbar's model, goes away at a press on the board.
void ExpectAPressOnTheBoardToPutThePensPopUpAway(RecordingViewModel& toolbar, Driver& user);

// With the laser, whose icon the model names, a pen or a finger hides the system's cursor, so the
// board paints the laser's dot where it is, anew at each move, and the dot leaves the place where
// it was.
void ExpectTheLaserDotToFollowAPenOrAFinger(RecordingViewModel& board, FakeTouch& finger,
                                            Driver& user);

}  // namespace test
