#pragma once

#include "WickFramework/utilities/LongString.h"
#include "engine/assets/Asset.h"
#include "engine/core/OrderedMap.h"

namespace mimsy {

enum class TipActionType { Click, Drag, Banner };
ENGINE_ENUM(TipActionType, Click, Drag, Banner);

/// Where a banner's arrow points.
enum class TipDirection { Right, Left, Up, Down };
ENGINE_ENUM(TipDirection, Right, Left, Up, Down);

/// One tip: what it teaches, and when and how it shows. A scene's TipProvider says where.
class GameTipSO : public engine::Asset {
public:
    static void Describe(engine::Schema<GameTipSO>& schema);

    /// For authors: fills `bannerText` with a placeholder in each language.
    void Reset();
    /// In that language, else in English, else a warning and a text that shows the lack.
    std::string BannerTextIn(const std::string& language) const;

    /// The action that makes it obsolete.
    std::string discoveryID;
    float activationDelay = 5;
    /// Empty means at any time.
    std::string requiredContext;
    TipActionType actionType = TipActionType::Click;
    /// It interrupts the current tip when its context begins.
    bool isHighPriority = false;
    /// After this long it hides, and waits again. With 0 it stays.
    float displayDuration = 0;
    engine::OrderedMap<std::string, wick::LongString> bannerText;
    TipDirection directionTip = TipDirection::Right;
    float dragDuration = 1.5f;
};

}  // namespace mimsy
