/*
 * Turns the object of an image a little further in each update, at a speed that the schema lets
 * scene data set.
 */
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace mimsy {

using namespace engine;

/// Turns clockwise, even while game time stands still.
class LoadingSpinner : public Component {
public:
    static void Describe(Schema<LoadingSpinner>& schema) {
        schema.Extends<Component>()
            .Required("spinnerImage", &LoadingSpinner::_spinnerImage)
            .Field("rotationSpeed", &LoadingSpinner::_rotationSpeed);
    }

private:
    void OnUpdate() override {
        Object& spinner = _spinnerImage->GetObject();
        // Positive angles turn anticlockwise, hence the minus. At 180 degrees per second, a frame
        // of 0.02 s turns it by 3.6 degrees.
        spinner.SetLocalAngle(spinner.LocalAngle() - _rotationSpeed * Time::UnscaledDelta());
    }

    Ref<Image> _spinnerImage;
    /// In degrees per second.
    float _rotationSpeed = 180;
};

ENGINE_REGISTER(LoadingSpinner);

}  // namespace mimsy
