/*
 * Keeps one catalogue component for the run and fills it in a routine from three asset labels, one
 * after another. Control passes from the starter through AutoCreate and OnCreate to Initialize,
 * whose routine ends by setting the flag and raising the event. The lookups read the same lists
 * that the routine fills, so callers should wait for that event before they rely on a result.
 */
#include "app/catalogue/ItemManager.h"

#include <algorithm>

#include "app/catalogue/ItemModelData.h"
#include "app/catalogue/RoomSurfaceModelData.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"

namespace mimsy {
namespace {

using engine::Format;
using engine::Log;
using engine::Ref;

// Set in OnCreate by the first manager, and read by AutoCreate and Instance.
Ref<ItemManager> instance;

}  // namespace

ENGINE_REGISTER(ItemManager);
ENGINE_AT_START(engine::Facilities::AddStarter(ItemManager::AutoCreate));

void ItemManager::Describe(engine::Schema<ItemManager>& schema) {
    schema.Field("showDebugFlow", &ItemManager::_showDebugFlow).Shown("IsInitialized", &ItemManager::_isInitialized);
}

Ref<ItemManager> ItemManager::Instance() { return instance; }

void ItemManager::AutoCreate() {
    if (!instance) engine::Object::Create("ItemManager")->AddComponent<ItemManager>();
}

void ItemManager::OnCreate() {
    // A second manager removes its whole object and returns before it can replace the instance or
    // start another load.
    if (instance) return GetObject().Destroy();
    instance = this;
    engine::Scenes::KeepAcrossLoads(GetObject());
    Initialize();
}

// Loads share one slot, so a repeated call restarts the routine instead of running two that fill
// the same lists.
void ItemManager::Initialize() { _loading.Restart(*this, Load()); }

// Assigns the list only on success. After a failure it stays as Load left it, which is empty, and
// Load goes on to the next label.
template <class T>
engine::Routine ItemManager::LoadLabel(std::string label, List<T>* models, bool warnsOfFailure) {
    LogFlow(Format("📦 [ItemManager] Cargando '{}'...", label));
    const auto load = engine::Assets::WithLabelLater<T>(*this, label);
    co_await load;
    if (load.Succeeded()) {
        *models = load.Result();
    } else if (warnsOfFailure) {
        Log::Warning("⚠️ [ItemManager] Error cargando '{}' (Status=Failed)", label);
    }
}

engine::Routine ItemManager::Load() {
    // The lists are cleared after this wait, so what they held can still be read just after
    // Initialize returns.
    co_await engine::EndOfFrame();
    LogFlow("🔄 [ItemManager] Iniciando carga automática de modelos...");
    _itemModels.clear();
    _itemsById.clear();
    _keepsyModels.clear();
    _roomSurfaces.clear();

    co_await LoadLabel("ItemSO", &_itemModels, true);
    for (const auto& model : _itemModels) {
        // With duplicate IDs the first model keeps the index entry, although _itemModels holds
        // both.
        _itemsById.try_emplace(model->ID, model);
        LogFlow(Format("✅ [ItemSO] {} (ID:{})", model->Name(), model->ID));
    }
    LogFlow(Format("🟢 [ItemManager] ItemSO cargados: {}", _itemModels.size()));

    // For this label and the next, a failed load is reported only while the debug flow is shown.
    co_await LoadLabel("Keepsy", &_keepsyModels, _showDebugFlow);
    LogFlow(Format("🟢 [ItemManager] Keepsy cargados: {}", _keepsyModels.size()));

    co_await LoadLabel("Wall Floor", &_roomSurfaces, _showDebugFlow);
    LogFlow(Format("🏁 [ItemManager] Carga completa. Total modelos: {}",
                   _itemModels.size() + _keepsyModels.size() + _roomSurfaces.size()));

    // Set before the event, so that a listener that asks IsInitialized gets true.
    _isInitialized = true;
    OnInitialized.Raise();
}

// Each failure gives an empty reference but is logged differently: an empty id as information, an
// empty catalogue only with the debug flow on, and an unknown id as a warning.
Ref<ItemModelData> ItemManager::GetItemModelData(const std::string& id) const {
    if (id.empty()) {
        Log::Info("❗ [ItemManager] GetItemModelData llamado con id nulo o vacío.");
    } else if (_itemModels.empty()) {
        if (_showDebugFlow) {
            Log::Warning("❗ [ItemManager] GetItemModelData llamado antes de completar la carga o sin modelos.");
        }
    } else if (const auto found = _itemsById.find(id); found != _itemsById.end()) {
        return found->second;
    } else {
        Log::Warning("❗ [ItemManager] GetItemModelData no encontró el modelo con ID: {}", id);
    }
    return {};
}

// Scans the list, as surfaces have no index by ID. An unknown id is not logged.
Ref<RoomSurfaceModelData> ItemManager::GetSurfaceModelData(const std::string& id) const {
    if (id.empty()) return {};
    if (_roomSurfaces.empty() && _showDebugFlow) {
        Log::Warning("❗ [ItemManager] GetSurfaceModelData llamado antes de completar la carga o sin datos.");
    }
    const auto found = std::ranges::find_if(_roomSurfaces, [&](const auto& surface) { return surface->ID() == id; });
    return found != _roomSurfaces.end() ? *found : Ref<RoomSurfaceModelData>();
}

void ItemManager::LogFlow(std::string_view text) const {
    if (_showDebugFlow) Log::Info(text);
}

}  // namespace mimsy
