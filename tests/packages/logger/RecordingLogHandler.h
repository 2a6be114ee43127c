#pragma once

#include "engine/core/Format.h"
#include "engine/core/ILogHandler.h"

#include <exception>
#include <string>
#include <vector>

namespace Kelmora::Logger::Tests {

// Keeps every call it gets, in order, as "<level>|<text>" lines and exceptions.
class RecordingLogHandler : public Engine::ILogHandler {
public:
    struct Line {
        Engine::LogType type;
        const Engine::Object* context;
        std::string format;
        std::vector<Engine::FormatArg> args;
        std::string Text() const { return Engine::FormatArgs(format, args); }
    };

    void LogFormat(Engine::LogType logType, const Engine::Object* context, std::string_view format,
                   const std::vector<Engine::FormatArg>& args) override {
        lines.push_back({logType, context, std::string(format), args});
        journal->push_back(name + ".LogFormat");
    }
    void LogException(std::exception_ptr exception, const Engine::Object* context) override {
        exceptions.push_back(exception);
        contexts.push_back(context);
        journal->push_back(name + ".LogException");
    }

    std::vector<Line> lines;
    std::vector<std::exception_ptr> exceptions;
    std::vector<const Engine::Object*> contexts;
    std::string name = "recorder";
    std::vector<std::string> ownJournal;
    // Shared between handlers and notifier subscribers to check the order of calls.
    std::vector<std::string>* journal = &ownJournal;
};

} // namespace Kelmora::Logger::Tests
