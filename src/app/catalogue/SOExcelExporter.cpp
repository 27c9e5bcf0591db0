/*
 * Writes one field of several assets as a single column, with the field's name as its heading.
 * Each asset is turned into a node tree through its class information, and the chosen node is
 * flattened to text.
 */
#include "app/catalogue/SOExcelExporter.h"

#include "engine/core/Log.h"
#include "engine/core/RunOptions.h"
#include "engine/storage/Files.h"

namespace mimsy {
namespace {

using engine::Log;
using engine::Node;

// Nested values are joined by spaces through recursion: a list of 1 and a list of 2 and 3 becomes
// "1 2 3".
std::string TextOf(const Node& value) {
    if (value.IsNull()) return "null";
    if (value.IsScalar()) return value.AsText();
    std::string parts;
    for (const Node& part : value.IsList() ? value.AsList() : value.AsMap()) {
        parts += (parts.empty() ? "" : " ") + TextOf(part);
    }
    return parts;
}

Node FieldsOf(const engine::Asset& asset) {
    const engine::ClassInfo* info = engine::ClassInfo::Find(typeid(asset));
    // The cast gives the address of the most derived object, matching the class that typeid found.
    // An unknown class yields an empty map, which the export then reports as a missing field.
    return info ? info->Show(dynamic_cast<const void*>(&asset)) : Node::Map();
}

}  // namespace

void SOExcelExporter::ExportSelectedFieldToCSV() const {
    if (dataAssetsToExport.empty()) return Log::Warning("There are no data assets to export.");

    std::string text = fieldNameToExport + "\n";
    for (const auto& listed : dataAssetsToExport) {
        const engine::Asset& asset = *listed;
        const Node fields = FieldsOf(asset);
        const Node* value = fields.Find(fieldNameToExport);
        // Leaves before the file is touched, so a missing field does not produce a partial export.
        if (!value) return Log::Error("{} has no field '{}'.", engine::ShortName(typeid(asset)), fieldNameToExport);
        text += TextOf(*value) + "\n";
    }
    const auto file = engine::RunOptions::Current().dataFolder / ("SO_Export_" + fieldNameToExport + ".csv");
    engine::files::Replace(file, text);
    Log::Info("CSV export saved to: {}", file.string());
}

}  // namespace mimsy
