// bcd-probe: calls number-kernel functions named on standard input, one call
// per line, and prints each result line on standard output.
#include <iostream>
#include <string>

#include "ProbeRegistry.h"

int main() {
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::cout << probe::runProbeLine(line) << std::endl; // a driving program reads line by line
    }
    std::cout.flush();
    return 0;
}
