// The operations of the asset package manager: awaitable, with a finished flag, a status and an error text.
#pragma once

#include "platform/base/String.h"
#include "platform/engine/AsyncOperation.h"

namespace Assets {

// Where an operation stands.
enum class OperationStatus { None, Processing, Succeeded, Failed };

// The base of every operation of the manager. It finishes on the main thread; a wait for a failed one
// raises Engine::AsyncOperationException with its error text (the contract of Engine::AsyncOperation).
class PackageOperation : public Engine::AsyncOperation {
public:
    // Raises Engine::AsyncOperationException with the error text when the operation failed.
    void ThrowIfFailed() const override {
        if (_status == OperationStatus::Failed) throw Engine::AsyncOperationException(_error);
    }
    // True once the operation has succeeded or failed.
    bool IsDone() const override { return _status == OperationStatus::Succeeded || _status == OperationStatus::Failed; }
    // Progress from 0 to 1; 1 once done.
    float Progress() const override { return IsDone() ? 1.0f : _progress; }
    // The current status.
    OperationStatus Status() const noexcept { return _status; }
    // Why the operation failed; empty otherwise.
    const Core::String& Error() const noexcept { return _error; }

protected:
    // Marks the operation as running.
    void Begin() noexcept { _status = OperationStatus::Processing; }
    // Finishes with success.
    void Succeed() noexcept { _status = OperationStatus::Succeeded; }
    // Finishes with failure and its reason.
    void Fail(Core::String error) {
        _error = std::move(error);
        _status = OperationStatus::Failed;
    }
    // Records progress between 0 and 1.
    void SetProgress(float progress) noexcept { _progress = progress; }

private:
    OperationStatus _status = OperationStatus::None;
    Core::String _error = Core::String::Empty();
    float _progress = 0;
};

}  // namespace Assets
