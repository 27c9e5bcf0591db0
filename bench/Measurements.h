#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Report.h"

/// Each plays the game from a fresh data folder, and throws when it did not get to do what it measures.
namespace bench {

/// Starts the game's own program. `screen` is the file in which the X server keeps its pixels.
void MeasureLaunch(Report& report, const std::filesystem::path& screen);
/// Its memory figure is the peak of the whole process, so it must come before those below.
void MeasureWindow(Report& report);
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
