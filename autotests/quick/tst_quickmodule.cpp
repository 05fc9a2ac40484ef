// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The QML module org.nuvo.orthel as the engine loads it from <build>/qml: its types,
// its embedded module definition and the plugin's metadata.

#include "quickfixture.h"
#include "test-config.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QtQml/private/qqmlmetatype_p.h>

namespace
{
// Compared byte for byte by embeddedQmldirIsExact with three copies of the module definition, so
// the order of the lines and the closing empty line count. A change to the module's name, plugin,
// class name or dependencies has to be repeated here.
const QByteArray expectedQmldir = "module org.nuvo.orthel\n"
                                  "linktarget orthelquickplugin\n"
                                  "optional plugin OrthelQuick\n"
                                  "classname org_nuvo_orthelPlugin\n"
                                  "typeinfo orthelquickplugin.qmltypes\n"
                                  "depends QtQuick\n"
                                  "prefer :/qt/qml/org/nuvo/orthel/\n"
                                  "\n";

// A file that cannot be opened gives an empty array, so a missing file shows up as a failed
// comparison in the caller and not as an error of its own.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

// The tests share one engine and one settings store, and the storage is reset once, in
// initTestCase. What a test changes therefore stays for the next: settingsElementsShareOneStore
// leaves skipUppercase flipped, while settingsCheckAllLanguagesInQml expects its switch off at the
// start and puts it back.
class QuickModuleTest : public QObject
{
    Q_OBJECT

    QQmlEngine *m_engine = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        // This replaces the whole list of plugin directories. QTEST_MAIN has created the
        // application by now, so the platform plugin was already found through the default paths.
        QCoreApplication::setLibraryPaths({QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/quick")});
        resetStorage();
        m_engine = new QQmlEngine(this);
    }

    void importsAndCreatesBothTypes_data()
    {
        QTest::addColumn<QByteArray>("import");
        QTest::newRow("version 1.0") << QByteArray("import org.nuvo.orthel 1.0\n");
        QTest::newRow("no version") << QByteArray("import org.nuvo.orthel\n");
    }

    void importsAndCreatesBothTypes()
    {
        QFETCH(QByteArray, import);
        // The tested import sits between QtQuick and the Item. Naming the elements as property
        // types too means that they must work as types of a property, not only as objects.
        const std::unique_ptr<QObject> root = createFromQml(*m_engine,
            "import QtQuick\n" + import
                + "Item {\n"
                  "    property Settings settings: Settings {}\n"
                  "    property SpellcheckHighlighter highlighter: SpellcheckHighlighter {}\n"
                  "}\n");
        QVERIFY(root);
        QObject *settings = root->property("settings").value<QObject *>();
        QObject *highlighter = root->property("highlighter").value<QObject *>();
        QVERIFY(settings);
        QVERIFY(highlighter);
        // Both elements are written without members of their own, so these are the names of the
        // C++ classes. A property declared inside the braces would give the object a generated
        // class name and fail the comparison.
        QCOMPARE(settings->metaObject()->className(), "Orthel::Settings");
        QCOMPARE(highlighter->metaObject()->className(), "SpellcheckHighlighter");
        QCOMPARE(highlighter->metaObject()->superClass()->className(), "QSyntaxHighlighter");
    }

    void offersExactlyTwoTypes()
    {
        // Creating one element makes the engine load the module, and only then are its types in
        // the list read below. That list covers the whole process, QtQuick's types included, hence
        // the filter by module.
        QVERIFY(createFromQml(*m_engine, "import org.nuvo.orthel\nSpellcheckHighlighter {}\n"));
        QStringList names;
        const QList<QQmlType> types = QQmlMetaType::qmlAllTypes();
        for (const QQmlType &type : types) {
            if (type.module() == QLatin1String("org.nuvo.orthel")) {
                names << type.elementName();
            }
        }
        // The order of the registered types is not defined, so the names are sorted before they
        // are compared.
        names.sort();
        QCOMPARE(names, QStringList({QStringLiteral("Settings"), QStringLiteral("SpellcheckHighlighter")}));
        // No element of this name may exist, so creation has to fail and return null.
        QVERIFY(!createFromQml(*m_engine, "import org.nuvo.orthel\nSettingsForeign {}\n"));
    }

    void settingsElementsShareOneStore()
    {
        const std::unique_ptr<QObject> root = createFromQml(*m_engine,
            "import QtQuick\n"
            "import org.nuvo.orthel\n"
            "Item {\n"
            "    property Settings first: Settings {}\n"
            "    property Settings second: Settings {}\n"
            "}\n");
        QVERIFY(root);
        QObject *first = root->property("first").value<QObject *>();
        QObject *second = root->property("second").value<QObject *>();
        QVERIFY(first != second);
        // Writing the opposite of the present value makes this a real change whatever the store
        // holds.
        const bool skip = first->property("skipUppercase").toBool();
        QVERIFY(first->setProperty("skipUppercase", !skip));
        QCOMPARE(second->property("skipUppercase").toBool(), !skip);
        // The core setting is the negation of the QML property: if skip was false, both elements
        // now read true and checkUppercase() is false, which equals the old skip.
        QCOMPARE(store()->checkUppercase(), skip);
        QVERIFY(second->property("modified").toBool());
    }

    // The switch reaches QML as a property with its change signal, bindable as any other.
    void settingsCheckAllLanguagesInQml()
    {
        const std::unique_ptr<QObject> root = createFromQml(*m_engine,
            "import QtQuick\n"
            "import org.nuvo.orthel\n"
            "Settings {\n"
            "    property int announced: 0\n"
            "    property bool shown: checkAllLanguages\n"
            "    onCheckAllLanguagesChanged: announced++\n"
            "}\n");
        QVERIFY(root);
        QCOMPARE(root->property("shown").toBool(), false);
        QVERIFY(root->setProperty("checkAllLanguages", true));
        // One change gives one signal, and the binding of shown has followed it. The way back to
        // false below is announced as well, which makes two.
        QCOMPARE(root->property("announced").toInt(), 1);
        QCOMPARE(root->property("shown").toBool(), true);
        QVERIFY(store()->checkAllLanguages());
        QVERIFY(root->setProperty("checkAllLanguages", false));
        QCOMPARE(root->property("announced").toInt(), 2);
    }

    // The personal words reach QML as a model of Settings, with the functions that change them.
    void settingsPersonalWordsInQml()
    {
        const std::unique_ptr<QObject> root = createFromQml(*m_engine,
            "import QtQuick\n"
            "import org.nuvo.orthel\n"
            "Settings {\n"
            "    property var words: personalWords\n"
            "    property int rows: personalWords.count\n"
            "    Component.onCompleted: {\n"
            "        personalWords.language = \"xq_QML\"\n"
            "        personalWords.addWord(\"orthelqmlword\")\n"
            "        personalWords.addWord(\"orthelqmlother\")\n"
            "        personalWords.removeWord(\"orthelqmlother\")\n"
            "    }\n"
            "}\n");
        // The bindings are evaluated before Component.onCompleted runs, so rows reaches 1 only if
        // count announces its changes: two words added and one removed, for a language that had
        // none.
        QVERIFY(root);
        auto *model = root->property("words").value<QAbstractItemModel *>();
        QVERIFY(model);
        QCOMPARE(root->property("rows").toInt(), 1);
        QCOMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral("orthelqmlword"));
        // The role name is what a delegate uses to read the word, so its number and its spelling
        // are both fixed here.
        QCOMPARE(model->roleNames().value(Qt::UserRole + 1), QByteArray("word"));
    }

    void embeddedQmldirIsExact()
    {
        QCOMPARE(readFile(QStringLiteral(":/qt/qml/org/nuvo/orthel/qmldir")), expectedQmldir);
        QCOMPARE(readFile(QStringLiteral(ORTHEL_BINARY_DIR "/qml/org/nuvo/orthel/qmldir")), expectedQmldir);
        QCOMPARE(readFile(QStringLiteral(ORTHEL_QUICK_QMLDIR)), expectedQmldir);
    }

    void pluginMetadata()
    {
        // Reading the metadata does not load the library, instance() does. The class name has to
        // agree with the classname line in expectedQmldir.
        QPluginLoader loader(QStringLiteral(ORTHEL_QUICK_PLUGIN));
        const QJsonObject metaData = loader.metaData();
        QCOMPARE(metaData.value(QLatin1String("IID")).toString(), QStringLiteral("org.qt-project.Qt.QQmlEngineExtensionInterface"));
        QCOMPARE(metaData.value(QLatin1String("className")).toString(), QStringLiteral("org_nuvo_orthelPlugin"));
        QCOMPARE(metaData.value(QLatin1String("uri")).toArray(), QJsonArray({QStringLiteral("org.nuvo.orthel")}));

        QObject *instance = loader.instance();
        QVERIFY(instance);
        QCOMPARE(instance->metaObject()->className(), "org_nuvo_orthelPlugin");
        // A second loader for the same file gives the same root object, as Qt keeps one instance
        // for each loaded plugin.
        QCOMPARE(QPluginLoader(QStringLiteral(ORTHEL_QUICK_PLUGIN)).instance(), instance);
    }

    void typeDescriptionForTools()
    {
        const QByteArray qmltypes = readFile(QStringLiteral(ORTHEL_BINARY_DIR "/qml/org/nuvo/orthel/orthelquickplugin.qmltypes"));
        QVERIFY(qmltypes.contains("exports: [\"org.nuvo.orthel/Settings 1.0\"]"));
        QVERIFY(qmltypes.contains("exports: [\"org.nuvo.orthel/SpellcheckHighlighter 1.0\"]"));
        // The properties of the core class are described, not only its name.
        QVERIFY(qmltypes.contains("name: \"skipUppercase\""));
    }
};

QTEST_MAIN(QuickModuleTest)

#include "tst_quickmodule.moc"
