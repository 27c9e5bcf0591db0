#pragma once

#include "engine/scene/Component.h"

namespace mimsy {

class CharacterView;
class HousePersistencyData;

/// Keeps a character's record in its house: one text for each `IPersistencyExtension` on its object. Destroying the
/// character removes the record, unless the house or the application goes with it.
class CharacterPersistenceHandler : public engine::Component {
public:
    static void Describe(engine::Schema<CharacterPersistenceHandler>& schema);

    /// Both need `CharacterView::Setup` to have run. Saving writes the file.
    void Save();
    void Load();

    bool DeleteData() const { return _deleteData; }
    void SetDeleteData(bool deleteData) { _deleteData = deleteData; }
    void OnSceneChanged() { _deleteData = false; }

protected:
    void OnCreate() override;
    void OnQuit() override { _deleteData = false; }
    void OnDestroy() override;

private:
    HousePersistencyData& HouseRecord() const;
    void Apply(const std::string& key, const std::string& json) const;

    engine::Ref<CharacterView> _characterView;
    bool _deleteData = true;
};

}  // namespace mimsy
