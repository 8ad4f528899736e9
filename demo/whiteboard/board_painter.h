// Draws the meeting's whiteboard onto pixels, as every member's client shows it.
#pragma once

#include "demo/whiteboard/board.h"
#include "xvisor/canvas.h"

namespace demo {

inline constexpr xvisor::Color kBoardPaper = 0xFFFFFFFF;

// The whole board, on paper, at the canvas's width.
void PaintBoard(xvisor::Canvas& canvas, const Board& board);
void PaintStroke(xvisor::Canvas& canvas, const Stroke& stroke);

// From the board's units to the canvas's pixels.
xvisor::PointF ToCanvas(const xvisor::Canvas& canvas, xvisor::PointF point);
float ToCanvas(const xvisor::Canvas& canvas, float length);

}  // namespace demo
