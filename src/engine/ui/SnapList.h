#pragma once

#include "engine/ui/ScrollView.h"

namespace engine {

/// A scroll view that comes to rest with one panel in its middle. The panels are the content's active children, which
/// it places itself, evenly and horizontally unless told otherwise: the content needs no layout.
class SnapList : public ScrollView {
public:
    static void Describe(Schema<SnapList>& schema);

    SnapList() { _axis = Axis::Horizontal; }

    /// Places the panels anew and jumps to the starting one. Enabling it does the same.
    void Setup();
    /// An endless list joins its last panel to its first.
    bool IsEndless() const { return _endless; }
    void SetEndless(bool endless) { _endless = endless; }

    std::vector<Ref<Object>> Panels() const;
    int PanelCount() const { return static_cast<int>(Panels().size()); }
    /// The panel that it rests on or is going to, and the one that is nearest to the middle now. 0 when it has none.
    int SelectedPanel() const;
    int CenteredPanel() const;
    /// Scrolls there; the short way round in an endless list.
    void GoToPanel(int index);
    void GoToNextPanel();
    void GoToPreviousPanel();
    /// Destroys the last panel, which stops counting at once.
    void RemoveFromBack();

    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float amount) override;

    /// Carries the index of each panel that comes to the middle.
    BoundEvent<int> onPanelCentered;

protected:
    Range Limits() const override;
    void Coast(float seconds) override;
    void OnEnable() override { Setup(); }
    void OnLateUpdate() override;

private:
    float Stride() const;
    float OffsetOf(int slot) const;
    float Place() const;
    int PanelAt(int slot) const;
    void AimAt(int slot);
    void PlacePanels();

    bool _endless = false;
    float _spacing = 20;
    int _startingPanel = 0;
    float _snapTime = 0.12f;
    /// Slots count panels from the first, and run on past both ends of an endless list.
    int _slot = 0;
    int _lastCentered = 0;
};

}  // namespace engine
