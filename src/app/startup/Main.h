#pragma once

#include "WickFramework/core/CoreMain.h"

namespace mimsy {

/// The game's main object. It lives for the whole run, and so do the services on it; a second one removes itself.
class Main : public wick::CoreMain {
public:
    inline static engine::Ref<Main> Get;

protected:
    void OnCreate() override;
    // Some changes are made with saving off, and the game may never come back from a pause.
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    void OnUpdate() override;
};

}  // namespace mimsy
