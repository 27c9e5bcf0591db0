#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Skeleton;
}

namespace mimsy {

class GlassFullGenerator;

/// A machine with two spouts, orange on track 1 and purple on track 2, that fills a glass held under either. Its
/// listening actions call the serve operations as a glass comes under a spout, and the stop ones as it leaves. Its
/// buttons ask for a new full glass of either, which comes out under its spout, through the GlassFullGenerator beside
/// it.
class SmoothiesMachine : public engine::Component {
public:
    static void Describe(engine::Schema<SmoothiesMachine>& schema);

    void GenerateOrange();
    void GeneratePurple();
    void ServeOrange(engine::Ref<engine::Object> brodcasterObject);
    void ServePurple(engine::Ref<engine::Object> brodcasterObject);
    void StopServingOrange();
    void StopServingPurple();

protected:
    void OnCreate() override;

private:
    static constexpr int kOrangeTrack = 1;
    static constexpr int kPurpleTrack = 2;

    void Generate(engine::Color colour, engine::Vec2 outlet) const;

    std::string _serveOrangeAnimation;
    std::string _stopServeOrangeAnimation;
    std::string _servePurpleAnimation;
    std::string _stopServePurpleAnimation;
    engine::Color _orangeColor;
    engine::Color _purpleColor;
    /// Where each new glass comes out, from the pivot: under its own spout.
    engine::Vec2 _orangeOutlet;
    engine::Vec2 _purpleOutlet;
    engine::Ref<engine::Skeleton> _skeleton;
    engine::Ref<GlassFullGenerator> _glassFullGenerator;
};

}  // namespace mimsy
