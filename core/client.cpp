// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "client.h"

namespace Orthel
{
Client::Client(QObject *parent)
    : QObject(parent)
{
}
}

#include "moc_client.cpp"
