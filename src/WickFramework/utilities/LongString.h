#pragma once

#include "engine/schema/Schema.h"

namespace wick {

/// A text of several lines. Content may write the text alone.
struct LongString {
    static void Describe(engine::Schema<LongString>& schema) {
        schema.Field("text", &LongString::text).Shorthand("text");
    }

    std::string text;
};

}  // namespace wick
