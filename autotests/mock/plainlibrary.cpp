// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// A shared library that is no Qt plugin at all: no plugin metadata, no instance. The
// loader tests put it among the backends to see that it is refused and passed over.

extern "C" __attribute__((visibility("default"))) int orthelPlainLibraryAnswer()
{
    return 42;
}
