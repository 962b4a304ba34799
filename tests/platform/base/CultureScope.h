// Makes a named culture current for the life of a test scope, then restores the one before it.
#pragma once

#include <string_view>

#include "platform/base/CultureInfo.h"

class CultureScope {
public:
    explicit CultureScope(std::u16string_view name) : _previous(Core::CultureInfo::CurrentCulture()) {
        Core::CultureInfo::SetCurrentCulture(Core::CultureInfo::GetCultureInfo(name));
    }
    ~CultureScope() { Core::CultureInfo::SetCurrentCulture(_previous); }
    CultureScope(const CultureScope&) = delete;
    CultureScope& operator=(const CultureScope&) = delete;

private:
    const Core::CultureInfo& _previous;
};
