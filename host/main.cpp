// Program entry. The desktop shell is built on the calculator's kernels; until
// it exists the program only reports what it is.
#include <cstdio>

int main(int, char**) {
    std::printf("Quandrel Desktop\n");
    return 0;
}
