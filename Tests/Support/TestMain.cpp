// The `main` of every unit-test program. CTest asks for one test at a time; when more are selected, each is run in a
// process of its own here too, since the game's singletons last as long as the process.

#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace {

std::vector<std::string> selectedTests(const testing::UnitTest& program) {
    std::vector<std::string> names;
    for (int suiteIndex = 0; suiteIndex < program.total_test_suite_count(); ++suiteIndex) {
        const testing::TestSuite& suite = *program.GetTestSuite(suiteIndex);
        for (int index = 0; index < suite.total_test_count(); ++index) {
            const testing::TestInfo& test = *suite.GetTestInfo(index);
            if (test.should_run()) names.push_back(std::string(suite.name()) + "." + test.name());
        }
    }
    return names;
}

bool passesAlone(const std::string& name) {
    std::string program = "/proc/self/exe";
    std::string filter = "--gtest_filter=" + name;
    std::string brief = "--gtest_brief=1";
    char* arguments[] = {program.data(), filter.data(), brief.data(), nullptr};
    pid_t child = 0;
    int status = 0;
    return posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

/// Takes the run over at its start, which is the first moment at which the selection is known.
class Isolator : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& program) override {
        const std::vector<std::string> names = selectedTests(program);
        if (names.size() < 2) return;
        std::vector<std::string> failed;
        for (const std::string& name : names) {
            if (!passesAlone(name)) failed.push_back(name);
        }
        for (const std::string& name : failed) std::cout << "FAILED: " << name << '\n';
        std::cout << names.size() - failed.size() << " passed, " << failed.size() << " failed" << std::endl;
        std::_Exit(failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
};

/// Leaves a passing test silent.
class FailurePrinter : public testing::EmptyTestEventListener {
    // GoogleTest is locked while it reports a result, so the name cannot be asked for then.
    void OnTestStart(const testing::TestInfo& test) override { name_ = test.name(); }

    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.failed()) std::cout << name_ << ": " << result << std::flush;
    }

    std::string name_;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    if (GTEST_FLAG_GET(brief)) {
        delete listeners.Release(listeners.default_result_printer());
        listeners.Append(new FailurePrinter);
    }
    listeners.Append(new Isolator);
    return RUN_ALL_TESTS();
}
