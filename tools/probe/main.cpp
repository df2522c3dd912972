#include <cstdio>

int main() {
    std::fputs("usage: vantrel-probe [options] COMMAND ARGS\n", stderr);
    return 2;
}
