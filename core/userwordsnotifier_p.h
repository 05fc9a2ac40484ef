// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_USERWORDSNOTIFIER_P_H
#define ORTHEL_USERWORDSNOTIFIER_P_H

#include "orthelcore_export.h"

#include <QObject>

namespace Orthel
{
/**
 * Tells every listener of the process that the user's words of a language changed here,
 * through any speller or PersonalWords object. The signal may be emitted from any thread;
 * listeners connect with the default connection type and get it in their own thread.
 */
class ORTHELCORE_EXPORT UserWordsNotifier : public QObject
{
    Q_OBJECT
public:
    /// The notifier of the process; null once the library's static objects are destroyed.
    static UserWordsNotifier *instance();

Q_SIGNALS:
    void changed(const QString &language);
};
}

#endif
