/*
 * Lets only web and mail addresses through to SDL and records those that were opened.
 */
#include "engine/platform/UrlOpener.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/RunOptions.h"
#include "engine/platform/Url.h"

namespace engine {

bool UrlOpener::Open(const std::string& url) {
    if (!IsWebAddress(url) && !IsMailLink(url)) {
        Log::Warning("\"{}\" was not opened: it is neither a web page nor a mail link", url);
        return false;
    }
    // A headless run stops at the first test, so the address is logged and recorded without
    // reaching SDL.
    if (!RunOptions::Current().headless && SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("\"{}\" could not be opened: {}", url, SDL_GetError());
        return false;
    }
    Log::Info("Opened {}", url);
    _opened.push_back(url);
    return true;
}

}  // namespace engine
