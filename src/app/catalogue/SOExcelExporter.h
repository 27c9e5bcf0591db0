#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace mimsy {

/// A tool for authors: lists one field of some data assets in a file that a spreadsheet opens.
struct SOExcelExporter {
    /// Writes "SO_Export_<field>.csv" into the data folder, unless an asset lacks the field.
    void ExportSelectedFieldToCSV() const;

    std::vector<engine::Ref<engine::Asset>> dataAssetsToExport;
    std::string fieldNameToExport = "itemName";
};

}  // namespace mimsy
