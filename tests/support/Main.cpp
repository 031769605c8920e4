#define DOCTEST_CONFIG_IMPLEMENT
#include <doctest/doctest.h>

#include <ole2.h>

int main(int argc, char** argv)
{
    // As a host does before it logs on.
    OleInitialize(nullptr);
    const int result = doctest::Context(argc, argv).run();
    OleUninitialize();
    return result;
}
