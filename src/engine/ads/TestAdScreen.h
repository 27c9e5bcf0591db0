#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The root of the stand-in's full-screen advertisement. Content binds a button to `Close`.
class TestAdScreen : public Component {
public:
    static void Describe(Schema<TestAdScreen>& schema);

    void Close();

    /// Raised once.
    Event<> OnClosed;
};

}  // namespace engine
