// Identifiers of the platforms the application can run on.
#pragma once

namespace Engine {

// The running platform, as the application reports it.
enum class RuntimePlatform {
    LinuxPlayer,
    WindowsPlayer,
    OSXPlayer,
    LinuxEditor,
    WindowsEditor,
    OSXEditor,
    Android,
    IPhonePlayer,
    WebGLPlayer,
};

}  // namespace Engine
