/*
 * Passes the arguments to runProgram and exits with its result.
 */
#include "shell/ProgramEntry.h"

int main(int argc, char *argv[])
{
    return orvane::runProgram(argc, argv);
}
