/*
 * Turns what the engine log receives into plain strings, so a test can run to its end and then
 * check that both lists are empty.
 */
#pragma once

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/ILogHandler.h"

#include <exception>
#include <string>
#include <vector>

namespace GameplayTests {

// Keeps the error lines and the exceptions the engine log receives.
class LogRecorder : public Engine::ILogHandler {
public:
    void LogFormat(Engine::LogType logType, const Engine::Object*, std::string_view format,
                   const std::vector<Engine::FormatArg>& args) override {
        // Lines of another type are dropped before formatting, so a warning can't fail a test that
        // expects no errors.
        if (logType == Engine::LogType::Error)
            errors.push_back(Engine::FormatArgs(format, args));
    }
    void LogException(std::exception_ptr exception, const Engine::Object*) override {
        exceptions.push_back(Engine::DescribeException(exception));
    }

    std::vector<std::string> errors;
    std::vector<std::string> exceptions;
};

} // namespace GameplayTests
