/*
 * Tests WorkerThread, which runs a piece of work on its own thread with a stop flag, and
 * UploadThread, which runs an upload on top of it using a connection made by a factory. The tests
 * cover refusing a second Start while work is running, Stop and Wait with timeouts, restarting
 * after the work throws, and handing the upload outcome to both the sink and outcome() exactly
 * once. Two tests let the work outlive its owner, and they check that the stop flag, the
 * connection and the sink it uses are still alive when it carries on.
 */
#include "upload/worker_thread.h"

#include "scripted_connection.h"
#include "upload/upload_thread.h"

#include <gtest/gtest.h>

#include <future>
#include <stdexcept>

using namespace orvan::upload;
using namespace std::chrono_literals;
using orvan::upload::testing::RecordingSink;
using orvan::upload::testing::ScriptedConnection;

namespace {

TEST(WorkerThread, StopIsSeenByTheWork)
{
    WorkerThread worker;
    std::promise<void> started;
    // The promise lets the test continue only once the work is actually running.
    ASSERT_TRUE(worker.Start([&started](const std::atomic<bool>& stop) {
        started.set_value();
        while (!stop)
            std::this_thread::sleep_for(1ms);
    }));
    started.get_future().wait();
    EXPECT_TRUE(worker.running());
    // A second Start while work is running is refused.
    EXPECT_FALSE(worker.Start([](const std::atomic<bool>&) {}));
    // The work leaves its loop once the flag is set, so Stop sees it end within its wait.
    EXPECT_TRUE(worker.Stop());
    EXPECT_FALSE(worker.running());
}

TEST(WorkerThread, FailingWorkStillSignalsItsEnd)
{
    WorkerThread worker;
    // The work's exception does not keep Wait from reporting its end, and a later Start is
    // accepted.
    worker.Start([](const std::atomic<bool>&) { throw std::runtime_error("kaputt"); });
    EXPECT_TRUE(worker.Wait(10s));
    bool ranAgain = false;
    EXPECT_TRUE(worker.Start([&ranAgain](const std::atomic<bool>&) { ranAgain = true; }));
    EXPECT_TRUE(worker.Wait(10s));
    EXPECT_TRUE(ranAgain);
}

// A worker that ignores the stop flag outlives a timed-out Stop and the object itself; what it
// uses must still be alive when it carries on.
TEST(WorkerThread, WorkOutlivingItsOwnerTouchesNoFreedMemory)
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<bool> sawStop;
    std::promise<void> started;
    {
        WorkerThread worker;
        // The shared future is captured by value, so the work keeps it after the block ends. The
        // two promises outlive the block in the test's scope.
        worker.Start([released, &sawStop, &started](const std::atomic<bool>& stop) {
            started.set_value();
            released.wait();
            sawStop.set_value(stop.load());
        });
        started.get_future().wait();
        // The work is blocked, so the 20 ms stop times out. The test only continues past the block
        // if the destructor returns without waiting for the work.
        EXPECT_FALSE(worker.Stop(20ms));
    }
    auto result = sawStop.get_future();
    release.set_value();
    // The stop flag that the work reads after its owner is gone still shows true.
    EXPECT_TRUE(result.get());
}

TEST(UploadThread, OutcomeIsHandedOverOnce)
{
    auto sink = std::make_shared<RecordingSink>();
    UploadJob job;
    job.userName = "anna";
    job.password = "geheim";
    job.pending = { "/a.jpg" };
    // With an album folder set, the upload skips the sign-in and only needs the confirmation
    // answer.
    job.albumFolder = "alb";
    UploadThread thread;
    ASSERT_TRUE(thread.Start(
        job,
        [](const std::atomic<bool>&) {
            auto connection = std::make_unique<ScriptedConnection>();
            connection->answers["/int/ul2.php3"] = { "1" };
            return connection;
        },
        sink));
    ASSERT_TRUE(thread.Wait(10s));
    const auto outcome = thread.outcome();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_TRUE(outcome->unsent.empty());
    // The sink receives exactly one outcome, the same one that outcome() returns.
    ASSERT_EQ(sink->outcomes.size(), 1u);
    EXPECT_EQ(sink->outcomes.front().unsent, outcome->unsent);
}

TEST(UploadThread, StoppedWhileBusyKeepsItsConnectionAndSinkAlive)
{
    auto sink = std::make_shared<RecordingSink>();
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<void> entered;
    UploadJob job;
    job.pending = { "/a.jpg", "/b.jpg" };
    job.albumFolder = "alb";
    {
        UploadThread thread;
        thread.Start(
            job,
            [&entered, released](const std::atomic<bool>&) {
                auto connection = std::make_unique<ScriptedConnection>();
                // The hook blocks the first PUT until released, so the upload is still busy after
                // the stop times out.
                connection->before = [&entered, released](const std::string& call) {
                    if (call.rfind("PUT", 0) == 0) {
                        entered.set_value();
                        released.wait(); // a put that hangs past the stop wait
                    }
                };
                return connection;
            },
            sink);
        entered.get_future().wait();
        EXPECT_FALSE(thread.Stop(20ms));
        // No outcome exists while the upload is still running.
        EXPECT_FALSE(thread.outcome().has_value());
    }
    std::weak_ptr<RecordingSink> watch = sink;
    sink.reset();
    // Once the test drops its own reference, only the worker's copy keeps the sink alive.
    EXPECT_FALSE(watch.expired()); // the worker still holds it
    release.set_value();
    // After the release, the worker finishes and lets go of the sink, and the loop waits up to
    // about five seconds for that to happen.
    for (int i = 0; i < 1000 && !watch.expired(); ++i)
        std::this_thread::sleep_for(5ms);
    EXPECT_TRUE(watch.expired());
}

} // namespace
