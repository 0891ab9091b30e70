#pragma once

#include <cerrno>
#include <chrono>
#include <thread>

// A file on a school's server can answer "busy" for a few milliseconds after its
// last user closed it: its client closes it on the server only after the program
// has gone on (a file system in user space), and the server will not rename or
// remove a file still open. The call is made again until it answers otherwise,
// for at most two seconds; its last answer is returned, errno with it.
template <typename Call> auto retryWhileBusy(Call call) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(2);
    auto answer = call();
    while (answer < 0 && errno == EBUSY && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        answer = call();
    }
    return answer;
}
