#pragma once

#include <functional>
#include <string>
#include <vector>

namespace pellamor::pack {

/// Independent pieces of work, run side by side.
class Jobs {
public:
    /// `place` names the job in the message of its failure.
    void add(std::string place, std::function<void()> work);

    /// Runs and forgets the jobs, then throws the failure of the first that failed.
    void run();

private:
    std::vector<std::function<void()>> _jobs;
};

}  // namespace pellamor::pack
