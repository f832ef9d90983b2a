#pragma once

#include <gmock/gmock.h>

#include "Baker/Core/Bakery.h"
#include "Baker/Core/Files.h"
#include "Tests/Support/TemporaryFolder.h"

namespace baker {

/// Bakes a temporary content folder into a temporary data folder.
class BakerTest : public testing::Test {
protected:
    void write(const std::string& path, const std::string& text) const { content_.write(path, text); }
    void writeSvg(const std::string& path, const std::string& body) const {
        write(path, "<svg viewBox='0 0 40 40'>\n" + body + "</svg>");
    }

    BakeReport bake() const { return Bakery(options_, allJobKinds()).bake(); }
    /// The sources that had to be baked, all without a fault.
    std::vector<std::string> bakeCleanly() const {
        const BakeReport report = bake();
        EXPECT_THAT(report.errors, testing::IsEmpty());
        return report.baked;
    }

    bool exists(const std::string& path) const { return std::filesystem::exists(options_.data / path); }
    std::string output(const std::string& path) const { return readFile(options_.data / path).value(); }

    engine::TemporaryFolder content_;
    engine::TemporaryFolder data_;
    BakeOptions options_{.content = content_.path(), .data = data_.path(), .threads = 2};
};

}  // namespace baker
