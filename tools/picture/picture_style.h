#pragma once
// The picture's sizes, fonts, colours and limits, and the pieces of text that every part writes.

#include "scenario/step_event.h"
#include "text/xml_text.h"

#include <cstddef>
#include <string>

namespace picture {

// The drawing square and the legend beside it, in SVG pixels.
inline constexpr double Margin = 12;
inline constexpr double DrawSize = 600;
inline constexpr double LegendGap = 40;
inline constexpr double LegendWidth = 380;
inline constexpr double LegendIndent = 12;
inline constexpr double LineHeight = 18;
inline constexpr double LegendFont = 13;
inline constexpr double NoteFont = 11;
inline constexpr double CaptionFont = 11;
inline constexpr double AxisFont = 10;
inline constexpr double TitleFont = 20;
inline constexpr double SubtitleFont = 12;
inline constexpr double MaxZoom = 8;             // SVG pixels per object pixel, at most
inline constexpr int LabelledEvents = 6;         // markers with a caption in the drawing
inline constexpr int ListedEvents = 12;          // events listed in the legend
inline constexpr int ListedCentres = 8;          // moved centres drawn and listed
inline constexpr int NumberedSteps = 6;          // steps numbered along a fast-turning path
inline constexpr int DirectionArrows = 12;       // along the path
inline constexpr std::size_t PiecePoints = 1000; // points per polyline, so no attribute grows huge
inline constexpr std::size_t MostTicks = 2000;   // time ticks kept, whatever the run's length
inline constexpr int LabelledTicks = 5;          // time ticks with their time beside them
// A band this many times larger than the path gets a view fitted to the path.
inline constexpr double FittedBand = 3;
inline constexpr double HalfTurn = 180; // degrees

inline constexpr const char* PathColour = "#1f5fa8";
inline constexpr const char* StartColour = "#2e9d3a";
inline constexpr const char* CentreColour = "#222222";
inline constexpr const char* MovedCentreColour = "#0f8a8a";
inline constexpr const char* BandColour = "#8a8a8a";
inline constexpr const char* StopColour = "#d62728";
inline constexpr const char* ResetColour = "#e07b00";
inline constexpr const char* ReverseColour = "#8e44ad";
inline constexpr const char* ActionColour = "#111111";
inline constexpr const char* NoteColour = "#555555";
inline constexpr const char* WarningColour = "#b35900";

struct Point {
    double x;
    double y;
};

// The marker's colour of a stop, a reset or a reversal: both reversals share one.
const char* ColourOf(scenario::StepEvent kind);

} // namespace picture
