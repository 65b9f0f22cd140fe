// main() of a program that holds one test (testmain.h)
#include "tests/support/testmain.h"

int main(int argc, char **argv)
{
    return selvanetest::main(argc, argv, nullptr, 0);
}
