#pragma once

#include <gtest/gtest.h>

#include "engine/core/Facility.h"
#include "engine/core/Log.h"
#include "engine/core/RunOptions.h"
#include "engine/core/Time.h"
#include "engine/platform/Guid.h"
#include "engine/storage/Files.h"

namespace engine {

/// A run of the facilities alone, with no scene or content, on an empty data folder.
class ScratchRun : public testing::Test {
protected:
    ScratchRun() {
        RunOptions::Current() = {.dataFolder = _folder, .headless = true, .locale = "en_US"};
        Facilities::Reset();
        Log::SetRecording(true);
        Logged();
    }
    ~ScratchRun() override {
        Facilities::Reset();
        Log::SetRecording(false);
        RunOptions::Current() = {};
        files::Remove(_folder);
    }

    /// As after a crash: nothing gets to hear of a quit.
    static void Restart() { Facilities::Reset(); }

    static void Step() {
        Time::BeginFrame();
        for (const Phase phase : {Phase::Loads, Phase::Routines, Phase::Flush}) Facilities::Run(phase);
    }

    /// The lines since the last call.
    static std::vector<std::string> Logged() {
        std::vector<std::string> texts;
        for (const Log::Line& line : Log::TakeRecorded()) texts.push_back(line.text);
        return texts;
    }

    const files::Path _folder = std::filesystem::temp_directory_path() / ("mimsy-" + NewGuid());
};

}  // namespace engine
