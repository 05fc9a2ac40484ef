// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_CLIENT_H
#define ORTHEL_CLIENT_H

#include "orthelcore_export.h"

#include <QObject>
#include <QStringList>

namespace Orthel
{
class SpellerPlugin;

/**
 * The entry point of a spelling backend.
 *
 * A backend is a Qt plugin whose root instance derives from Client and lists
 * "org.nuvo.orthel.Client" among its interfaces (Q_INTERFACES(Orthel::Client)).
 * The loader asks it once for its languages(), name() and priority(), and then
 * calls createSpeller() whenever a speller for one of its languages is needed.
 *
 * All four answers except createSpeller() must stay the same for the life of the
 * process. The core never deletes a client.
 *
 * \since 0.1
 * \sa SpellerPlugin, Loader
 */
class ORTHELCORE_EXPORT Client : public QObject
{
    Q_OBJECT
public:
    /// A backend whose QObject parent is @p parent; the plugin loader makes it without one.
    explicit Client(QObject *parent = nullptr);

    /**
     * Rank of this backend among the backends serving the same language:
     * the larger value wins. Only the order of the values matters.
     */
    virtual int priority() const = 0;

    /**
     * A new speller for @p language, one of the codes of languages().
     * The caller owns the result; null means no speller could be made.
     */
    virtual SpellerPlugin *createSpeller(const QString &language) = 0;

    /// The language codes (such as "en_US") this backend has dictionaries for.
    virtual QStringList languages() const = 0;

    /// The backend's name, as the user picks it for the default client.
    virtual QString name() const = 0;
};
}

Q_DECLARE_INTERFACE(Orthel::Client, "org.nuvo.orthel.Client")

#endif
