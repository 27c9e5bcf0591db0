// A program that keeps the cores busy, to measure the game beside it: one thread on each core but one, each spinning
// on arithmetic that stays in its registers, at the priority it was started with. It runs until it is told to stop
// (SIGTERM or SIGINT), or until the program that started it ends.
//
//     mimsy-busy [THREADS]

#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <bit>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

std::atomic<bool> stopping{false};
/// Where each thread leaves its result now and then, so that the compiler keeps the work.
std::atomic<std::uint64_t> sink{0};

/// A random walk in integers and a decaying sum in floating point: both units of the core, no memory.
void Spin(std::uint64_t state) {
    double sum = 1;
    while (!stopping.load(std::memory_order_relaxed)) {
        for (int step = 0; step < 1 << 16; ++step) {
            state = state * 6364136223846793005u + 1442695040888963407u;
            sum = sum * 0.999999 + static_cast<double>(state >> 40) * 1e-9;
        }
        sink.fetch_xor(state ^ std::bit_cast<std::uint64_t>(sum), std::memory_order_relaxed);
    }
}

unsigned ThreadCount(int argc, char** argv) {
    if (argc > 1) return static_cast<unsigned>(std::max(1, std::atoi(argv[1])));
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 1 ? cores - 1 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // A benchmark that fails midway must not leave the cores spinning.
    const pid_t parent = getppid();
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) return EXIT_SUCCESS;

    // The signals are taken by this thread alone, as they come, so the spinning threads never see them.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    std::vector<std::thread> threads;
    for (unsigned thread = 0; thread < ThreadCount(argc, argv); ++thread) threads.emplace_back(Spin, thread + 1);
    int signal = 0;
    sigwait(&stops, &signal);
    stopping = true;
    for (std::thread& thread : threads) thread.join();
    return EXIT_SUCCESS;
}
