/*
 * Checks that FileBeneath opens regular files under a root folder and follows no link on the way,
 * neither one that stands there from the start nor one swapped in during the walk. Each test runs
 * once for each of the two ways to walk a path. A file's content is its own path below `folder`,
 * so what open() returns tells which file was reached.
 */
#include "server/http/FileBeneath.h"

#include "server/http/AssetHost.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <map>
#include <thread>

namespace pellamor::server {
namespace {

using Walk = FileBeneath::Walk;

class Beneath : public testing::TestWithParam<Walk> {
protected:
    Beneath() {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "content" / "web");
        std::filesystem::create_directories(folder / "elsewhere");
        for (const char* file : {"content/a.zkb", "content/web/a.zkb", "elsewhere/a.zkb"}) {
            std::ofstream(folder / file) << file;
        }
    }
    ~Beneath() override { std::filesystem::remove_all(folder); }

    /// What is read of the file, or "none" when nothing opens.
    std::string open(std::string_view relative) const {
        const FileBeneath file(folder / "content", relative, GetParam());
        return file ? file.read() : "none";
    }

    // The name of a parameterized test ends in "/Kernel" or "/StepByStep", which adds a folder
    // level and keeps the two walks apart; the process id does the same for runs side by side.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("beneath-" + std::to_string(::getpid()) + "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_P(Beneath, OnlyRegularFilesReachedWithoutALinkOpen) {
    const std::filesystem::path content = folder / "content";
    std::filesystem::create_directory_symlink(folder / "elsewhere", content / "out");
    // Even a link that stays inside the root must not be followed.
    std::filesystem::create_directory_symlink("web", content / "inside");
    std::filesystem::create_symlink(content / "a.zkb", content / "alias.zkb");
    std::filesystem::create_symlink("/proc/self/root/etc/passwd", content / "passwd.zkb");
    // Opening a pipe to read can block until somebody writes, so a walk that waited here would
    // hang the test.
    ASSERT_EQ(mkfifo((content / "pipe.zkb").c_str(), 0600), 0);

    // Going up is refused even where it leads back inside: "web/../a.zkb" names the existing
    // content/a.zkb.
    const std::pair<std::string, std::string> cases[] = {
        {"a.zkb", "content/a.zkb"},
        {"web/a.zkb", "content/web/a.zkb"},
        {"web//a.zkb", "content/web/a.zkb"},
        {"out/a.zkb", "none"},
        {"inside/a.zkb", "none"},
        {"alias.zkb", "none"},
        {"passwd.zkb", "none"},
        {"pipe.zkb", "none"},
        {"web", "none"},
        {"web/../a.zkb", "none"},
        {"../elsewhere/a.zkb", "none"},
        {(folder / "elsewhere/a.zkb").string(), "none"},
        {"", "none"},
        {"missing.zkb", "none"},
    };
    for (const auto& [relative, expected] : cases) {
        EXPECT_EQ(open(relative), expected) << relative;
    }
}

TEST_P(Beneath, ASubfolderSwappedForALinkOutsideLeadsNowhere) {
    const std::filesystem::path content = folder / "content";
    std::filesystem::create_directory_symlink(folder / "elsewhere", content / "link");
    const AssetHost host({content});
    // Through the host as it serves, and through the walk of this case alone.
    const auto fetch = [&] {
        if (GetParam() == Walk::StepByStep) {
            return open("web/a.zkb");
        }
        try {
            return host.serve("webzkbv1.0.13/a.zkb").body;
        } catch (const Refusal&) {
            return std::string("none");
        }
    };

    std::atomic<bool> done = false;
    // RENAME_EXCHANGE trades the two names in one step, so "web" is there all the time, now as the
    // folder, now as the link outside.
    std::thread swapper([&] {
        while (!done) {
            ::syscall(SYS_renameat2, AT_FDCWD, (content / "web").c_str(), AT_FDCWD, (content / "link").c_str(),
                      RENAME_EXCHANGE);
        }
    });
    std::map<std::string, int> read;
    for (int i = 0; i < 20000; ++i) {
        ++read[fetch()];
    }
    done = true;
    // The thread uses `content` and `done` from this frame, so it has to end before they go.
    swapper.join();

    EXPECT_EQ(read.count("elsewhere/a.zkb"), 0U);
    // Without this, a walk that refused all 20000 reads would pass too.
    EXPECT_GT(read["content/web/a.zkb"], 0);
}

INSTANTIATE_TEST_SUITE_P(Walks, Beneath, testing::Values(Walk::Kernel, Walk::StepByStep),
                         [](const auto& info) { return info.param == Walk::Kernel ? "Kernel" : "StepByStep"; });

}  // namespace
}  // namespace pellamor::server
