// A stand-in for the controller program in start-up tests: writes its
// arguments, one a line, to the file named in QUELT_FAKE_CONTROLLER_ARGS,
// prints one line, then exits with the code in QUELT_FAKE_CONTROLLER_EXIT or,
// without it, runs until it is ended. The connection itself is served by
// fakeController_t inside the test.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (const char *argsFile = std::getenv("QUELT_FAKE_CONTROLLER_ARGS")) {
        // Written beside it and renamed into place: a test waits for the file
        // to exist and must never read it half written.
        const std::string partial = std::string(argsFile) + ".part";
        if (std::FILE *f = std::fopen(partial.c_str(), "w")) {
            for (int i = 1; i < argc; ++i)
                std::fprintf(f, "%s\n", argv[i]);
            if (std::fclose(f) == 0)
                std::rename(partial.c_str(), argsFile);
        }
    }
    std::printf("fake controller running\n");
    std::fflush(stdout);
    if (const char *code = std::getenv("QUELT_FAKE_CONTROLLER_EXIT"))
        return std::atoi(code);
    for (;;)
        pause();
}
