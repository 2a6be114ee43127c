/*
 * Runs real transfers against a loopback HTTP server and file URLs, then checks what the transfer
 * object and its body file hold. Where a transfer is meant to run its course, frames of the
 * runtime carry it on until it is done, and its results are read after that. Two kinds of failure
 * are kept apart: the curl code tells that the transfer itself broke, the HTTP status that a
 * server answered with an error.
 */
#include "engine/core/AtomicFile.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/web/WebTransfers.h"
#include "tests/engine/web/support/LoopbackServer.h"
#include "tests/engine/web/support/RunUntil.h"
#include "tests/support/TempFolder.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <string>

using Engine::Web::WebTransfers;

namespace {

class WebTransfersTest : public ::testing::Test {
protected:
    std::shared_ptr<Engine::Web::WebTransfer> Fetch(const std::string& url) {
        auto transfer = WebTransfers::Start({url, folder.Path() / "body", {}});
        EXPECT_TRUE(TestSupport::RunUntil(runtime, [&] { return transfer->IsDone(); }));
        return transfer;
    }

    TestSupport::TempFolder folder;
    TestSupport::TempFolder served;
    // Declared last so that it is destroyed first, while both folders still exist.
    Engine::EngineRuntime runtime;
};

} // namespace

TEST_F(WebTransfersTest, AnHttpTransferWritesItsBodyFileAndReportsStatusAndSize) {
    const std::string body(100000, 'x');
    served.Write("data.bin", body);
    TestSupport::LoopbackServer server(served.Path());
    auto transfer = WebTransfers::Start({server.BaseUrl() + "/data.bin", folder.Path() / "body", {}});
    // Start returns before the transfer is done. No frame has run yet, so the progress is still 0.
    EXPECT_FALSE(transfer->IsDone());
    EXPECT_EQ(transfer->Progress(), 0.0f);
    ASSERT_TRUE(TestSupport::RunUntil(runtime, [&] { return transfer->IsDone(); }));
    EXPECT_TRUE(transfer->Succeeded());
    EXPECT_EQ(transfer->CurlCode(), 0);
    EXPECT_EQ(transfer->HttpStatus(), 200);
    EXPECT_EQ(transfer->DownloadedBytes(), 100000);
    EXPECT_EQ(transfer->TotalBytes(), 100000);
    EXPECT_EQ(transfer->Progress(), 1.0f);
    EXPECT_EQ(Engine::AtomicFile::ReadAll(folder.Path() / "body"), body);
    EXPECT_EQ(WebTransfers::RunningCount(), 0u);
}

TEST_F(WebTransfersTest, FailuresCarryTheCurlCodeOrTheHttpStatus) {
    served.Write("data.bin", "abc");
    TestSupport::LoopbackServer server(served.Path());
    // For curl a 404 is a completed exchange, so its code stays 0 and the status alone makes
    // Succeeded false.
    auto missing = Fetch(server.BaseUrl() + "/nothing-here");
    EXPECT_FALSE(missing->Succeeded());
    EXPECT_EQ(missing->CurlCode(), 0);
    EXPECT_EQ(missing->HttpStatus(), 404);
    EXPECT_EQ(missing->Describe(), "HTTP 404 for " + server.BaseUrl() + "/nothing-here");

    // data.bin exists, so the 503 can only come from FailWith.
    server.FailWith(503);
    EXPECT_EQ(Fetch(server.BaseUrl() + "/data.bin")->HttpStatus(), 503);

    auto noFile = Fetch("file://" + (folder.Path() / "absent").string());
    EXPECT_EQ(noFile->CurlCode(), CURLE_FILE_COULDNT_READ_FILE);
    EXPECT_FALSE(noFile->Succeeded());

    // The scheme itself is refused, so nothing needs to listen at that address.
    auto refused = Fetch("gopher://127.0.0.1/x");
    EXPECT_EQ(refused->CurlCode(), CURLE_UNSUPPORTED_PROTOCOL);
}

TEST_F(WebTransfersTest, FileUrlsWorkAndABodyFileThatCannotBeMadeFailsAtOnce) {
    served.Write("local.txt", "hello");
    auto local = Fetch("file://" + (served.Path() / "local.txt").string());
    EXPECT_TRUE(local->Succeeded());
    // A file URL involves no HTTP exchange, so the status stays 0 even on success.
    EXPECT_EQ(local->HttpStatus(), 0);
    EXPECT_EQ(Engine::AtomicFile::ReadAll(folder.Path() / "body"), "hello");

    // The parent folders do not exist. Start itself records the failure, so IsDone holds without a
    // frame being run.
    auto unwritable = WebTransfers::Start({"file://" + (served.Path() / "local.txt").string(),
                                           folder.Path() / "no" / "such" / "folder" / "body", {}});
    EXPECT_TRUE(unwritable->IsDone());
    EXPECT_EQ(unwritable->CurlCode(), CURLE_WRITE_ERROR);
}

TEST_F(WebTransfersTest, PollingNeverWaitsAndCancellingEndsATransfer) {
    served.Write("data.bin", "abc");
    TestSupport::LoopbackServer server(served.Path());
    auto transfer = WebTransfers::Start({server.BaseUrl() + "/data.bin", folder.Path() / "body", {}});
    EXPECT_EQ(WebTransfers::RunningCount(), 1u);
    // Cancel takes effect within the call: the transfer is done and no longer counted as running,
    // with no frame in between.
    WebTransfers::Cancel(transfer);
    EXPECT_TRUE(transfer->IsDone());
    EXPECT_EQ(transfer->CurlCode(), CURLE_ABORTED_BY_CALLBACK);
    EXPECT_EQ(WebTransfers::RunningCount(), 0u);
    // Cancelling a transfer that has already ended must be harmless.
    WebTransfers::Cancel(transfer);
}

// A plain TEST without the fixture, so no EngineRuntime exists here.
TEST(WebTransfers, NeedARunningEngine) {
    EXPECT_THROW(WebTransfers::Start({"file:///dev/null", "/tmp/unused", {}}), Engine::InvalidOperationException);
}
