// A directory of a test's own, removed with all it holds.
#pragma once

#include <string>
#include <vector>

class TempDirectory
{
public:
    explicit TempDirectory(const std::string& prefix = "test");
    TempDirectory(const TempDirectory&) = delete;
    ~TempDirectory();

    const std::string& Path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "\\" + name; }
    std::vector<std::string> Files() const;

    // Copies in a file that was built beside the test program, and answers the copy's path.
    std::string Install(const std::string& builtFile, const std::string& name) const;

private:
    std::string m_path;
};
