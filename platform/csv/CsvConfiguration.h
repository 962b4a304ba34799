// Csv::CsvConfiguration: how a CSV reader cuts rows into cells.
#pragma once

namespace Csv {

// The settings of one reader. The default is a comma-delimited file.
struct CsvConfiguration {
    // The character between two cells; never a double quote or a line break.
    char16_t delimiter = u',';
};

}  // namespace Csv
