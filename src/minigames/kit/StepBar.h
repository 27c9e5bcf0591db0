#pragma once

#include "engine/core/Ref.h"

namespace mimsy {

class ProgressbarRender;

/// The bar above a game that fills as the child gets on: each step glides it to the share of the way that is done,
/// and it celebrates once, when it is full.
class StepBar {
public:
    StepBar() = default;
    explicit StepBar(engine::Ref<ProgressbarRender> bar) : _bar(bar) {}
    /// The bar of a game that begins: `_bar = StepBar::Emptied(_progressBar);`
    static StepBar Emptied(engine::Ref<ProgressbarRender> bar);

    /// Empty, in the colour of the start.
    void Reset();
    /// Glides to `done` out of `needed` in half a second. More than needed shows a full bar.
    void Show(float done, float needed);
    /// So many rounds, pairs or points out of so many.
    void Show(int done, int needed) { Show(static_cast<float>(done), static_cast<float>(needed)); }

private:
    engine::Ref<ProgressbarRender> _bar;
};

}  // namespace mimsy
