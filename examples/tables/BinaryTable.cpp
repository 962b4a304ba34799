// demo_binary_table: loads the demo's item table from its CSV file and saves it as a binary table file.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdint>
#include <string>
#include <string_view>

#include "examples/module/GameTables.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MemoryStream.h"
#include "platform/files/WholeFile.h"

// Returns 0 on success and 1 when a Core exception ends the work; wrong arguments return earlier,
// through CLI11_PARSE, with the parser's own exit code.
int main(int argc, char** argv) {
    CLI::App app{"Writes the binary form of the demo's item table"};
    std::string csv;
    std::string out;
    app.add_option("csv", csv, "the item table's CSV file")->required();
    app.add_option("out", out, "the binary table file to write")->required();
    CLI11_PARSE(app, argc, argv);
    try {
        const auto text = Files::ReadWholeFile(csv);
        // Tests whether the read gave a result, not whether the text is empty: an empty file goes
        // on to LoadCSV.
        if (!text) throw Core::IOException("cannot read " + csv);
        const auto table = Core::New<Game::ItemTable>();
        table->LoadCSV(Core::New<Core::MemoryStream>(
            std::span(reinterpret_cast<const std::uint8_t*>(text->data()), text->size())));
        // The table is saved to memory first, so an error while loading or saving leaves the
        // output file untouched.
        const auto stream = Core::New<Core::MemoryStream>();
        table->SaveBinary(stream);
        const auto bytes = stream->ToArray();
        Files::WriteFileAtomically(out, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        fmt::print("{}: {} items, {} bytes\n", out, table->Count(), bytes.size());
    } catch (const Core::Exception& e) {
        fmt::print(stderr, "demo_binary_table: {}\n", e.Message());
        return 1;
    }
    return 0;
}
