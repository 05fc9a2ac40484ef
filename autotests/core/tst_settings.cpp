// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "loader.h"
#include "settings.h"
#include "settingsimpl.h"
#include "signalrecorder.h"
#include "storagereset.h"
#include "test-config.h"

#include <QAbstractListModel>
#include <QCoreApplication>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>

#include <memory>

namespace
{
// The model's roles, as QML and views name them.
enum {
    // The values are spelled out here, so renumbering a role in the model makes these tests fail.
    // model_rowsAndRoles ties each number to its name.
    LanguageCodeRole = Qt::UserRole + 1,
    IsPreferredRole = Qt::UserRole + 2,
    IsDefaultRole = Qt::UserRole + 3,
};

// These three codes have a dictionary in the test backend. The tests use xx_XX for a language that
// has none.
const QString german = QStringLiteral("de_DE");
const QString english = QStringLiteral("en_US");
const QString french = QStringLiteral("fr_FR");

// Collects one role from top to bottom. A row with no data for the role adds an empty string, so
// positions in the result match the model's rows.
QStringList column(const QAbstractItemModel *model, int role)
{
    QStringList values;
    for (int row = 0; row < model->rowCount(); ++row) {
        values << model->index(row, 0).data(role).toString();
    }
    return values;
}

// Gives -1 if no row has the code. An index made from that is invalid and its data reads as false,
// so a check for an unset flag would pass for a missing row too.
int rowOf(const QAbstractItemModel *model, const QString &code)
{
    return column(model, LanguageCodeRole).indexOf(code);
}
}

// Settings objects and their dictionary model in a process with one backend "Test"
// serving de_DE, en_US and fr_FR.
class SettingsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The library paths are replaced, not extended, so plugins installed on the machine cannot add
    // clients or languages to the expected lists. This has to come before the first openLoader(),
    // which needs the test plugins to be found.
    void initTestCase()
    {
        QCoreApplication::setLibraryPaths({QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/settings")});
        QVERIFY(Orthel::Loader::openLoader());
    }

    // Storage is reset before the Settings object is made, so each test and each data row starts
    // from the defaults. The recorder is attached last and therefore sees just what the test
    // itself causes.
    void init()
    {
        resetStorage();
        m_settings = std::make_unique<Orthel::Settings>();
        m_recorder = std::make_unique<SignalRecorder>();
        m_recorder->listenTo(m_settings.get());
    }

    // Pins the interface that QML and string-based connections depend on: names, order,
    // writability and notify signals. Adding, renaming or reordering a member of Settings means
    // updating these lists.
    void metaObject()
    {
        const QMetaObject *meta = m_settings->metaObject();
        QCOMPARE(meta->className(), "Orthel::Settings");
        QStringList methods;
        // Starting at methodOffset() leaves out what QObject contributes, such as destroyed and
        // deleteLater.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            methods << QString::fromLatin1(meta->method(i).name());
        }
        // The meta-object lists signals before other methods, each group in order of declaration,
        // which is why save comes last. defaultClientChanged has no matching entry in the property
        // list below; the client is reached through plain C++ methods.
        const QStringList expectedMethods{
            QStringLiteral("skipUppercaseChanged"),
            QStringLiteral("autodetectLanguageChanged"),
            QStringLiteral("backgroundCheckerEnabledChanged"),
            QStringLiteral("defaultClientChanged"),
            QStringLiteral("defaultLanguageChanged"),
            QStringLiteral("preferredLanguagesChanged"),
            QStringLiteral("skipRunTogetherChanged"),
            QStringLiteral("checkerEnabledByDefaultChanged"),
            QStringLiteral("currentIgnoreListChanged"),
            QStringLiteral("checkAllLanguagesChanged"),
            QStringLiteral("modifiedChanged"),
            QStringLiteral("save"),
        };
        QCOMPARE(methods, expectedMethods);

        QStringList properties;
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            // Packs each property into one string: name, "rw" or "r", the notify signal if there
            // is one, then "constant" if it is so marked. A read-only property with a signal gives
            // "modified r modifiedChanged".
            properties << QString::fromLatin1(property.name()) + (property.isWritable() ? QStringLiteral(" rw") : QStringLiteral(" r"))
                    + (property.hasNotifySignal() ? QLatin1Char(' ') + QString::fromLatin1(property.notifySignal().name()) : QString())
                    + (property.isConstant() ? QStringLiteral(" constant") : QString());
        }
        const QStringList expectedProperties{
            QStringLiteral("skipUppercase rw skipUppercaseChanged"),
            QStringLiteral("autodetectLanguage rw autodetectLanguageChanged"),
            QStringLiteral("backgroundCheckerEnabled rw backgroundCheckerEnabledChanged"),
            QStringLiteral("checkerEnabledByDefault rw checkerEnabledByDefaultChanged"),
            QStringLiteral("skipRunTogether rw skipRunTogetherChanged"),
            QStringLiteral("checkAllLanguages rw checkAllLanguagesChanged"),
            QStringLiteral("currentIgnoreList rw currentIgnoreListChanged"),
            QStringLiteral("preferredLanguages rw preferredLanguagesChanged"),
            QStringLiteral("defaultLanguage rw defaultLanguageChanged"),
            QStringLiteral("dictionaryModel r constant"),
            QStringLiteral("personalWords r constant"),
            QStringLiteral("modified r modifiedChanged"),
        };
        QCOMPARE(properties, expectedProperties);
    }

    // Each switch: a change emits the property's signal, then modifiedChanged; the same
    // value again emits nothing. skipUppercase is the store's checkUppercase inverted.
    void switches_data()
    {
        QTest::addColumn<QByteArray>("property");
        // The value right after a storage reset, that is, the default of the switch.
        QTest::addColumn<bool>("initial");
        QTest::newRow("skipUppercase") << QByteArray("skipUppercase") << false;
        QTest::newRow("autodetectLanguage") << QByteArray("autodetectLanguage") << true;
        QTest::newRow("backgroundCheckerEnabled") << QByteArray("backgroundCheckerEnabled") << true;
        QTest::newRow("checkerEnabledByDefault") << QByteArray("checkerEnabledByDefault") << false;
        QTest::newRow("skipRunTogether") << QByteArray("skipRunTogether") << true;
        QTest::newRow("checkAllLanguages") << QByteArray("checkAllLanguages") << false;
    }

    void switches()
    {
        QFETCH(QByteArray, property);
        QFETCH(bool, initial);
        // The signal name is derived from the property name, as in "skipRunTogether" to
        // "skipRunTogetherChanged". A switch that breaks this pattern cannot be tested by this
        // table.
        const QString changed = QString::fromLatin1(property) + QStringLiteral("Changed");
        QCOMPARE(m_settings->property(property.constData()).toBool(), initial);

        // setProperty() returns false for a name that is not a declared property, so a misspelt
        // row fails here instead of quietly creating a dynamic property.
        QVERIFY(m_settings->setProperty(property.constData(), !initial));
        QCOMPARE(m_recorder->take(), (QStringList{changed, QStringLiteral("modifiedChanged")}));
        QCOMPARE(m_settings->property(property.constData()).toBool(), !initial);
        QVERIFY(m_settings->modified());

        m_settings->setProperty(property.constData(), !initial);
        // take() hands over the recorded signals and empties the recorder, so this list covers the
        // second call alone.
        QCOMPARE(m_recorder->take(), QStringList());
    }

    // Checks the inversion in both directions. The second half changes the store behind the
    // object's back, which shows that Settings reads the value through and keeps no copy.
    void skipUppercase_isTheStoresCheckUppercaseInverted()
    {
        m_settings->setSkipUppercase(true);
        QVERIFY(!store()->checkUppercase());
        store()->setCheckUppercase(true);
        QVERIFY(!m_settings->skipUppercase());
    }

    // The order is the reverse of the switches: modifiedChanged arrives before
    // preferredLanguagesChanged. A handler for the first one must not count on the second having
    // been delivered.
    void preferredLanguages_emitsModifiedFirst()
    {
        // The list is already empty after the reset, so this is no change and emits nothing.
        m_settings->setPreferredLanguages({});
        QCOMPARE(m_recorder->take(), QStringList());

        // Not validated: the user may prefer a language before installing its dictionary.
        const QStringList languages{french, QStringLiteral("xx_XX"), german};
        m_settings->setPreferredLanguages(languages);
        QCOMPARE(m_recorder->take(), (QStringList{QStringLiteral("modifiedChanged"), QStringLiteral("preferredLanguagesChanged")}));
        // The list comes back as given, in the given order and with xx_XX still in it.
        QCOMPARE(m_settings->preferredLanguages(), languages);

        m_settings->setPreferredLanguages(languages);
        QCOMPARE(m_recorder->take(), QStringList());
    }

    // The given list is compared as it stands with the stored one, which is sorted and free of
    // duplicates. So {b, a} counts as a change from {a, b} and emits, although {a, b} is what
    // reads back afterwards.
    void currentIgnoreList_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<bool>("emits");
        QTest::addColumn<QStringList>("after");
        const QString a = QStringLiteral("a");
        const QString b = QStringLiteral("b");
        QTest::newRow("same words, sorted") << QStringList{a, b} << QStringList{a, b} << false << QStringList{a, b};
        QTest::newRow("same words, unsorted") << QStringList{a, b} << QStringList{b, a} << true << QStringList{a, b};
        QTest::newRow("same words, duplicates") << QStringList{a, b} << QStringList{a, b, b} << true << QStringList{a, b};
        QTest::newRow("new words") << QStringList{a} << QStringList{a, b} << true << QStringList{a, b};
        QTest::newRow("emptied") << QStringList{a} << QStringList() << true << QStringList();
        QTest::newRow("empty again") << QStringList() << QStringList() << false << QStringList();
    }

    void currentIgnoreList()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, given);
        QFETCH(bool, emits);
        QFETCH(QStringList, after);
        // The starting list goes straight into the store, which emits nothing through m_settings.
        // Clearing the flag next makes modified() below tell about the tested call alone.
        store()->setCurrentIgnoreList(before);
        store()->setModified(false);

        m_settings->setCurrentIgnoreList(given);
        // Here the list's own signal comes first, as with the switches and unlike the preferred
        // languages.
        const QStringList expected = emits ? QStringList{QStringLiteral("currentIgnoreListChanged"), QStringLiteral("modifiedChanged")} : QStringList();
        QCOMPARE(m_recorder->take(), expected);
        QCOMPARE(m_settings->currentIgnoreList(), after);
        QCOMPARE(m_settings->modified(), emits);
    }

    void defaultClient()
    {
        QCOMPARE(m_settings->clients(), QStringList{QStringLiteral("Test")});
        // A client that no plugin provides is refused without a signal, and the default stays
        // empty.
        m_settings->setDefaultClient(QStringLiteral("Missing"));
        QCOMPARE(m_recorder->take(), QStringList());
        QVERIFY(m_settings->defaultClient().isEmpty());

        const QStringList expected{QStringLiteral("defaultClientChanged"), QStringLiteral("modifiedChanged")};
        m_settings->setDefaultClient(QStringLiteral("Test"));
        QCOMPARE(m_recorder->take(), expected);
        QCOMPARE(m_settings->defaultClient(), QStringLiteral("Test"));
        // The current default again still counts: the store reports it as set.
        m_settings->setDefaultClient(QStringLiteral("Test"));
        QCOMPARE(m_recorder->take(), expected);
    }

    void defaultLanguage_served_emitsAndMovesTheModelsMarker()
    {
        QAbstractListModel *model = m_settings->dictionaryModel();
        // The model is created before the language changes, so the marker has to move in an
        // existing model rather than be read in afresh.
        QSignalSpy dataChanged(model, &QAbstractItemModel::dataChanged);

        m_settings->setDefaultLanguage(german);
        QCOMPARE(m_recorder->take(), (QStringList{QStringLiteral("defaultLanguageChanged"), QStringLiteral("modifiedChanged")}));
        QCOMPARE(m_settings->defaultLanguage(), german);
        // One signal spans the first to the last row, which covers both the row losing the marker
        // and the row gaining it. It names IsDefaultRole alone, so views need not refresh names or
        // check marks.
        QCOMPARE(dataChanged.size(), 1);
        QCOMPARE(dataChanged.at(0).at(0).toModelIndex(), model->index(0, 0));
        QCOMPARE(dataChanged.at(0).at(1).toModelIndex(), model->index(model->rowCount() - 1, 0));
        QCOMPARE(dataChanged.at(0).at(2).value<QList<int>>(), QList<int>{IsDefaultRole});
        for (int row = 0; row < model->rowCount(); ++row) {
            // Tests each row, so a marker left behind on another language would fail as well.
            QCOMPARE(model->index(row, 0).data(IsDefaultRole).toBool(), row == rowOf(model, german));
        }

        // Setting the same language again is silent in both the object and the model, in contrast
        // to setDefaultClient().
        m_settings->setDefaultLanguage(german);
        QCOMPARE(m_recorder->take(), QStringList());
        QCOMPARE(dataChanged.size(), 1);
    }

    // The store refuses a language no backend serves; nothing may claim it became the
    // default, and the model keeps marking the default that is in force.
    void defaultLanguage_refusedByStore_emitsNothing()
    {
        // Puts a known default in force first; otherwise there would be no marked row to prove
        // unchanged. The signals and the modified flag from this step are cleared below, before
        // the refused call.
        m_settings->setDefaultLanguage(english);
        QAbstractListModel *model = m_settings->dictionaryModel();
        m_recorder->take();
        store()->setModified(false);
        QSignalSpy dataChanged(model, &QAbstractItemModel::dataChanged);

        m_settings->setDefaultLanguage(QStringLiteral("xx_XX"));
        QCOMPARE(m_recorder->take(), QStringList());
        QCOMPARE(dataChanged.size(), 0);
        QCOMPARE(m_settings->defaultLanguage(), english);
        QVERIFY(!m_settings->modified());
        // The marker must agree with defaultLanguage() after the refusal. Moving it before asking
        // the store would leave it on no row at all, as xx_XX has none.
        QVERIFY(model->index(rowOf(model, english), 0).data(IsDefaultRole).toBool());
    }

    // Only what this process changed is written, so that another application's values stay.
    void save_withNothingModified_stillEmitsButWritesNothing()
    {
        // The key's absence from storage is checked before and after, because reading the setting
        // would give its default either way and could not show whether save() wrote it.
        QVERIFY(!m_settings->modified());
        QVERIFY(!storage().contains(QStringLiteral("checkUppercase")));
        m_settings->save();
        QCOMPARE(m_recorder->take(), QStringList{QStringLiteral("modifiedChanged")});
        QVERIFY(!storage().contains(QStringLiteral("checkUppercase")));

        // The default is true, so false is a real change and sets the modified flag that save()
        // acts on.
        m_settings->setSkipRunTogether(false);
        m_recorder->take();
        // Calls save() by name, as QML does. invokeMethod() returns false if it is no longer a
        // slot or invokable.
        QVERIFY(QMetaObject::invokeMethod(m_settings.get(), "save"));
        QCOMPARE(m_recorder->take(), QStringList{QStringLiteral("modifiedChanged")});
        QVERIFY(!m_settings->modified());
        QCOMPARE(storage().value(QStringLiteral("skipRunTogether")).toBool(), false);
    }

    // Only the object through which a change was made emits; a change made on the store
    // directly (as a speller handle clearing the modified flag) reaches no object.
    void twoObjects_shareTheStore()
    {
        // A second object over the same store, with its own recorder so that signals can be told
        // apart by sender.
        Orthel::Settings other;
        SignalRecorder otherRecorder;
        otherRecorder.listenTo(&other);

        m_settings->setPreferredLanguages({german});
        // The two signals are modifiedChanged and preferredLanguagesChanged. The other object sees
        // the new list and flag when asked, but stays silent, so code holding it has to read again
        // rather than wait for a signal.
        QCOMPARE(m_recorder->take().size(), 2);
        QCOMPARE(other.preferredLanguages(), QStringList{german});
        QVERIFY(other.modified());
        QCOMPARE(otherRecorder.take(), QStringList());

        store()->setModified(false);
        QVERIFY(!m_settings->modified());
        QCOMPARE(m_recorder->take(), QStringList());
    }

    void dictionaryModel_isMadeOnceAndOwned()
    {
        QAbstractListModel *model = m_settings->dictionaryModel();
        QVERIFY(model);
        QCOMPARE(model->metaObject()->className(), "Orthel::DictionaryModel");
        // The getter and the property must both give the first object again. A new model per call
        // would leave QML bindings and C++ callers looking at different instances.
        QCOMPARE(m_settings->dictionaryModel(), model);
        QCOMPARE(m_settings->property("dictionaryModel").value<QAbstractListModel *>(), model);
        QCOMPARE(model->parent(), m_settings.get());
        // QPointer turns null when its object is destroyed, so it can be tested after the raw
        // pointer has become dangling.
        const QPointer<QAbstractListModel> guard(model);
        // Destroying Settings deletes the model as its child. Callers must not delete the model or
        // use it beyond the life of its Settings object.
        m_settings.reset();
        QVERIFY(guard.isNull());
    }

    void model_rowsAndRoles()
    {
        // Both values are set before the first dictionaryModel() call, because the preferred flags
        // are read when the model is made.
        store()->setPreferredLanguages({french});
        store()->setDefaultLanguage(english);
        const QAbstractListModel *model = m_settings->dictionaryModel();

        const QStringList names = column(model, Qt::DisplayRole);
        QCOMPARE(names.size(), 3);
        QStringList sortedNames = names;
        std::sort(sortedNames.begin(), sortedNames.end());
        // Rows are ordered by display name, compared with QString's operator<, and not by language
        // code.
        QCOMPARE(names, sortedNames);
        const Orthel::Loader *loader = Orthel::Loader::openLoader();
        const QStringList codes = column(model, LanguageCodeRole);
        for (int row = 0; row < codes.size(); ++row) {
            QCOMPARE(names.at(row), loader->languageNameForCode(codes.at(row)));
            const QModelIndex index = model->index(row, 0);
            const bool preferred = codes.at(row) == french;
            // Whole QVariants are compared, so an invalid one fails instead of passing as false.
            // The check state is a bool, not a Qt::CheckState value.
            QCOMPARE(index.data(Qt::CheckStateRole), QVariant(preferred));
            QCOMPARE(index.data(IsPreferredRole), QVariant(preferred));
            QCOMPARE(index.data(IsDefaultRole), QVariant(codes.at(row) == english));
            QVERIFY(!index.data(Qt::EditRole + 100).isValid());
            // Qt::ItemIsUserCheckable is absent, so a stock item view does not toggle a row by
            // itself; the change comes from a caller of setData().
            QCOMPARE(model->flags(index), Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren);
        }
        QCOMPARE(QSet<QString>(codes.cbegin(), codes.cend()), (QSet<QString>{german, english, french}));
        // Three rows have numbers 0 to 2. Row 3 gives an invalid index, and its data is an invalid
        // QVariant.
        QVERIFY(!model->index(3, 0).data(Qt::DisplayRole).isValid());
        QVERIFY(!QModelIndex().data(Qt::DisplayRole).isValid());
        QCOMPARE(model->rowCount(model->index(0, 0)), 3);

        const QHash<int, QByteArray> roles{
            {Qt::DisplayRole, "display"},
            {Qt::CheckStateRole, "checked"},
            {LanguageCodeRole, "languageCode"},
            {IsPreferredRole, "isPreferred"},
            {IsDefaultRole, "isDefault"},
        };
        // Compares the whole table, so the standard roles that QAbstractItemModel would name, such
        // as "edit" or "decoration", must not appear.
        QCOMPARE(model->roleNames(), roles);
    }

    // The value is never read: every accepted call toggles the row, through
    // Settings::setPreferredLanguages with the codes in display-name order.
    void model_toggleTwice_restoresThePreferredList()
    {
        // xx_XX has no dictionary, so no row; it stays in the list written back.
        store()->setPreferredLanguages({QStringLiteral("xx_XX"), french});
        QAbstractListModel *model = m_settings->dictionaryModel();
        QSignalSpy dataChanged(model, &QAbstractItemModel::dataChanged);
        const QModelIndex index = model->index(rowOf(model, german), 0);
        QVERIFY(!index.data(Qt::CheckStateRole).toBool());
        const QStringList before = m_settings->preferredLanguages();

        // Passes false on an unchecked row, and the row still becomes checked: the value has no
        // influence. A caller that wants a definite state has to read the current one first.
        QVERIFY(model->setData(index, false, Qt::CheckStateRole));
        QVERIFY(index.data(Qt::CheckStateRole).toBool());
        QVERIFY(index.data(IsPreferredRole).toBool());
        // The same two signals in the same order as a direct setPreferredLanguages() call, which
        // shows that the model writes through its Settings parent.
        QCOMPARE(m_recorder->take(), (QStringList{QStringLiteral("modifiedChanged"), QStringLiteral("preferredLanguagesChanged")}));
        QStringList expected{german, french, QStringLiteral("xx_XX")};
        QStringList byName = expected;
        // Works out the expected order from the loader's names instead of a fixed list, so the
        // test holds whatever the languages are called in the current locale. It covers xx_XX too,
        // which is sorted by what the loader returns for it.
        std::sort(byName.begin(), byName.end(), [loader = Orthel::Loader::openLoader()](const QString &a, const QString &b) {
            return loader->languageNameForCode(a) < loader->languageNameForCode(b);
        });
        QCOMPARE(m_settings->preferredLanguages(), byName);
        QCOMPARE(dataChanged.size(), 1);
        QCOMPARE(dataChanged.at(0).at(0).toModelIndex(), index);
        // Top left and bottom right are the same index: toggling touches one row.
        QCOMPARE(dataChanged.at(0).at(1).toModelIndex(), index);
        // Asks just for the check state among the reported roles, leaving the model free to name
        // others, such as IsPreferredRole.
        QVERIFY(dataChanged.at(0).at(2).value<QList<int>>().contains(Qt::CheckStateRole));

        QVERIFY(model->setData(index, true, Qt::CheckStateRole));
        QVERIFY(!index.data(Qt::CheckStateRole).toBool());
        QCOMPARE(m_recorder->take(), (QStringList{QStringLiteral("modifiedChanged"), QStringLiteral("preferredLanguagesChanged")}));
        // Taking the language out keeps the others in name order.
        byName.removeOne(german);
        QCOMPARE(m_settings->preferredLanguages(), byName);
        // Compared as sets because the order of the original list need not come back. {xx_XX,
        // french} may return as {french, xx_XX} after two toggles.
        QCOMPARE(QSet<QString>(byName.cbegin(), byName.cend()), QSet<QString>(before.cbegin(), before.cend()));
    }

    void model_refusedEdits_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::newRow("edit role") << QStringLiteral("edit role");
        QTest::newRow("index of another model") << QStringLiteral("foreign index");
        QTest::newRow("invalid index") << QStringLiteral("invalid index");
        // Nobody to keep the preferred list: reporting a toggle nobody stores would be a lie.
        QTest::newRow("no Settings parent") << QStringLiteral("orphan");
    }

    void model_refusedEdits()
    {
        QFETCH(QString, edit);
        QAbstractListModel *model = m_settings->dictionaryModel();
        QSignalSpy dataChanged(model, &QAbstractItemModel::dataChanged);
        QStringListModel other({QStringLiteral("one")});
        std::unique_ptr<QAbstractListModel> orphan;

        // Starts as true so that a branch that failed to store its result would be caught by the
        // check below.
        bool accepted = true;
        if (edit == QLatin1String("edit role")) {
            // The row is valid and the role alone is wrong, so the refusal can be traced to the
            // role.
            accepted = model->setData(model->index(0, 0), true, Qt::EditRole);
        } else if (edit == QLatin1String("foreign index")) {
            // The index is valid but belongs to the string list model. Accepting its row number
            // would toggle an unrelated language, so the call is refused with a warning that names
            // the other model.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is for model QStringListModel")));
            accepted = model->setData(other.index(0, 0), true, Qt::CheckStateRole);
        } else if (edit == QLatin1String("invalid index")) {
            accepted = model->setData(QModelIndex(), true, Qt::CheckStateRole);
        } else {
            // Removing the parent also ends Settings' ownership, so the unique_ptr takes over and
            // deletes the model when the test returns.
            model->setParent(nullptr);
            orphan.reset(model);
            accepted = model->setData(model->index(0, 0), true, Qt::CheckStateRole);
        }
        QVERIFY(!accepted);
        QCOMPARE(dataChanged.size(), 0);
        // The preferred list is empty after the reset, so row 0 starts unchecked. A refused edit
        // must leave the row, the list and the signals alone.
        QVERIFY(!model->index(0, 0).data(Qt::CheckStateRole).toBool());
        QVERIFY(m_settings->preferredLanguages().isEmpty());
        QCOMPARE(m_recorder->take(), QStringList());
    }

    // The model is read when it is made; later changes of the preferred languages
    // show in the next Settings object's model.
    void model_isNotReloaded()
    {
        // Creates the model while no language is preferred. The change that follows reaches the
        // store but not this model's check marks.
        QAbstractListModel *model = m_settings->dictionaryModel();
        m_settings->setPreferredLanguages({german});
        QVERIFY(!model->index(rowOf(model, german), 0).data(Qt::CheckStateRole).toBool());
        // A new Settings object makes its own model from the shared store, so it picks up the
        // preferred language without a save().
        Orthel::Settings other;
        QAbstractListModel *fresh = other.dictionaryModel();
        QVERIFY(fresh->index(rowOf(fresh, german), 0).data(Qt::CheckStateRole).toBool());
    }

private:
    std::unique_ptr<Orthel::Settings> m_settings;
    // Declared after m_settings and so destroyed before it, which means the recorder never
    // outlives the object it listens to at the end of the run.
    std::unique_ptr<SignalRecorder> m_recorder;
};

QTEST_GUILESS_MAIN(SettingsTest)

#include "tst_settings.moc"
