// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_TEST_SIGNALRECORDER_H
#define ORTHEL_TEST_SIGNALRECORDER_H

#include <QMetaMethod>
#include <QObject>
#include <QStringList>

// Records the names of the signals a set of objects emits, in the order they come,
// across all of them; separate QSignalSpy objects cannot tell the order between signals.
class SignalRecorder : public QObject
{
    Q_OBJECT
public:
    // Listens to every signal @p source declares itself (not those of its base classes).
    void listenTo(QObject *source)
    {
        const QMetaObject *meta = source->metaObject();
        const QMetaMethod slot = staticMetaObject.method(staticMetaObject.indexOfSlot("record()"));
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            if (meta->method(i).methodType() == QMetaMethod::Signal) {
                connect(source, meta->method(i), this, slot);
            }
        }
    }

    // What was recorded since the last call.
    QStringList take()
    {
        QStringList names;
        names.swap(m_names);
        return names;
    }

private Q_SLOTS:
    void record()
    {
        m_names << QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name());
    }

private:
    QStringList m_names;
};

#endif
