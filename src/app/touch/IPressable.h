#pragma once

#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

namespace mimsy {

/// The first thing that ranks a pressable: `UI` beats `Reward`, which beats `Global`.
enum class GlobalInputLayer { UI = 1, Reward = 2, Global = 3 };
ENGINE_ENUM(GlobalInputLayer, UI, Reward, Global);

/// Something in the world that a touch can land on. It is a component beside a collider, and tells the InputManager how
/// it ranks against the others under the same finger.
class IPressable {
public:
    /// False ranks it below everything that answers true.
    virtual bool RaycastTarget() const = 0;
    virtual GlobalInputLayer GlobalGroup() const = 0;
    /// The position of its sorting layer.
    virtual int LayerDepth() const = 0;
    /// Its sorting order within that layer.
    virtual int LayoutOrder() const = 0;
    virtual float YPosition() const = 0;
    /// A release counts only over the object that was pressed.
    virtual engine::Ref<engine::Object> SelfGameObject() const = 0;
    /// What lies inside it, and so wins over it.
    virtual std::vector<engine::Ref<IPressable>> ContainedPressables() const = 0;

protected:
    ~IPressable() = default;
};

class IPressableDown : public virtual IPressable {
public:
    virtual void OnPressDown() = 0;

protected:
    ~IPressableDown() = default;
};

class IPressableUp : public virtual IPressable {
public:
    /// The finger was lifted over the object that it pressed, or another finger has come down.
    virtual void OnPressUp() = 0;

protected:
    ~IPressableUp() = default;
};

}  // namespace mimsy
