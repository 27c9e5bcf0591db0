#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Report.h"

/// Each plays the game from a fresh data folder, and throws when it did not get to do what it measures.
namespace bench {

/// Its memory figure is the peak of the whole process, so it must come before those below.
void MeasureWindow(Report& report);
/// Starts the game's own program, and in turn with it a peer program when that is installed, whose first screen's
/// memory it compares with the window's figure. `screen` is the file in which the X server keeps its pixels.
void MeasureLaunch(Report& report, const std::filesystem::path& screen);
/// The share of a core that each screen takes, left alone in a window, in real time.
void MeasureRest(Report& report);
/// When not empty, `MeasureRest` measures only the screens whose names hold one of these.
extern std::vector<std::string> restingPlaces;
/// The title drawn whole in a window, beside a program that draws its layers and does nothing else.
void MeasureLayers(Report& report);
void MeasureDragging(Report& report);
void MeasureCrowd(Report& report);
void MeasureScenes(Report& report);
void MeasureSave(Report& report);

}  // namespace bench
