/*
 * Checks that a bad start ends in a StartError: the constructor must name a content or data folder
 * it cannot use, and ParseWindowSize must refuse text that is empty, incomplete, zero or too
 * large.
 */
#include "engine/Application.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(ApplicationTest, BadStartGivesOneClearLine) {
    EXPECT_THAT([] { Application({.contentFolder = "/nowhere"}); },
                ThrowsMessage<StartError>(HasSubstr("content is not in /nowhere")));
    EXPECT_THAT([] { Application({.dataFolder = "/dev/null/save"}); },
                ThrowsMessage<StartError>(HasSubstr("/dev/null/save cannot be written")));
    for (const char* size : {"", "1280", "0x0", "1280x720x3", "99999x720"}) {
        EXPECT_THROW(ParseWindowSize(size), StartError) << size;
    }
}

}  // namespace
}  // namespace engine
