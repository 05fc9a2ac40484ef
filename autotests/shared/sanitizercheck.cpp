// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// Proof that a sanitized test run really stops at a report: each mode commits one
// fault that the sanitizers catch and then says that it survived. The tests that run
// it pass only when the report is printed and the word "survived" is not.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <climits>

namespace
{
// volatile keeps the compiler from proving the faults at compile time and removing them.
volatile int big = INT_MAX;
volatile int index = 8;

int overflowSignedInt()
{
    return big + 1;
}

int readPastHeapBlock()
{
    int *block = new int[8];
    std::memset(block, 0, 8 * sizeof(int));
    const int value = block[index];
    delete[] block;
    return value;
}

int leakHeapBlock()
{
    // The only pointer is dropped, so the leak check at exit finds the block.
    volatile int *block = new int[32];
    block[0] = 1;
    block = nullptr;
    return 0;
}
}

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s undefined|address|leak\n", argv[0]);
        return 2;
    }
    int result = 0;
    if (std::strcmp(argv[1], "undefined") == 0) {
        result = overflowSignedInt();
    } else if (std::strcmp(argv[1], "address") == 0) {
        result = readPastHeapBlock();
    } else if (std::strcmp(argv[1], "leak") == 0) {
        result = leakHeapBlock();
    } else {
        return 2;
    }
    std::printf("survived %d\n", result);
    return 0;
}
