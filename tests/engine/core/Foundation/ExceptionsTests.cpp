/*
 * Checks the text, the names and the inheritance that the engine's exceptions expose. Thrown wraps
 * a value in a std::exception_ptr, the form that DescribeException and InnermostException take and
 * in which inner exceptions are handed over, so engine types, standard types and even an int go
 * through one path. The tests then compare the described text, follow inner chains, read an
 * aggregate's list and add a derived class that supplies its own names. They share no state, so
 * their order does not matter.
 */
#include "engine/core/Exceptions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Takes the exception by value, so the stored object has exactly the type deduced at the call.
// Passing a base reference to a derived object would slice it and lose the derived names.
template <class E>
std::exception_ptr Thrown(E exception) {
    return std::make_exception_ptr(std::move(exception));
}

} // namespace

TEST(Exceptions, DefaultMessagesAndNamesFollowDotNet) {
    struct Case {
        std::exception_ptr exception;
        const char* description;
    };
    // A description is the full type name, a colon and the message. A parameter name is appended
    // to the message, and a JSON path and file appear only when they were given, while the file
    // name of FileNotFoundException stays out of the text. Standard exceptions keep their std::
    // name, a thrown int has neither name nor message and gets a fixed text, and an empty pointer
    // gives an empty string.
    const std::vector<Case> cases{
        {Thrown(Engine::Exception()), "System.Exception: Exception of type 'System.Exception' was thrown."},
        {Thrown(Engine::InvalidOperationException()),
         "System.InvalidOperationException: Operation is not valid due to the current state of the object."},
        {Thrown(Engine::ArgumentException("Bad value.", "count")),
         "System.ArgumentException: Bad value. (Parameter 'count')"},
        {Thrown(Engine::ArgumentNullException("settings")),
         "System.ArgumentNullException: Value cannot be null. (Parameter 'settings')"},
        {Thrown(Engine::ArgumentOutOfRangeException("index")),
         "System.ArgumentOutOfRangeException: Specified argument was out of the range of valid values. "
         "(Parameter 'index')"},
        {Thrown(Engine::NotSupportedException()),
         "System.NotSupportedException: Specified method is not supported."},
        {Thrown(Engine::NotImplementedException()),
         "System.NotImplementedException: The method or operation is not implemented."},
        {Thrown(Engine::OperationCanceledException()),
         "System.OperationCanceledException: The operation was canceled."},
        {Thrown(Engine::TaskCanceledException()),
         "System.Threading.Tasks.TaskCanceledException: A task was canceled."},
        {Thrown(Engine::TimeoutException()), "System.TimeoutException: The operation has timed out."},
        {Thrown(Engine::KeyNotFoundException()),
         "System.Collections.Generic.KeyNotFoundException: The given key was not present in the dictionary."},
        {Thrown(Engine::IndexOutOfRangeException()),
         "System.IndexOutOfRangeException: Index was outside the bounds of the array."},
        {Thrown(Engine::NullReferenceException()),
         "System.NullReferenceException: Object reference not set to an instance of an object."},
        {Thrown(Engine::FormatException("bad")), "System.FormatException: bad"},
        {Thrown(Engine::IOException("disk")), "System.IO.IOException: disk"},
        {Thrown(Engine::FileNotFoundException("gone", "a.json")), "System.IO.FileNotFoundException: gone"},
        {Thrown(Engine::DirectoryNotFoundException("dir")), "System.IO.DirectoryNotFoundException: dir"},
        {Thrown(Engine::UnauthorizedAccessException("no")), "System.UnauthorizedAccessException: no"},
        {Thrown(Engine::ObjectDisposedException("Pool")),
         "System.ObjectDisposedException: Cannot access a disposed object.\nObject name: 'Pool'."},
        {Thrown(Engine::JsonException("Unexpected token.", "$.items[2].name", "assets/a.json")),
         "System.Text.Json.JsonException: Unexpected token. Path: $.items[2].name File: assets/a.json"},
        {Thrown(Engine::JsonException("Unexpected token.")),
         "System.Text.Json.JsonException: Unexpected token."},
        {Thrown(std::out_of_range("vector")), "std::out_of_range: vector"},
        {Thrown(std::runtime_error("plain")), "std::runtime_error: plain"},
        {Thrown(42), "Unknown exception"},
        {std::exception_ptr(), ""},
    };
    for (const auto& c : cases) {
        // EXPECT_EQ does not stop the test, so one wrong row does not hide the rows after it.
        EXPECT_EQ(Engine::DescribeException(c.exception), c.description);
    }
}

TEST(Exceptions, MessageWhatAndShortNameAgree) {
    Engine::InvalidOperationException error("state");
    EXPECT_EQ(error.Message(), "state");
    // Compares characters, since what() returns a C string and EXPECT_EQ would compare only the
    // pointers if both sides were char pointers.
    EXPECT_STREQ(error.what(), "state");
    EXPECT_EQ(error.TypeName(), "InvalidOperationException");
    EXPECT_EQ(error.FullTypeName(), "System.InvalidOperationException");
    EXPECT_EQ(error.ToString(), "System.InvalidOperationException: state");
    // The single argument is the parameter name here, not the message; ObjectDisposedException
    // below likewise takes the object name first.
    Engine::ArgumentNullException nullArgument("x");
    EXPECT_EQ(nullArgument.ParamName(), "x");
    EXPECT_EQ(Engine::FileNotFoundException("m", "f.txt").FileName(), "f.txt");
    EXPECT_EQ(Engine::ObjectDisposedException("Pool").ObjectName(), "Pool");
}

// EXPECT_THROW accepts a type derived from the expected one, so each line proves that a handler
// for the base catches the derived exception. Changing a base class would silently bypass such
// handlers.
TEST(Exceptions, HierarchyLetsCallersCatchTheBaseType) {
    EXPECT_THROW(throw Engine::TaskCanceledException(), Engine::OperationCanceledException);
    EXPECT_THROW(throw Engine::FileNotFoundException(), Engine::IOException);
    EXPECT_THROW(throw Engine::DirectoryNotFoundException(), Engine::IOException);
    EXPECT_THROW(throw Engine::ObjectDisposedException(), Engine::InvalidOperationException);
    EXPECT_THROW(throw Engine::ArgumentNullException(), Engine::ArgumentException);
    EXPECT_THROW(throw Engine::ArgumentOutOfRangeException(), Engine::ArgumentException);
    EXPECT_THROW(throw Engine::KeyNotFoundException(), Engine::SystemException);
    EXPECT_THROW(throw Engine::JsonException(), Engine::Exception);
    EXPECT_THROW(throw Engine::AggregateException(), std::exception);
}

TEST(Exceptions, InnermostExceptionFollowsTheInnerChain) {
    auto root = Thrown(Engine::IOException("root"));
    auto middle = Thrown(Engine::InvalidOperationException("middle", root));
    auto outer = Thrown(Engine::Exception("outer", middle));
    // Two exception_ptr values are equal only if they refer to the same exception object, so the
    // walk outer, middle, root must hand back the stored pointer and not a copy of the exception.
    EXPECT_EQ(Engine::InnermostException(outer), root);
    EXPECT_EQ(Engine::InnermostException(root), root);
    auto standard = Thrown(std::runtime_error("std"));
    // A standard exception carries no engine inner exception, so the walk ends there and returns
    // it.
    EXPECT_EQ(Engine::InnermostException(Thrown(Engine::Exception("wrap", standard))), standard);
    EXPECT_EQ(Engine::InnermostException(nullptr), nullptr);
}

TEST(Exceptions, AggregateListsEveryInnerMessage) {
    auto first = Thrown(Engine::TimeoutException());
    auto second = Thrown(std::runtime_error("socket"));
    Engine::AggregateException aggregate({first, second});
    EXPECT_EQ(aggregate.Message(), "One or more errors occurred. (The operation has timed out.) (socket)");
    EXPECT_EQ(aggregate.InnerExceptions().size(), 2u);
    // The single inner exception of an aggregate is the first in its list, or null when the list
    // is empty.
    EXPECT_EQ(aggregate.InnerException(), first);
    EXPECT_EQ(Engine::AggregateException().InnerException(), nullptr);
}

TEST(Exceptions, DerivedOutsideTheEngineCanNameItself) {
    class InvalidGuidAddressableException : public Engine::Exception {
    public:
        using Engine::Exception::Exception;
        std::string_view TypeName() const noexcept override { return "InvalidGuidAddressableException"; }
        // DescribeException prints this full name; without the override the text would not start
        // with the derived class's name. The returned view points at a literal, so it stays valid
        // after the call.
        std::string_view FullTypeName() const noexcept override {
            return "Kelmora.AddressableAssets.Exceptions.InvalidGuidAddressableException";
        }
    };
    EXPECT_EQ(Engine::DescribeException(Thrown(InvalidGuidAddressableException("key"))),
              "Kelmora.AddressableAssets.Exceptions.InvalidGuidAddressableException: key");
}
