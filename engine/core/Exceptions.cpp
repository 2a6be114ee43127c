/*
 * Gives the engine .NET-style exceptions and turns exceptions of other kinds into readable text.
 * Each class forwards its message and inner exception up to Exception, which stores both; classes
 * with extra data fold some of it into the message on the way. The free functions work on
 * std::exception or exception_ptr, so callers can describe or unwrap an error without knowing its
 * class. They look inside an exception_ptr by rethrowing it and catching the result.
 */
#include "engine/core/Exceptions.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <typeinfo>
#include <utility>
#include <variant>

namespace Engine {

namespace {

// Appends the parameter name in the .NET form: "Value cannot be null." with "path" becomes "Value
// cannot be null. (Parameter 'path')". An empty name leaves the message as it was.
std::string WithParameter(std::string message, const std::string& paramName) {
    if (!paramName.empty()) {
        message += " (Parameter '" + paramName + "')";
    }
    return message;
}

// Needs a non-null pointer, since rethrowing a null one is undefined; AggregateMessage checks that
// before it calls. The text is copied into a string, so it does not depend on the exception
// staying alive.
std::string MessageOf(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown exception";
    }
}

// Adds each inner message in brackets, in list order: "Load failed." with inner messages "a" and
// "b" gives "Load failed. (a) (b)". Null entries add nothing.
std::string AggregateMessage(std::string message, const std::vector<std::exception_ptr>& inner) {
    for (const auto& exception : inner) {
        if (exception) {
            message += " (" + MessageOf(exception) + ")";
        }
    }
    return message;
}

// A readable name for the standard library's exceptions; RTTI names are mangled and never printed.
std::string_view StandardTypeName(const std::exception& e) noexcept {
    // The order of these tests matters, because dynamic_cast also matches base classes.
    // filesystem_error derives from system_error, which derives from runtime_error, so the most
    // derived type has to be tried first or it would be reported under its base's name.
    if (dynamic_cast<const std::filesystem::filesystem_error*>(&e)) {
        return "std::filesystem::filesystem_error";
    }
    if (dynamic_cast<const std::system_error*>(&e)) {
        return "std::system_error";
    }
    if (dynamic_cast<const std::out_of_range*>(&e)) {
        return "std::out_of_range";
    }
    if (dynamic_cast<const std::invalid_argument*>(&e)) {
        return "std::invalid_argument";
    }
    if (dynamic_cast<const std::length_error*>(&e)) {
        return "std::length_error";
    }
    // Has to follow out_of_range, invalid_argument and length_error, which derive from it. Its
    // other subclasses, such as std::domain_error, are reported under this name.
    if (dynamic_cast<const std::logic_error*>(&e)) {
        return "std::logic_error";
    }
    if (dynamic_cast<const std::range_error*>(&e)) {
        return "std::range_error";
    }
    if (dynamic_cast<const std::overflow_error*>(&e)) {
        return "std::overflow_error";
    }
    // Catches what is left of the runtime_error family, for example std::underflow_error, which
    // has no test of its own.
    if (dynamic_cast<const std::runtime_error*>(&e)) {
        return "std::runtime_error";
    }
    if (dynamic_cast<const std::bad_alloc*>(&e)) {
        return "std::bad_alloc";
    }
    if (dynamic_cast<const std::bad_optional_access*>(&e)) {
        return "std::bad_optional_access";
    }
    if (dynamic_cast<const std::bad_variant_access*>(&e)) {
        return "std::bad_variant_access";
    }
    if (dynamic_cast<const std::bad_function_call*>(&e)) {
        return "std::bad_function_call";
    }
    if (dynamic_cast<const std::bad_weak_ptr*>(&e)) {
        return "std::bad_weak_ptr";
    }
    // Also matches types derived from bad_cast, such as std::bad_any_cast.
    if (dynamic_cast<const std::bad_cast*>(&e)) {
        return "std::bad_cast";
    }
    return "std::exception";
}

// Picks the exception that an aggregate exposes as its single InnerException. The result is null
// for an empty list, and also when the first entry is itself null, even if later ones are not.
std::exception_ptr FirstOf(const std::vector<std::exception_ptr>& inner) {
    return inner.empty() ? nullptr : inner.front();
}

} // namespace

// Defines both name functions of one class. The short name is the class token itself, so it
// follows a rename, while the full name is a separate literal that has to be kept in step by hand.
// Class must be unqualified and the macro used inside namespace Engine.
#define ENGINE_EXCEPTION_NAMES(Class, Full)                                                                  \
    std::string_view Class::TypeName() const noexcept {                                                      \
        return #Class;                                                                                       \
    }                                                                                                        \
    std::string_view Class::FullTypeName() const noexcept {                                                  \
        return Full;                                                                                         \
    }

Exception::Exception() : message("Exception of type 'System.Exception' was thrown.") {}
Exception::Exception(std::string message, std::exception_ptr innerException)
    : message(std::move(message)), innerException(std::move(innerException)) {}
const char* Exception::what() const noexcept {
    return message.c_str();
}
// Joins the full type name and the message, for example "System.TimeoutException: The operation
// has timed out." Inner exceptions are not appended.
std::string Exception::ToString() const {
    std::string text(FullTypeName());
    text += ": ";
    text += message;
    return text;
}
ENGINE_EXCEPTION_NAMES(Exception, "System.Exception")

std::string_view ExceptionTypeName(const std::exception& exception) noexcept {
    // Engine exceptions supply their own .NET-style name; anything else goes through the table of
    // standard types, which falls back to "std::exception".
    if (const auto* engineException = dynamic_cast<const Exception*>(&exception)) {
        return engineException->FullTypeName();
    }
    return StandardTypeName(exception);
}

std::string DescribeException(const std::exception& exception) {
    // Building the string can itself throw when memory runs out; the catch turns that into a fixed
    // text, so a caller that is already handling an error does not normally get a second one.
    try {
        std::string text(ExceptionTypeName(exception));
        text += ": ";
        text += exception.what();
        return text;
    } catch (...) {
        return "Unknown exception";
    }
}

std::string DescribeException(std::exception_ptr exception) {
    // A null pointer means there is no error and gives an empty string, which differs from
    // "Unknown exception", the result for a thrown value that is not a std::exception.
    if (!exception) {
        return {};
    }
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return DescribeException(e);
    } catch (...) {
        return "Unknown exception";
    }
}

// Follows InnerException links to the last exception in the chain and returns the pointer to it;
// null in gives null out. An aggregate is followed through its first inner exception only, because
// that is the one its constructor hands to the base class.
std::exception_ptr InnermostException(std::exception_ptr exception) {
    // Bounded so a cycle built by hand cannot hang the caller.
    for (int depth = 0; exception && depth < 1000; ++depth) {
        try {
            std::rethrow_exception(exception);
        } catch (const Exception& e) {
            // The end of the chain: `exception` still points at the object just caught, so it is
            // the answer.
            if (!e.InnerException()) {
                return exception;
            }
            exception = e.InnerException();
        } catch (...) {
            // Not an engine exception, so it has no InnerException to follow. This makes a
            // std::exception, or a thrown value of another type, the end of the chain.
            return exception;
        }
    }
    // Reached with a null input, or after 1000 links, in which case the result is simply the
    // exception arrived at by then.
    return exception;
}

SystemException::SystemException() : Exception("System error.") {}
SystemException::SystemException(std::string message, std::exception_ptr innerException)
    : Exception(std::move(message), std::move(innerException)) {}
ENGINE_EXCEPTION_NAMES(SystemException, "System.SystemException")

InvalidOperationException::InvalidOperationException()
    : SystemException("Operation is not valid due to the current state of the object.") {}
InvalidOperationException::InvalidOperationException(std::string message, std::exception_ptr innerException)
    : SystemException(std::move(message), std::move(innerException)) {}
ENGINE_EXCEPTION_NAMES(InvalidOperationException, "System.InvalidOperationException")

ArgumentException::ArgumentException() : SystemException("Value does not fall within the expected range.") {}
ArgumentException::ArgumentException(std::string message, std::exception_ptr innerException)
    : SystemException(std::move(message), std::move(innerException)) {}
// The base class is initialised before the member, so WithParameter reads paramName before it is
// moved into the field. Swapping these uses would lose the name from the message.
ArgumentException::ArgumentException(std::string message, std::string paramName,
                                     std::exception_ptr innerException)
    : SystemException(WithParameter(std::move(message), paramName), std::move(innerException)),
      paramName(std::move(paramName)) {}
ENGINE_EXCEPTION_NAMES(ArgumentException, "System.ArgumentException")

ArgumentNullException::ArgumentNullException() : ArgumentException("Value cannot be null.") {}
// A lone string here is the parameter name, not the message, unlike in ArgumentException. Passing
// a sentence would produce "Value cannot be null. (Parameter 'sentence')".
ArgumentNullException::ArgumentNullException(std::string paramName)
    : ArgumentException("Value cannot be null.", std::move(paramName)) {}
// Takes the name first and the message second, the reverse of ArgumentException, so the two are
// swapped on the way to the base.
ArgumentNullException::ArgumentNullException(std::string paramName, std::string message)
    : ArgumentException(std::move(message), std::move(paramName)) {}
ENGINE_EXCEPTION_NAMES(ArgumentNullException, "System.ArgumentNullException")

ArgumentOutOfRangeException::ArgumentOutOfRangeException()
    : ArgumentException("Specified argument was out of the range of valid values.") {}
// As with ArgumentNullException, a single string is taken as the parameter name and the standard
// message is kept.
ArgumentOutOfRangeException::ArgumentOutOfRangeException(std::string paramName)
    : ArgumentException("Specified argument was out of the range of valid values.", std::move(paramName)) {}
ArgumentOutOfRangeException::ArgumentOutOfRangeException(std::string paramName, std::string message)
    : ArgumentException(std::move(message), std::move(paramName)) {}
ENGINE_EXCEPTION_NAMES(ArgumentOutOfRangeException, "System.ArgumentOutOfRangeException")

NotSupportedException::NotSupportedException() : SystemException("Specified method is not supported.") {}
NotSupportedException::NotSupportedException(std::string message, std::exception_ptr innerException)
    : SystemException(std::move(message), std::move(innerException)) {}
ENGINE_EXCEPTION_NAMES(NotSupportedException, "System.NotSupportedException")

NotImplementedException::NotImplementedException()
    : SystemException("The method or operation is not implemented.") {}
NotImplementedException::NotImplementedException(std::string message, std::exception_ptr innerException)
    : SystemException(std::move(message), std::move(innerException)) {}
ENGINE_EXCEPTION_NAMES(NotImplementedException, "System.NotImplementedException")

OperationCanceledException::OperationCanceledException() : SystemException("The operation was canceled.") {}
OperationCanceledException::OperationCanceledException(std::string message, std::exception_ptr innerException)
    : SystemException(std::move(message), std::move(innerException)) {}
ENGINE_EXCEPTION_NAMES(OperationCanceledException, "System.OperationCanceledException")

TaskCanceledException::TaskCanceledException() : OperationCanceledException("A task was canceled.") {}
// Builds on OperationCanceledException, so a handler for that type also receives cancelled tasks;
// a handler that treats the two differently has to list this one first.
TaskCanceledException::TaskCanceledException(std::string message, std::exception_ptr innerException)
    : OperationCanceledException(std::move(message), std::move(innerException)) {}
ENGINE_EXCEPTION_NAMES(TaskCanceledException, "System.Threading.Tasks.TaskCanceledException")

TimeoutException::TimeoutException() : SystemException("The operation has timed out.") {}
TimeoutException::TimeoutException(std::string message, std::exception_ptr innerException)
    : SystemException(std::move(message), std::move(innerException)) {}
ENGINE_EXCEPTION_NAMES(TimeoutException, "System.TimeoutException")

KeyNotFoundException::KeyNotFoundException()
    : SystemException("The given key was not present in the dictionary.") {}
KeyNotFoundException::KeyNotFoundException(std::string message, std::exception_ptr innerException)
    : SystemException(std::move(message), std::move(innerException)) {}
ENGINE_EXCEPTION_NAMES(KeyNotFoundException, "System.Collections.Generic.KeyNotFoundException")

IndexOutOfRangeException::IndexOutOfRangeException()
    : SystemException("Index was outside the bounds of the array.") {}
IndexOutOfRangeException::IndexOutOfRangeException(std::string message, std::exception_ptr innerException)
    : SystemException(std::move(message), std::move(innerException)) {}
ENGINE_EXCEPTION_NAMES(IndexOutOfRangeException, "System.IndexOutOfRangeException")

NullReferenceException::NullReferenceException()
    : SystemException("Object reference not set to an instance of an object.") {}
NullReferenceException::NullReferenceException(std::string message, std::exception_ptr innerException)
    : SystemException(std::move(message), std::move(innerException)) {}
ENGINE_EXCEPTION_NAMES(NullReferenceException, "System.NullReferenceException")

FormatException::FormatException()
    : SystemException("One of the identified items was in an invalid format.") {}
FormatException::FormatException(std::string message, std::exception_ptr innerException)
    : SystemException(std::move(message), std::move(innerException)) {}
ENGINE_EXCEPTION_NAMES(FormatException, "System.FormatException")

InvalidCastException::InvalidCastException() : SystemException("Specified cast is not valid.") {}
InvalidCastException::InvalidCastException(std::string message, std::exception_ptr innerException)
    : SystemException(std::move(message), std::move(innerException)) {}
ENGINE_EXCEPTION_NAMES(InvalidCastException, "System.InvalidCastException")

IOException::IOException() : SystemException("I/O error occurred.") {}
IOException::IOException(std::string message, std::exception_ptr innerException)
    : SystemException(std::move(message), std::move(innerException)) {}
ENGINE_EXCEPTION_NAMES(IOException, "System.IO.IOException")

FileNotFoundException::FileNotFoundException() : IOException("Unable to find the specified file.") {}
FileNotFoundException::FileNotFoundException(std::string message, std::exception_ptr innerException)
    : IOException(std::move(message), std::move(innerException)) {}
// A string as second argument is the file name, while an exception_ptr there selects the overload
// above. The name is kept in its own field and is not added to the message, so a caller that wants
// it in the text must include it.
FileNotFoundException::FileNotFoundException(std::string message, std::string fileName,
                                             std::exception_ptr innerException)
    : IOException(std::move(message), std::move(innerException)), fileName(std::move(fileName)) {}
ENGINE_EXCEPTION_NAMES(FileNotFoundException, "System.IO.FileNotFoundException")

DirectoryNotFoundException::DirectoryNotFoundException()
    : IOException("Attempted to access a path that is not on the disk.") {}
DirectoryNotFoundException::DirectoryNotFoundException(std::string message, std::exception_ptr innerException)
    : IOException(std::move(message), std::move(innerException)) {}
ENGINE_EXCEPTION_NAMES(DirectoryNotFoundException, "System.IO.DirectoryNotFoundException")

UnauthorizedAccessException::UnauthorizedAccessException()
    : SystemException("Attempted to perform an unauthorized operation.") {}
// Derives from SystemException rather than IOException, so code that catches IOException around
// file work does not see this one.
UnauthorizedAccessException::UnauthorizedAccessException(std::string message,
                                                         std::exception_ptr innerException)
    : SystemException(std::move(message), std::move(innerException)) {}
ENGINE_EXCEPTION_NAMES(UnauthorizedAccessException, "System.UnauthorizedAccessException")

ObjectDisposedException::ObjectDisposedException()
    : InvalidOperationException("Cannot access a disposed object.") {}
// The single string is the object's name; the standard message is filled in by the constructor it
// delegates to.
ObjectDisposedException::ObjectDisposedException(std::string objectName)
    : ObjectDisposedException(std::move(objectName), "Cannot access a disposed object.") {}
// A name adds a second line to the message: "Cannot access a disposed object.", then "Object name:
// 'Stream'." With an empty name the message stays as given. The base is built first, so objectName
// is still intact when the text is composed.
ObjectDisposedException::ObjectDisposedException(std::string objectName, std::string message)
    : InvalidOperationException(objectName.empty() ? message
                                                   : message + "\nObject name: '" + objectName + "'."),
      objectName(std::move(objectName)) {}
ENGINE_EXCEPTION_NAMES(ObjectDisposedException, "System.ObjectDisposedException")

JsonException::JsonException() : Exception("The JSON value could not be read.") {}
JsonException::JsonException(std::string message, std::string path, std::string file,
                             std::exception_ptr innerException)
    : Exception(std::move(message), std::move(innerException)), path(std::move(path)), file(std::move(file)) {
    // Starts from the message already stored in the base, because the parameter was moved there.
    // "Bad value" with path "$.level" and file "a.json" ends as "Bad value Path: $.level File:
    // a.json".
    std::string text = Message();
    // The `this->` is needed: the parameters have the same names as the fields and have already
    // been moved from, so a plain `path` would read the wrong string.
    if (!this->path.empty()) {
        text += " Path: " + this->path;
    }
    if (!this->file.empty()) {
        text += " File: " + this->file;
    }
    // Replaces the base's message, so what() and ToString() both show the extended text.
    SetMessage(std::move(text));
}
ENGINE_EXCEPTION_NAMES(JsonException, "System.Text.Json.JsonException")

AggregateException::AggregateException() : Exception("One or more errors occurred.") {}
AggregateException::AggregateException(std::vector<std::exception_ptr> innerExceptions)
    : AggregateException("One or more errors occurred.", std::move(innerExceptions)) {}
// Both base arguments read innerExceptions, and the vector is moved into the field only after the
// base is built. The full list is kept, while the base sees just the first entry as its inner
// exception.
AggregateException::AggregateException(std::string message, std::vector<std::exception_ptr> innerExceptions)
    : Exception(AggregateMessage(std::move(message), innerExceptions), FirstOf(innerExceptions)),
      innerExceptions(std::move(innerExceptions)) {}
ENGINE_EXCEPTION_NAMES(AggregateException, "System.AggregateException")

#undef ENGINE_EXCEPTION_NAMES

} // namespace Engine
