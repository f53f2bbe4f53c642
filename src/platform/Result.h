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
    Failed = 1,          // the work could not be done: a file, a picture, a render
    WrongArguments = 2,  // the command line itself is wrong
    Unavailable = 3      // the system lacks what the program needs (a codec)
};

// How the window shows an Error: through the application's error handler (an unexpected
// failure), or after a beep in an information or a warning box.
enum class ErrorBox { ApplicationError, Information, Warning };

// Why an operation on outside input failed: the text the user reads (a message box in the
// window, one line on stderr on the command line), the command line's exit code and the
// window's kind of box.
struct Error {
    QString message;
    ExitCode exitCode = ExitCode::Failed;
    ErrorBox box = ErrorBox::ApplicationError;

    static Error failed(QString text) { return {std::move(text), ExitCode::Failed}; }
    static Error wrongArguments(QString text) { return {std::move(text), ExitCode::WrongArguments}; }
    static Error information(QString text) { return {std::move(text), ExitCode::Failed, ErrorBox::Information}; }
    static Error warning(QString text) { return {std::move(text), ExitCode::Failed, ErrorBox::Warning}; }
    static Error unavailable(QString text) { return {std::move(text), ExitCode::Unavailable}; }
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
