#pragma once

// The exception family thrown by engine, framework and game code. The classes keep the .NET names,
// default messages and hierarchy, so log lines read "System.InvalidOperationException: message" the way
// the system's texts expect (see Exception::ToString and DescribeException).
//
//   throw Engine::InvalidOperationException("The pool is empty.");
//   throw Engine::ArgumentNullException("settings");              // "Value cannot be null. (Parameter
//   'settings')" catch (const Engine::OperationCanceledException&) { ... }     // also catches
//   TaskCanceledException
//
// Note the .NET quirk kept on purpose: the one-string constructors of ArgumentNullException,
// ArgumentOutOfRangeException and ObjectDisposedException take the parameter (object) name, not a message.
//
// A type derived outside the engine overrides TypeName() and FullTypeName() to print its own name.

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Exception : public std::exception {
public:
    // "Exception of type 'System.Exception' was thrown."
    Exception();
    explicit Exception(std::string message, std::exception_ptr innerException = nullptr);

    const char* what() const noexcept override;
    const std::string& Message() const noexcept { return message; }
    // The exception this one wraps (C# InnerException); null when none.
    const std::exception_ptr& InnerException() const noexcept { return innerException; }

    // Short .NET name ("InvalidOperationException") and the name with its namespace
    // ("System.InvalidOperationException").
    virtual std::string_view TypeName() const noexcept;
    virtual std::string_view FullTypeName() const noexcept;

    // "FullTypeName: Message", the first line of C#'s Exception.ToString().
    std::string ToString() const;

protected:
    // For subclasses whose message is computed after construction.
    void SetMessage(std::string text) { message = std::move(text); }

private:
    std::string message;
    std::exception_ptr innerException;
};

// "Type: message" for any exception: an Engine::Exception prints its full .NET type name, another
// std::exception prints its standard name and what() ("std::runtime_error: disk full"), a non-standard
// exception prints "Unknown exception", and a null pointer prints "". Never throws.
std::string DescribeException(std::exception_ptr exception);
std::string DescribeException(const std::exception& exception);

// The full type name DescribeException prints: FullTypeName() for an Engine::Exception, the standard
// name ("std::runtime_error") for the standard library's exceptions, "std::exception" otherwise.
std::string_view ExceptionTypeName(const std::exception& exception) noexcept;

// Follows InnerException() links to the innermost exception (the exception itself when it has none).
std::exception_ptr InnermostException(std::exception_ptr exception);

class SystemException : public Exception {
public:
    SystemException();
    explicit SystemException(std::string message, std::exception_ptr innerException = nullptr);
    std::string_view TypeName() const noexcept override;
    std::string_view FullTypeName() const noexcept override;
};

class InvalidOperationException : public SystemException {
public:
    InvalidOperationException();
    explicit InvalidOperationException(std::string message, std::exception_ptr innerException = nullptr);
    std::string_view TypeName() const noexcept override;
    std::string_view FullTypeName() const noexcept override;
};

// Message() is the message followed by " (Parameter 'name')" when a parameter name is given (.NET Core 3+).
class ArgumentException : public SystemException {
public:
    ArgumentException();
    explicit ArgumentException(std::string message, std::exception_ptr innerException = nullptr);
    ArgumentException(std::string message, std::string paramName,
                      std::exception_ptr innerException = nullptr);
    const std::string& ParamName() const noexcept { return paramName; }
    std::string_view TypeName() const noexcept override;
    std::string_view FullTypeName() const noexcept override;

private:
    std::string paramName;
};

class ArgumentNullException : public ArgumentException {
public:
    ArgumentNullException();
    // As in .NET, the single argument is the parameter's name: "Value cannot be null. (Parameter 'name')".
    explicit ArgumentNullException(std::string paramName);
    ArgumentNullException(std::string paramName, std::string message);
    std::string_view TypeName() const noexcept override;
    std::string_view FullTypeName() const noexcept override;
};

class ArgumentOutOfRangeException : public ArgumentException {
public:
    ArgumentOutOfRangeException();
    // As in .NET, the single argument is the parameter's name.
    explicit ArgumentOutOfRangeException(std::string paramName);
    ArgumentOutOfRangeException(std::string paramName, std::string message);
    std::string_view TypeName() const noexcept override;
    std::string_view FullTypeName() const noexcept override;
};

class NotSupportedException : public SystemException {
public:
    NotSupportedException();
    explicit NotSupportedException(std::string message, std::exception_ptr innerException = nullptr);
    std::string_view TypeName() const noexcept override;
    std::string_view FullTypeName() const noexcept override;
};

class NotImplementedException : public SystemException {
public:
    NotImplementedException();
    explicit NotImplementedException(std::string message, std::exception_ptr innerException = nullptr);
    std::string_view TypeName() const noexcept override;
    std::string_view FullTypeName() const noexcept override;
};

class OperationCanceledException : public SystemException {
public:
    // "The operation was canceled."
    OperationCanceledException();
    explicit OperationCanceledException(std::string message, std::exception_ptr innerException = nullptr);
    std::string_view TypeName() const noexcept override;
    std::string_view FullTypeName() const noexcept override;
};

class TaskCanceledException : public OperationCanceledException {
public:
    // "A task was canceled."
    TaskCanceledException();
    explicit TaskCanceledException(std::string message, std::exception_ptr innerException = nullptr);
    std::string_view TypeName() const noexcept override;
    std::string_view FullTypeName() const noexcept override;
};

class TimeoutException : public SystemException {
public:
    TimeoutException();
    explicit TimeoutException(std::string message, std::exception_ptr innerException = nullptr);
    std::string_view TypeName() const noexcept override;
    std::string_view FullTypeName() const noexcept override;
};

class KeyNotFoundException : public SystemException {
public:
    KeyNotFoundException();
    explicit KeyNotFoundException(std::string message, std::exception_ptr innerException = nullptr);
    std::string_view TypeName() const noexcept override;
    std::string_view FullTypeName() const noexcept override;
};

class IndexOutOfRangeException : public SystemException {
public:
    IndexOutOfRangeException();
    explicit IndexOutOfRangeException(std::string message, std::exception_ptr innerException = nullptr);
    std::string_view TypeName() const noexcept override;
    std::string_view FullTypeName() const noexcept override;
};

class NullReferenceException : public SystemException {
public:
    NullReferenceException();
    explicit NullReferenceException(std::string message, std::exception_ptr innerException = nullptr);
    std::string_view TypeName() const noexcept override;
    std::string_view FullTypeName() const noexcept override;
};

class FormatException : public SystemException {
public:
    FormatException();
    explicit FormatException(std::string message, std::exception_ptr innerException = nullptr);
    std::string_view TypeName() const noexcept override;
    std::string_view FullTypeName() const noexcept override;
};

class InvalidCastException : public SystemException {
public:
    InvalidCastException();
    explicit InvalidCastException(std::string message, std::exception_ptr innerException = nullptr);
    std::string_view TypeName() const noexcept override;
    std::string_view FullTypeName() const noexcept override;
};

class IOException : public SystemException {
public:
    IOException();
    explicit IOException(std::string message, std::exception_ptr innerException = nullptr);
    std::string_view TypeName() const noexcept override;
    std::string_view FullTypeName() const noexcept override;
};

class FileNotFoundException : public IOException {
public:
    FileNotFoundException();
    explicit FileNotFoundException(std::string message, std::exception_ptr innerException = nullptr);
    FileNotFoundException(std::string message, std::string fileName,
                          std::exception_ptr innerException = nullptr);
    const std::string& FileName() const noexcept { return fileName; }
    std::string_view TypeName() const noexcept override;
    std::string_view FullTypeName() const noexcept override;

private:
    std::string fileName;
};

class DirectoryNotFoundException : public IOException {
public:
    DirectoryNotFoundException();
    explicit DirectoryNotFoundException(std::string message, std::exception_ptr innerException = nullptr);
    std::string_view TypeName() const noexcept override;
    std::string_view FullTypeName() const noexcept override;
};

class UnauthorizedAccessException : public SystemException {
public:
    UnauthorizedAccessException();
    explicit UnauthorizedAccessException(std::string message, std::exception_ptr innerException = nullptr);
    std::string_view TypeName() const noexcept override;
    std::string_view FullTypeName() const noexcept override;
};

class ObjectDisposedException : public InvalidOperationException {
public:
    // "Cannot access a disposed object."
    ObjectDisposedException();
    // As in .NET, the single argument is the object's name:
    // "Cannot access a disposed object.\nObject name: 'name'."
    explicit ObjectDisposedException(std::string objectName);
    ObjectDisposedException(std::string objectName, std::string message);
    const std::string& ObjectName() const noexcept { return objectName; }
    std::string_view TypeName() const noexcept override;
    std::string_view FullTypeName() const noexcept override;

private:
    std::string objectName;
};

// An error while reading or writing JSON. Message() is the message, then " Path: <path>" when a JSON
// path is given, then " File: <file>" when a file is given, so the log names where the bad value is.
class JsonException : public Exception {
public:
    JsonException();
    explicit JsonException(std::string message, std::string path = {}, std::string file = {},
                           std::exception_ptr innerException = nullptr);
    const std::string& Path() const noexcept { return path; }
    const std::string& File() const noexcept { return file; }
    std::string_view TypeName() const noexcept override;
    std::string_view FullTypeName() const noexcept override;

private:
    std::string path;
    std::string file;
};

// Several failures at once (WhenAll and the like). Message() is "One or more errors occurred." (or the
// given message) followed by " (inner message)" for each inner exception, as .NET Core does.
// InnerException() is the first of them.
class AggregateException : public Exception {
public:
    AggregateException();
    explicit AggregateException(std::vector<std::exception_ptr> innerExceptions);
    AggregateException(std::string message, std::vector<std::exception_ptr> innerExceptions);
    const std::vector<std::exception_ptr>& InnerExceptions() const noexcept { return innerExceptions; }
    std::string_view TypeName() const noexcept override;
    std::string_view FullTypeName() const noexcept override;

private:
    std::vector<std::exception_ptr> innerExceptions;
};

} // namespace Engine
