// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "loader.h"
#include "settings.h"
#include "settingsimpl.h"
#include "storagereset.h"
#include "test-config.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>

namespace
{
// Takes the list by value, so the caller's list keeps its order. The store hands out its ignore
// list sorted while Settings::defaultIgnoreList() does not promise an order, so expected lists go
// through here before they are compared. QString's operator< goes by code unit, which puts upper
// case before lower case.
QStringList sorted(QStringList list)
{
    std::sort(list.begin(), list.end());
    return list;
}

using Getter = bool (Orthel::SettingsImpl::*)() const;
using Setter = bool (Orthel::SettingsImpl::*)(bool);
}

// Qt needs both pointer types as metatypes before addColumn() and QFETCH can carry them in the
// flagSetters table. The macro specialises a Qt template, so it has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Getter)
Q_DECLARE_METATYPE(Setter)

// The store of a process with one backend "Test" serving de_DE, en_US and fr_FR.
class SettingsImplTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this once, before the first test. The order inside matters: the plugin path
    // and the check for empty storage must both come before openLoader(), because the store reads
    // its configuration when the loader is made.
    void initTestCase()
    {
        // setLibraryPaths() replaces the whole search list instead of adding to it, so backends
        // installed on the machine are not looked up through it and the set of languages stays the
        // one the tests expect.
        QCoreApplication::setLibraryPaths({QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/settings")});
        // A file left by an earlier run would be read into the store and make
        // firstRestore_givesDefaults() fail for a reason hard to see there, so the run stops here
        // instead.
        QVERIFY(!QFile::exists(storage().fileName()));
        QVERIFY(Orthel::Loader::openLoader());
    }

    // Runs first, on the state restored from empty storage when the loader was made.
    void firstRestore_givesDefaults()
    {
        const Orthel::SettingsImpl *settings = store();
        QVERIFY(settings->defaultClient().isEmpty());
        QCOMPARE(settings->defaultLanguage(), QLocale::system().name());
        QVERIFY(settings->preferredLanguages().isEmpty());
        // The switch is the inverse of the default function: defaultSkipUppercase() is false, so
        // upper-case words are checked.
        QVERIFY(settings->checkUppercase());
        QVERIFY(settings->skipRunTogether());
        QVERIFY(settings->backgroundCheckerEnabled());
        QVERIFY(!settings->checkerEnabledByDefault());
        QVERIFY(settings->autodetectLanguage());
        QVERIFY(!settings->checkAllLanguages());
        QCOMPARE(settings->disablePercentageWordError(), 90);
        QCOMPARE(settings->disableWordErrorCount(), 100);
        QCOMPARE(settings->currentIgnoreList(), sorted(Orthel::Settings::defaultIgnoreList()));
        QVERIFY(!settings->modified());
    }

    // Also runs before init() has cleared anything: the very first saves of a user. Only
    // what the user changed is written, so that the defaults of a later version apply
    // to everything else.
    void firstSave_writesOnlyTheChangedKeysInIniFormat()
    {
        // Nothing has been set yet, so this save must leave no key behind. The check below holds
        // whether the file is missing or merely empty, since QSettings reports no keys in both
        // cases.
        store()->save();
        const QString expectedPath = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/NUVO/Orthel.conf");
        QCOMPARE(storage().fileName(), expectedPath);
        // Opened by explicit path and format instead of through storage(), so that the location
        // and the INI format are tested independently of the helper.
        QVERIFY(QSettings(expectedPath, QSettings::IniFormat).allKeys().isEmpty());

        QVERIFY(store()->setCheckUppercase(false));
        QVERIFY(store()->addWordToIgnore(QStringLiteral("Orthelish")));
        store()->save();
        QVERIFY(!store()->modified());
        const QSettings file(expectedPath, QSettings::IniFormat);
        const QString ignoreKey = QStringLiteral("ignore_") + QLocale::system().name();
        // Two changes give exactly two keys. The ignore list has one key per language, made of the
        // prefix and the default language, which is still the system locale here. Both sides are
        // sorted so that the order of allKeys() does not matter.
        QCOMPARE(sorted(file.allKeys()), sorted({QStringLiteral("checkUppercase"), ignoreKey}));
        QCOMPARE(file.value(QStringLiteral("checkUppercase")).toBool(), false);
        QCOMPARE(file.value(ignoreKey).toStringList(), store()->currentIgnoreList());
        // The key holds the whole list and not just the addition: 15 default names plus
        // "Orthelish" make 16.
        QCOMPARE(file.value(ignoreKey).toStringList().size(), 16);
    }

    // Two applications of the user save one after the other: the later one writes back
    // only what it changed itself, never the values it read at start over the other's.
    void save_keepsWhatAnotherApplicationStoredMeanwhile()
    {
        // Saving and restoring first gives the store a known fr_FR that it has read and not
        // changed since. That is the stale value which must not reach the file later.
        Orthel::SettingsImpl *settings = store();
        QVERIFY(settings->setDefaultLanguage(QStringLiteral("fr_FR")));
        settings->save();
        settings->restore();

        // The other application, after this one has read the configuration.
        {
            // The block ends the life of this QSettings, whose destructor writes pending changes,
            // so the other application's values are in the file before the store saves.
            QSettings other = storage();
            other.setValue(QStringLiteral("defaultLanguage"), QStringLiteral("de_DE"));
            other.setValue(QStringLiteral("autodetectLanguage"), false);
            other.setValue(QStringLiteral("preferredLanguages"), QStringList{QStringLiteral("de_DE"), QStringLiteral("en_US")});
        }
        // The only value changed since the restore, so the only key the next save may write. The
        // store read fr_FR at its restore, yet de_DE has to survive in the file.
        QVERIFY(settings->setSkipRunTogether(false));
        settings->save();

        const QSettings stored = storage();
        QCOMPARE(stored.value(QStringLiteral("defaultLanguage")).toString(), QStringLiteral("de_DE"));
        QCOMPARE(stored.value(QStringLiteral("autodetectLanguage")).toBool(), false);
        QCOMPARE(stored.value(QStringLiteral("preferredLanguages")).toStringList(), (QStringList{QStringLiteral("de_DE"), QStringLiteral("en_US")}));
        QCOMPARE(stored.value(QStringLiteral("skipRunTogether")).toBool(), false);
        QVERIFY(!settings->modified());

        // Saved once, a value counts as changed again only when it is set again.
        {
            // The store set this switch to false and saved it; the file now says true. If save()
            // left the key marked as changed, the save below would write false over it again.
            QSettings other = storage();
            other.setValue(QStringLiteral("skipRunTogether"), true);
        }
        QVERIFY(settings->setCheckerEnabledByDefault(true));
        settings->save();
        QCOMPARE(storage().value(QStringLiteral("skipRunTogether")).toBool(), true);
        QCOMPARE(storage().value(QStringLiteral("checkerEnabledByDefault")).toBool(), true);
    }

    // Qt Test calls init() before each test function and before each data row, wherever it is
    // declared in the class. Tests below count on it: flagSetters(), for one, expects modified()
    // to be false without clearing it first.
    void init()
    {
        resetStorage();
    }

    // Pins the size and two positions of the unsorted list. Putting the names into a set and still
    // counting 15 proves that there are no duplicates, and the last check that each entry is a
    // single non-empty word. Adding a name also changes the 16 expected in the first save test.
    void defaultIgnoreList_isFifteenNames()
    {
        const QStringList names = Orthel::Settings::defaultIgnoreList();
        QCOMPARE(names.size(), 15);
        QCOMPARE(names.at(7), QStringLiteral("Orthel"));
        QCOMPARE(names.at(9), QStringLiteral("Qt"));
        QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), 15);
        QVERIFY(std::none_of(names.cbegin(), names.cend(), [](const QString &name) {
            return name.isEmpty() || name.contains(QLatin1Char(' '));
        }));
    }

    // Compares with literal values, because other tests take these functions as their expected
    // values and would not notice a changed default.
    void defaultFunctions()
    {
        QCOMPARE(Orthel::Settings::defaultSkipUppercase(), false);
        QCOMPARE(Orthel::Settings::defaultAutodetectLanguage(), true);
        QCOMPARE(Orthel::Settings::defaultBackgroundCheckerEnabled(), true);
        QCOMPARE(Orthel::Settings::defaultCheckerEnabledByDefault(), false);
        QCOMPARE(Orthel::Settings::defauktSkipRunTogether(), true);
        QCOMPARE(Orthel::Settings::defaultCheckAllLanguages(), false);
        QCOMPARE(Orthel::Settings::defaultDefaultLanguage(), QLocale::system().name());
        QVERIFY(Orthel::Settings::defaultPreferredLanguages().isEmpty());
    }

    // Each row pairs the getter and setter of one switch as member pointers, so a single test body
    // covers them all. A new switch needs only a row here, provided its functions have the same
    // signatures.
    void flagSetters_data()
    {
        QTest::addColumn<Getter>("getter");
        QTest::addColumn<Setter>("setter");
        QTest::newRow("checkUppercase") << &Orthel::SettingsImpl::checkUppercase << &Orthel::SettingsImpl::setCheckUppercase;
        QTest::newRow("autodetectLanguage") << &Orthel::SettingsImpl::autodetectLanguage << &Orthel::SettingsImpl::setAutodetectLanguage;
        QTest::newRow("skipRunTogether") << &Orthel::SettingsImpl::skipRunTogether << &Orthel::SettingsImpl::setSkipRunTogether;
        QTest::newRow("checkerEnabledByDefault") << &Orthel::SettingsImpl::checkerEnabledByDefault << &Orthel::SettingsImpl::setCheckerEnabledByDefault;
        QTest::newRow("backgroundCheckerEnabled") << &Orthel::SettingsImpl::backgroundCheckerEnabled << &Orthel::SettingsImpl::setBackgroundCheckerEnabled;
        QTest::newRow("checkAllLanguages") << &Orthel::SettingsImpl::checkAllLanguages << &Orthel::SettingsImpl::setCheckAllLanguages;
    }

    void flagSetters()
    {
        QFETCH(Getter, getter);
        QFETCH(Setter, setter);
        Orthel::SettingsImpl *settings = store();
        QSignalSpy changed(Orthel::Loader::openLoader(), &Orthel::Loader::configurationChanged);
        // Read instead of assumed, because the defaults differ: checkerEnabledByDefault and
        // checkAllLanguages start false, the others true.
        const bool initial = (settings->*getter)();

        // A setter returns whether it changed the value. Setting the current value again returns
        // false and must not mark the store as modified.
        QVERIFY(!(settings->*setter)(initial));
        QVERIFY(!settings->modified());
        QVERIFY((settings->*setter)(!initial));
        QCOMPARE((settings->*getter)(), !initial);
        QVERIFY(settings->modified());
        // Switches change silently; configurationChanged is emitted for the default language and
        // the default client.
        QCOMPARE(changed.count(), 0);

        settings->save();
        QVERIFY(!settings->modified());
        // Restoring reads the value back from storage, which shows that it was really saved and
        // not just still in memory.
        settings->restore();
        QCOMPARE((settings->*getter)(), !initial);
    }

    // Stored under a key of its own, read back as any other switch, and off without it.
    void checkAllLanguages_storedUnderItsKey()
    {
        Orthel::SettingsImpl *settings = store();
        QVERIFY(!settings->checkAllLanguages());
        QVERIFY(settings->setCheckAllLanguages(true));
        settings->save();
        QCOMPARE(storage().value(QStringLiteral("checkAllLanguages")).toBool(), true);
        // An INI file holds text, so a switch can come back as the string "false". Were any
        // non-empty string taken as true, the check below would fail. The temporary QSettings is
        // destroyed at the end of the statement, which writes the change before restore() reads.
        storage().setValue(QStringLiteral("checkAllLanguages"), QStringLiteral("false"));
        settings->restore();
        QVERIFY(!settings->checkAllLanguages());
        storage().remove(QStringLiteral("checkAllLanguages"));
        storage().setValue(QStringLiteral("checkAllLanguages"), QStringLiteral("true"));
        settings->restore();
        QVERIFY(settings->checkAllLanguages());
    }

    // The result is the default language followed by the preferred ones in their order, without
    // empty codes or repeats. In the duplicates row, en comes first, de is added, the empty code
    // and the second de are dropped, and the final en is already there, which leaves en, de.
    void userLanguages_data()
    {
        QTest::addColumn<QString>("defaultLanguage");
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QStringList>("expected");
        const QString en = QStringLiteral("en_US");
        const QString de = QStringLiteral("de_DE");
        const QString fr = QStringLiteral("fr_FR");
        QTest::newRow("default only") << en << QStringList() << QStringList{en};
        QTest::newRow("default first, preferred in order") << en << QStringList{fr, de} << QStringList{en, fr, de};
        QTest::newRow("default among the preferred") << de << QStringList{fr, de, en} << QStringList{de, fr, en};
        QTest::newRow("duplicates and empty codes") << en << QStringList{de, QString(), de, en} << QStringList{en, de};
        QTest::newRow("empty default") << QString() << QStringList{fr} << QStringList{fr};
    }

    void userLanguages()
    {
        QFETCH(QString, defaultLanguage);
        QFETCH(QStringList, preferred);
        QFETCH(QStringList, expected);
        // Written to storage and not through the setters, because setDefaultLanguage() refuses an
        // empty code and the last row could not be set up that way. An empty stored value also
        // differs from a missing key, which would give the system locale.
        storage().setValue(QStringLiteral("defaultLanguage"), defaultLanguage);
        storage().setValue(QStringLiteral("preferredLanguages"), preferred);
        store()->restore();
        QCOMPARE(store()->userLanguages(), expected);
    }

    void setDefaultLanguage_validatesAndNotifies()
    {
        Orthel::SettingsImpl *settings = store();
        QSignalSpy changed(Orthel::Loader::openLoader(), &Orthel::Loader::configurationChanged);
        // A code has to match a language of the backend exactly: an unknown code, one in the wrong
        // case and an empty one are all refused, without a signal or a modified mark.
        QVERIFY(!settings->setDefaultLanguage(QStringLiteral("xx_XX")));
        QVERIFY(!settings->setDefaultLanguage(QStringLiteral("en_us")));
        QVERIFY(!settings->setDefaultLanguage(QString()));
        QVERIFY(!settings->modified());
        QCOMPARE(changed.count(), 0);

        QVERIFY(settings->setDefaultLanguage(QStringLiteral("en_US")));
        QCOMPARE(settings->defaultLanguage(), QStringLiteral("en_US"));
        QVERIFY(settings->modified());
        QCOMPARE(changed.count(), 1);

        // The flag is cleared so that the next checks can tell whether setting the same language
        // again marks the store. It does not, and the signal count stays at 1.
        settings->setModified(false);
        QVERIFY(!settings->setDefaultLanguage(QStringLiteral("en_US")));
        QVERIFY(!settings->modified());
        QCOMPARE(changed.count(), 1);
    }

    void setDefaultClient_acceptsTheCurrentOneAgain()
    {
        Orthel::SettingsImpl *settings = store();
        QSignalSpy changed(Orthel::Loader::openLoader(), &Orthel::Loader::configurationChanged);
        // Client names are case-sensitive: "test" is refused although the backend "Test" exists.
        QVERIFY(!settings->setDefaultClient(QStringLiteral("test")));
        QVERIFY(!settings->setDefaultClient(QString()));
        QVERIFY(!settings->modified());
        QCOMPARE(changed.count(), 0);

        QVERIFY(settings->setDefaultClient(QStringLiteral("Test")));
        QCOMPARE(settings->defaultClient(), QStringLiteral("Test"));
        settings->setModified(false);
        // Unlike setDefaultLanguage(), setting the current client again succeeds, marks the store
        // as modified and emits the signal, hence the count of 2 below.
        QVERIFY(settings->setDefaultClient(QStringLiteral("Test")));
        QVERIFY(settings->modified());
        QCOMPARE(changed.count(), 2);
    }

    void setPreferredLanguages_unvalidatedAndSilent()
    {
        Orthel::SettingsImpl *settings = store();
        QSignalSpy changed(Orthel::Loader::openLoader(), &Orthel::Loader::configurationChanged);
        // The list is already empty, so this is no change and returns false.
        QVERIFY(!settings->setPreferredLanguages({}));
        QVERIFY(!settings->modified());
        const QStringList codes{QStringLiteral("xx"), QStringLiteral("de_DE")};
        QVERIFY(settings->setPreferredLanguages(codes));
        QCOMPARE(settings->preferredLanguages(), codes);
        QVERIFY(settings->modified());
        settings->setModified(false);
        QVERIFY(!settings->setPreferredLanguages(codes));
        QVERIFY(!settings->modified());
        // The same codes in another order count as a change, because userLanguages() keeps the
        // order of the preferred languages.
        QVERIFY(settings->setPreferredLanguages({QStringLiteral("de_DE"), QStringLiteral("xx")}));
        QCOMPARE(changed.count(), 0);
    }

    void ignoreList_editing()
    {
        Orthel::SettingsImpl *settings = store();
        // The list is sorted and freed of duplicates on the way in: b, a, b becomes a, b.
        QVERIFY(settings->setCurrentIgnoreList({QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("b")}));
        QCOMPARE(settings->currentIgnoreList(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
        QVERIFY(settings->modified());
        QVERIFY(settings->ignore(QStringLiteral("a")));
        QVERIFY(!settings->ignore(QStringLiteral("A")));

        settings->setModified(false);
        QVERIFY(!settings->addWordToIgnore(QStringLiteral("a")));
        QVERIFY(!settings->modified());
        QVERIFY(settings->addWordToIgnore(QStringLiteral("B")));
        QVERIFY(settings->modified());
        // "B" stands first because upper-case letters have lower code units than lower-case ones.
        // It is also a different word from "b", as matching is case-sensitive.
        QCOMPARE(settings->currentIgnoreList(), (QStringList{QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("b")}));

        settings->setModified(false);
        // The return value does not say whether the list changed: an empty list gives false, yet
        // the list is emptied and the store marked as modified. Callers that need to know must
        // look at modified().
        QVERIFY(!settings->setCurrentIgnoreList({}));
        QVERIFY(settings->currentIgnoreList().isEmpty());
        QVERIFY(settings->modified());
    }

    void save_emptyIgnoreList_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::newRow("key stored: removed") << true;
        QTest::newRow("key absent: nothing written") << false;
    }

    // An empty list is saved by removing its key, not by storing an empty value. As restore()
    // takes a missing key to mean the default list, the emptied list lasts only until the next
    // restore, in both rows.
    void save_emptyIgnoreList()
    {
        QFETCH(bool, stored);
        Orthel::SettingsImpl *settings = store();
        const QString key = QStringLiteral("ignore_") + settings->defaultLanguage();
        if (stored) {
            QVERIFY(settings->addWordToIgnore(QStringLiteral("stored")));
            settings->save();
            QVERIFY(storage().contains(key));
        }
        // The result is not checked, because an empty list returns false even when it is accepted.
        settings->setCurrentIgnoreList({});
        settings->save();
        QVERIFY(!storage().contains(key));
        QVERIFY(!storage().contains(QStringLiteral("defaultLanguage")));
        settings->restore();
        QCOMPARE(settings->currentIgnoreList(), sorted(Orthel::Settings::defaultIgnoreList()));
    }

    // The two thresholds go only from the file to the store. 42 is taken as it is, while "lots" is
    // no number and gives the default of 100.
    void thresholds_areReadButNeverWritten()
    {
        {
            QSettings edited = storage();
            edited.setValue(QStringLiteral("Orthel_AsYouTypeDisablePercentage"), 42);
            edited.setValue(QStringLiteral("Orthel_AsYouTypeDisableWordCount"), QStringLiteral("lots"));
        }
        Orthel::SettingsImpl *settings = store();
        settings->restore();
        QCOMPARE(settings->disablePercentageWordError(), 42);
        QCOMPARE(settings->disableWordErrorCount(), 100);
        QVERIFY(!settings->modified());

        // With the storage emptied, either threshold would show up again if save() wrote it. The
        // value in memory stays 42 all the same.
        storage().clear();
        settings->save();
        QVERIFY(!storage().contains(QStringLiteral("Orthel_AsYouTypeDisablePercentage")));
        QVERIFY(!storage().contains(QStringLiteral("Orthel_AsYouTypeDisableWordCount")));
        QCOMPARE(settings->disablePercentageWordError(), 42);
    }

    // Values from the file skip the checks of the setters: no backend is called "Gone", and
    // setDefaultLanguage() refuses xx_XX. The ignore list is looked up under the language just
    // read, so ignore_xx_XX is used, and its words come out sorted. Restoring neither marks the
    // store as modified nor emits the signal.
    void restore_takesStoredValuesUnvalidated()
    {
        {
            QSettings edited = storage();
            edited.setValue(QStringLiteral("defaultClient"), QStringLiteral("Gone"));
            edited.setValue(QStringLiteral("defaultLanguage"), QStringLiteral("xx_XX"));
            edited.setValue(QStringLiteral("checkUppercase"), false);
            edited.setValue(QStringLiteral("ignore_xx_XX"), QStringList{QStringLiteral("zeta"), QStringLiteral("eta")});
        }
        QSignalSpy changed(Orthel::Loader::openLoader(), &Orthel::Loader::configurationChanged);
        Orthel::SettingsImpl *settings = store();
        settings->restore();
        QCOMPARE(settings->defaultClient(), QStringLiteral("Gone"));
        QCOMPARE(settings->defaultLanguage(), QStringLiteral("xx_XX"));
        QVERIFY(!settings->checkUppercase());
        QCOMPARE(settings->currentIgnoreList(), (QStringList{QStringLiteral("eta"), QStringLiteral("zeta")}));
        QVERIFY(!settings->modified());
        QCOMPARE(changed.count(), 0);
    }

    void emptyDefaultLanguage_usesBareIgnoreKey()
    {
        {
            QSettings edited = storage();
            // The key is present with an empty value, so the system locale does not step in, and
            // the ignore key is reduced to its prefix. Reading and saving must both use that bare
            // key.
            edited.setValue(QStringLiteral("defaultLanguage"), QString());
            edited.setValue(QStringLiteral("ignore_"), QStringList{QStringLiteral("bare")});
        }
        Orthel::SettingsImpl *settings = store();
        settings->restore();
        QVERIFY(settings->defaultLanguage().isEmpty());
        QCOMPARE(settings->currentIgnoreList(), QStringList{QStringLiteral("bare")});
        settings->addWordToIgnore(QStringLiteral("more"));
        settings->save();
        QCOMPARE(storage().value(QStringLiteral("ignore_")).toStringList(), (QStringList{QStringLiteral("bare"), QStringLiteral("more")}));
    }

    // The list in memory was read for the old default language: saving it under the new
    // language's key would overwrite that language's list with foreign words.
    void saveAfterDefaultLanguageChange_keepsEachLanguagesIgnoreList()
    {
        {
            QSettings edited = storage();
            edited.setValue(QStringLiteral("defaultLanguage"), QStringLiteral("en_US"));
            edited.setValue(QStringLiteral("ignore_en_US"), QStringList{QStringLiteral("colour")});
            edited.setValue(QStringLiteral("ignore_de_DE"), QStringList{QStringLiteral("Strasse")});
        }
        Orthel::SettingsImpl *settings = store();
        settings->restore();
        QVERIFY(settings->addWordToIgnore(QStringLiteral("theatre")));
        // The language changes while the en_US list still has an unsaved word. The save must put
        // "theatre" under ignore_en_US and leave ignore_de_DE alone.
        QVERIFY(settings->setDefaultLanguage(QStringLiteral("de_DE")));
        settings->save();

        QCOMPARE(storage().value(QStringLiteral("ignore_en_US")).toStringList(), (QStringList{QStringLiteral("colour"), QStringLiteral("theatre")}));
        QCOMPARE(storage().value(QStringLiteral("ignore_de_DE")).toStringList(), QStringList{QStringLiteral("Strasse")});
        // Once save() has returned, the store holds the list of the new language, so the next word
        // added goes to de_DE.
        QCOMPARE(settings->currentIgnoreList(), QStringList{QStringLiteral("Strasse")});

        QVERIFY(settings->addWordToIgnore(QStringLiteral("Weg")));
        settings->save();
        QCOMPARE(storage().value(QStringLiteral("ignore_de_DE")).toStringList(), (QStringList{QStringLiteral("Strasse"), QStringLiteral("Weg")}));

        // A language without a stored list starts from the default list.
        QVERIFY(settings->setDefaultLanguage(QStringLiteral("fr_FR")));
        settings->save();
        // The default list taken over for fr_FR is not a change by the user: no key is written for
        // it and the store is not left modified.
        QVERIFY(!storage().contains(QStringLiteral("ignore_fr_FR")));
        QCOMPARE(settings->currentIgnoreList(), sorted(Orthel::Settings::defaultIgnoreList()));
        QCOMPARE(storage().value(QStringLiteral("ignore_de_DE")).toStringList(), (QStringList{QStringLiteral("Strasse"), QStringLiteral("Weg")}));
        QVERIFY(!settings->modified());
    }
};

// Creates a QCoreApplication, so no display is needed, and runs the test slots in the order of
// their declaration. The first two tests depend on that order, so new tests belong after them.
QTEST_GUILESS_MAIN(SettingsImplTest)
#include "tst_settingsimpl.moc"
