#pragma once

#include <QString>

#include <cassert>
#include <optional>
#include <utility>
#include <variant>

namespace orvane {

// Exit codes of the command line, one per kind of failure.
enum class ExitCode : int {
    Success = 0,
    Failed = 1,        // the work could not be done: a file, a picture, a render
    WrongArguments = 2 // the command line itself is wrong
};

// Why an operation on outside input failed: the text the user reads (a message box in the
// window, one line on stderr on the command line) and the command line's exit code.
struct Error {
    QString message;
    ExitCode exitCode = ExitCode::Failed;

    static Error failed(QString text) { return {std::move(text), ExitCode::Failed}; }
    static Error wrongArguments(QString text) { return {std::move(text), ExitCode::WrongArguments}; }
};

// A value, or the Error that prevented it. Every operation on outside input (files,
// pictures, clipboard data, the command line) returns one of these.
template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_state(std::move(value)) {}
    Result(Error error) : m_state(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(m_state); }
    explicit operator bool() const { return ok(); }

    T &value() &
    {
        assert(ok());
        return std::get<T>(m_state);
    }
    const T &value() const &
    {
        assert(ok());
        return std::get<T>(m_state);
    }
    T &&value() &&
    {
        assert(ok());
        return std::get<T>(std::move(m_state));
    }
    T *operator->() { return &value(); }
    const T *operator->() const { return &value(); }
    T &operator*() & { return value(); }
    const T &operator*() const & { return value(); }

    const Error &error() const
    {
        assert(!ok());
        return std::get<Error>(m_state);
    }

private:
    std::variant<T, Error> m_state;
};

// Success without a value, or the Error.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : m_error(std::move(error)) {}

    bool ok() const { return !m_error.has_value(); }
    explicit operator bool() const { return ok(); }

    const Error &error() const
    {
        assert(!ok());
        return *m_error;
    }

private:
    std::optional<Error> m_error;
};

using Status = Result<void>;

} // namespace orvane
