#pragma once

#include <optional>

#include "app/save/IPersistencyExtension.h"
#include "engine/core/Log.h"
#include "engine/storage/Json.h"

namespace mimsy {

/// An extension whose state is one record: a struct with its `kExtensionKey` and its `ListMembers`, which gives the
/// members in the order and under the names that players' saves hold. The base writes and reads the JSON; the
/// component only says what the record holds now, and what to do with one that was read.
///
///     struct LampRecord {
///         static constexpr std::string_view kExtensionKey = "LAMP";
///         static void ListMembers(auto& member) { member("IsOn", &LampRecord::IsOn); }
///         bool IsOn = false;
///     };
///     class Lamp : public engine::Component, public SavedExtension<LampRecord> { ... };
template <engine::PlainRecord Record>
class SavedExtension : public IPersistencyExtension {
public:
    std::string Key() const final { return std::string(Record::kExtensionKey); }

    std::string SaveExtension() final {
        const std::optional<Record> record = Saved();
        return record ? engine::ToJson(*record) : "";
    }

    /// An empty text changes nothing, and neither does one that cannot be read, which is logged.
    void LoadExtension(const std::string& json) final {
        if (json.empty()) return;
        std::optional<Record> record;
        try {
            record = engine::FromJson<Record>(json);
        } catch (const engine::JsonError& error) {
            engine::Log::Error("{}.LoadExtension: error parsing json: {}", engine::ShortName(typeid(*this)),
                               error.what());
            return;
        }
        Restore(*record);
    }

protected:
    /// Nothing when there is nothing to store.
    virtual std::optional<Record> Saved() = 0;
    virtual void Restore(const Record& saved) = 0;
};

}  // namespace mimsy
