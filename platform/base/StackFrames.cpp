#include "platform/base/StackFrames.h"

#include <backtrace.h>
#include <execinfo.h>

#include <fmt/format.h>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Exceptions.h"

namespace Core {
namespace {

void IgnoreError(void*, const char*, int) {}

// The symbolizer's state, made once for the process and shared by every thread.
backtrace_state* State() {
    static backtrace_state* const state = backtrace_create_state(nullptr, 1, &IgnoreError, nullptr);
    return state;
}

// "module(symbol+0x1f) [0x...]" -> the demangled symbol when there is one, the raw line otherwise.
std::string SymbolText(const char* line) {
    std::string_view text(line);
    const auto open = text.find('(');
    const auto plus = text.find('+', open == std::string_view::npos ? 0 : open);
    if (open == std::string_view::npos || plus == std::string_view::npos || plus == open + 1) {
        return std::string(text);
    }
    return Demangle(std::string(text.substr(open + 1, plus - open - 1)).c_str());
}

// A place that the debug information gives for an address.
struct Place {
    std::string function;
    std::string file;
    int line = 0;
};

// Receives the places of one address, innermost inlined call first, the function that holds them last. The
// symbolizer is C: nothing may be raised through it, and a place that cannot be kept is left out.
int AddPlace(void* data, std::uintptr_t, const char* file, int line, const char* function) noexcept {
    try {
        if (function || file)
            static_cast<std::vector<Place>*>(data)->push_back({function ? function : "", file ? file : "", line});
    } catch (...) {
    }
    return 0;
}

// Receives the symbol that holds an address.
void SetSymbol(void* data, std::uintptr_t, const char* name, std::uintptr_t, std::uintptr_t) noexcept {
    try {
        if (name) *static_cast<std::string*>(data) = Demangle(name);
    } catch (...) {
    }
}

}  // namespace

std::vector<std::string> DescribeFrames(std::span<void* const> frames) {
    std::vector<std::string> lines;
    std::unique_ptr<char*, decltype(&std::free)> symbols(
        ::backtrace_symbols(frames.data(), static_cast<int>(frames.size())), &std::free);
    backtrace_state* state = State();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // A return address points after its call; the call itself is one byte before.
        const std::uintptr_t pc = reinterpret_cast<std::uintptr_t>(frames[i]) - 1;
        std::vector<Place> places;
        std::string symbol;
        if (state) {
            backtrace_pcinfo(state, pc, &AddPlace, &IgnoreError, &places);
            backtrace_syminfo(state, pc, &SetSymbol, &IgnoreError, &symbol);
        }
        // The symbol table names the holding function in full (namespace, parameters); the debug information
        // may only give its plain name.
        if (!places.empty() && !symbol.empty()) places.back().function = symbol;
        for (const Place& place : places) {
            std::string text = place.function.empty() ? "?" : Demangle(place.function.c_str());
            if (!place.file.empty()) text += fmt::format(" in {}:{}", place.file, place.line);
            lines.push_back(std::move(text));
        }
        if (places.empty()) lines.push_back(symbols ? SymbolText(symbols.get()[i]) : fmt::format("{}", frames[i]));
    }
    return lines;
}

}  // namespace Core
