// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "fileassignment.h"

#include <QTest>

#include <algorithm>

// How orthel-check -j shares files out: every file once, in runs of neighbours, and no
// worker left without a file while another has files it has not begun.
class FileAssignmentTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Workers ask in turn, or one of them asks for all (the others are busy with a long
    // file): each file is handed out once, and every worker's files ascend one by one
    // within a run.
    void everyFileOnce_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("workers");
        QTest::addColumn<bool>("oneAsks");
        for (const bool oneAsks : {false, true}) {
            for (const auto &[files, workers] : {std::pair{1, 1}, {2, 2}, {3, 3}, {10, 3}, {100, 4}, {1000, 7}}) {
                QTest::addRow("%d files, %d workers%s", files, workers, oneAsks ? ", one asks" : "") << files << workers << oneAsks;
            }
        }
    }

    void everyFileOnce()
    {
        QFETCH(int, files);
        QFETCH(int, workers);
        QFETCH(bool, oneAsks);
        FileAssignment assignment(files, workers);
        QList<int> given(files, 0);
        QList<QList<qsizetype>> taken(workers);
        // Each worker's first file, as the checker hands them out.
        for (int worker = 0; worker < workers; ++worker) {
            const qsizetype file = assignment.next(worker);
            QVERIFY(file >= 0);
            taken[worker].append(file);
        }
        for (int worker = 0;; worker = oneAsks ? 0 : (worker + 1) % workers) {
            const qsizetype file = assignment.next(worker);
            if (file < 0) {
                break;
            }
            taken[worker].append(file);
        }
        for (int worker = 0; worker < workers; ++worker) {
            QCOMPARE(assignment.next(worker), qsizetype(-1));
            int jumps = 0;
            for (const qsizetype file : taken.at(worker)) {
                QVERIFY(file < files);
                ++given[int(file)];
            }
            for (qsizetype i = 1; i < taken.at(worker).size(); ++i) {
                jumps += taken.at(worker).at(i) != taken.at(worker).at(i - 1) + 1 ? 1 : 0;
            }
            // Runs of neighbours: a worker starts a new run far less often than it takes a file.
            QVERIFY2(jumps <= taken.at(worker).size() / 2 + 1, qPrintable(QString::number(jumps)));
        }
        QCOMPARE(given, QList<int>(files, 1));
    }

    // The first runs share a short list evenly and are never longer than maxRun, so that
    // few reports wait for an earlier file.
    void firstRuns_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("workers");
        QTest::addColumn<QList<qsizetype>>("firsts");
        QTest::newRow("even") << 12 << 4 << QList<qsizetype>{0, 3, 6, 9};
        QTest::newRow("uneven") << 10 << 4 << QList<qsizetype>{0, 3, 6, 9};
        // The checker starts no more workers than files; one more finds none.
        QTest::newRow("more workers than files") << 2 << 3 << QList<qsizetype>{0, 1, -1};
        const qsizetype run = FileAssignment::maxRun;
        QTest::newRow("long list") << 1000 << 3 << QList<qsizetype>{0, run, 2 * run};
    }

    void firstRuns()
    {
        QFETCH(int, files);
        QFETCH(int, workers);
        QFETCH(QList<qsizetype>, firsts);
        FileAssignment assignment(files, workers);
        QList<qsizetype> found;
        for (int worker = 0; worker < workers; ++worker) {
            found.append(assignment.next(worker));
        }
        QCOMPARE(found, firsts);
    }

    // A worker whose run is done takes the next run from the front while there is one,
    // then half of the longest run left; the owner keeps the files it is about to check.
    void stealsHalfOfTheLongestRun()
    {
        FileAssignment assignment(8, 2);
        QCOMPARE(assignment.next(0), qsizetype(0));
        QCOMPARE(assignment.next(1), qsizetype(4));
        for (const qsizetype file : {5, 6, 7}) {
            QCOMPARE(assignment.next(1), file);
        }
        // Worker 0 still has 1, 2 and 3: worker 1 takes 2 and 3.
        QCOMPARE(assignment.next(1), qsizetype(2));
        QCOMPARE(assignment.next(1), qsizetype(3));
        QCOMPARE(assignment.next(0), qsizetype(1));
        QCOMPARE(assignment.next(0), qsizetype(-1));
        QCOMPARE(assignment.next(1), qsizetype(-1));
    }
};

QTEST_GUILESS_MAIN(FileAssignmentTest)

#include "tst_fileassignment.moc"
