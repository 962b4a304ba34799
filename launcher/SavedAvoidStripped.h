// A generic component whose members name the generic operations that the hot-update code uses, so that
// the ahead-of-time build contains their instances.
#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <ranges>
#include <string_view>
#include <vector>

#include "platform/assets/PackageManager.h"
#include "platform/base/Convert.h"
#include "platform/base/CultureInfo.h"
#include "platform/base/Exceptions.h"
#include "platform/base/List.h"
#include "platform/base/Object.h"
#include "platform/base/String.h"
#include "platform/engine/Application.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SceneManager.h"
#include "platform/tasks/Await.h"

namespace Aot {

// What a coroutine can wait for: asked whether it is done, handed the waiting coroutine, read at resumption.
template <typename T>
concept CriticalAwaiter = std::default_initializable<T> && std::is_copy_assignable_v<T> &&
    requires(T& awaiter, std::coroutine_handle<> machine) {
    { awaiter.await_ready() } -> std::convertible_to<bool>;
    awaiter.await_suspend(machine);
    awaiter.await_resume();
};

// The state machine of a coroutine: a handle that can be resumed; the default one is empty.
template <typename T>
concept AsyncStateMachine = std::default_initializable<T> && std::convertible_to<T, std::coroutine_handle<>>;

// Exists only for its declarations; nothing calls it. The build holds the instance over Core::RefObject,
// registered with the engine as "Aot.SavedAvoidStripped[Core.Object]", and the hot-update module links
// against it (see the explicit instantiations below).
template <typename T>
requires std::derived_from<T, Core::RefObject>
class SavedAvoidStripped : public Engine::Behaviour {
public:
    SavedAvoidStripped() = default;

    // Does nothing.
    void GenericType() {}

    // Names the operations whose instances the hot-update code needs, every result discarded.
    template <CriticalAwaiter TAwaiter, AsyncStateMachine TStateMachine>
    void RefMethods(TAwaiter& awaiter, TStateMachine& stateMachine);

private:
    enum class EnumType : std::int32_t { None = 0 };
    struct StructType {};

    // The three lambdas of RefMethods, each delegate made once, at its first use.
    template <typename TAwaiter, typename TStateMachine>
    class Closure {
    public:
        // The text form of `a`; an absent value raises Core::NullReferenceException.
        static const std::function<Core::String(const Core::Object&)>& First() {
            static const std::function<Core::String(const Core::Object&)> first = [](const Core::Object& a) {
                return TextOf(a);
            };
            return first;
        }
        // `l` itself, as its sequence of characters.
        static const std::function<std::u16string_view(const Core::String&)>& Second() {
            static const std::function<std::u16string_view(const Core::String&)> second = [](const Core::String& l) {
                return l.View();
            };
            return second;
        }
        // True for every character.
        static const std::function<bool(char16_t)>& Third() {
            static const std::function<bool(char16_t)> third = [](char16_t) { return true; };
            return third;
        }

    private:
        static Core::String TextOf(const Core::Object& a) {
            if (a.IsNull())
                throw Core::NullReferenceException(u"Object reference not set to an instance of an object.");
            if (const auto& object = a.GetRef()) return object->ToString();
            return Core::Convert::ToString(a, Core::CultureInfo::CurrentCulture());
        }
    };
};

template <typename T>
requires std::derived_from<T, Core::RefObject>
template <CriticalAwaiter TAwaiter, AsyncStateMachine TStateMachine>
void SavedAvoidStripped<T>::RefMethods(TAwaiter& awaiter, TStateMachine& stateMachine) {
    using Lambdas = Closure<TAwaiter, TStateMachine>;
    awaiter = TAwaiter{};
    stateMachine = TStateMachine{};
    // The fire-and-forget task's protocol: a state machine runs on when the awaiter is done, otherwise the
    // awaiter resumes it later.
    if (const std::coroutine_handle<> machine = stateMachine) {
        if (awaiter.await_ready())
            machine.resume();
        else
            awaiter.await_suspend(machine);
    }
    Assets::PackageManager::LoadAllAssetsAsync(Core::String(u""), 0);
    StartRoutine(Core::String(u"RefMethods"));
    const std::vector<Core::Object> objects;
    [[maybe_unused]] auto texts = objects | std::views::transform(Lambdas::First());
    const auto list = Core::New<Core::List<Core::String>>();
    [[maybe_unused]] auto characters =
        *list | std::views::transform(Lambdas::Second()) | std::views::join | std::views::filter(Lambdas::Third());
    auto& scenes = Engine::Application::Current().Scenes();
    scenes.CreateObject(Core::String::Empty())->AddComponent<Engine::Camera>();
    scenes.FindObjectOfType<Engine::Camera>();
    // A package name is a folder name, so no package is named "": these loads run only where one exists.
    if (const auto package = Assets::PackageManager::GetPackage(Core::String(u"")))
        package->LoadAllAssetsAsync(Core::String(u""), 1);
    if (const auto package = Assets::PackageManager::GetPackage(Core::String(u"")))
        package->LoadAssetSync(Core::String(u""));
}

// The instance that the ahead-of-time build holds; the hot-update module uses it instead of its own.
extern template class SavedAvoidStripped<Core::RefObject>;
extern template void SavedAvoidStripped<Core::RefObject>::RefMethods(Tasks::NextFrame&, std::coroutine_handle<>&);

}  // namespace Aot
