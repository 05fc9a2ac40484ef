// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.nuvo.orthel

ApplicationWindow {
    id: window
    width: 720
    height: 480
    visible: true
    title: qsTr("Orthel QML Editor")

    // Opens the spelling menu on the first misspelled word of the text.
    function showMenuOnFirstMisspelling() {
        const words = /[A-Za-z\u00C0-\u024F']+/g
        let match
        while ((match = words.exec(textArea.text)) !== null) {
            if (highlighter.isWordMisspelled(match[0].replace(/^'+|'+$/g, ""))) {
                const position = match.index + 1
                const rect = textArea.positionToRectangle(position)
                spellMenu.openAt(position, rect.x, rect.y + rect.height)
                return
            }
        }
    }

    header: TabBar {
        id: tabs
        TabButton { text: qsTr("Editor") }
        TabButton { text: qsTr("Settings") }
    }

    StackLayout {
        anchors.fill: parent
        currentIndex: tabs.currentIndex

        ColumnLayout {
            spacing: 0

            ScrollView {
                Layout.fillWidth: true
                Layout.fillHeight: true

                TextArea {
                    id: textArea
                    wrapMode: TextEdit.Wrap
                    selectByMouse: true
                    persistentSelection: true
                    focus: true
                    text: "Type here to see spelling mistakes markd as you type. "
                          + "Right-click a wrod for suggestions.\n\n"
                          + "> Quoted lines are shown in grey and not checkd.\n\n"
                          + "The highlighter follows the cursor: the misspelled word under it gets a light background."

                    SpellcheckHighlighter {
                        id: highlighter
                        document: textArea.textDocument
                        cursorPosition: textArea.cursorPosition
                        selectionStart: textArea.selectionStart
                        selectionEnd: textArea.selectionEnd
                        onChangeCursorPosition: (start, end) => textArea.select(start, end)
                        // QML handles the overload that carries the sentence for the user.
                        onActiveChanged: (description) => statusLabel.text = description
                    }

                    TapHandler {
                        acceptedButtons: Qt.RightButton
                        onTapped: (eventPoint) => {
                            const point = eventPoint.position
                            spellMenu.openAt(textArea.positionAt(point.x, point.y), point.x, point.y)
                        }
                    }
                    // Touch screens have no right button.
                    TapHandler {
                        acceptedDevices: PointerDevice.TouchScreen
                        onLongPressed: spellMenu.openAt(textArea.positionAt(point.position.x, point.position.y),
                                                        point.position.x, point.position.y)
                    }
                }
            }

            Pane {
                Layout.fillWidth: true
                padding: 6
                RowLayout {
                    anchors.fill: parent
                    Switch {
                        text: qsTr("Check spelling")
                        checked: highlighter.active
                        onToggled: highlighter.active = checked
                    }
                    Label {
                        id: statusLabel
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                        text: highlighter.spellCheckerFound ? "" : qsTr("No dictionary is installed for the default language.")
                    }
                    Label {
                        // The language of the sentence at the caret, by the dictionary's name as
                        // the settings page lists it (once its list is filled); the code only for
                        // a language without a dictionary.
                        text: (languageBox.count > 0 && languageBox.textAt(languageBox.indexOfValue(highlighter.languageAtCursor)))
                              || highlighter.languageAtCursor
                        opacity: 0.7
                    }
                }
            }
        }

        ScrollView {
            contentWidth: availableWidth

            Settings {
                id: settings
            }

            ColumnLayout {
                width: parent.width
                spacing: 8

                GroupBox {
                    title: qsTr("Dictionary")
                    Layout.fillWidth: true
                    Layout.margins: 12
                    RowLayout {
                        anchors.fill: parent
                        Label { text: qsTr("Default language:") }
                        ComboBox {
                            id: languageBox
                            Layout.fillWidth: true
                            model: settings.dictionaryModel
                            textRole: "display"
                            valueRole: "languageCode"
                            // A default language without a dictionary (such as the C locale) is in no row.
                            displayText: currentIndex >= 0 ? currentText : qsTr("No dictionary chosen")
                            Component.onCompleted: currentIndex = indexOfValue(settings.defaultLanguage)
                            onActivated: settings.defaultLanguage = currentValue
                        }
                    }
                }

                GroupBox {
                    title: qsTr("Preferred languages")
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    ColumnLayout {
                        anchors.fill: parent
                        ListView {
                            id: preferredList
                            Layout.fillWidth: true
                            implicitHeight: 160
                            clip: true
                            model: settings.dictionaryModel
                            ScrollBar.vertical: ScrollBar {}
                            // Checking a row makes the language preferred: it comes first in
                            // the language lists and among the candidates of detection.
                            delegate: CheckDelegate {
                                width: preferredList.width
                                text: model.display
                                checked: model.checked
                                onToggled: model.checked = checked
                            }
                        }
                        // A word is then wrong only when none of these languages (and the
                        // default one) accepts it.
                        CheckBox {
                            text: qsTr("Check against all of my languages")
                            checked: settings.checkAllLanguages
                            onToggled: settings.checkAllLanguages = checked
                        }
                    }
                }

                GroupBox {
                    title: qsTr("Options")
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    ColumnLayout {
                        anchors.fill: parent
                        CheckBox {
                            text: qsTr("Detect the language of each sentence")
                            checked: settings.autodetectLanguage
                            onToggled: settings.autodetectLanguage = checked
                        }
                        CheckBox {
                            text: qsTr("Enable background spell checking")
                            checked: settings.backgroundCheckerEnabled
                            onToggled: settings.backgroundCheckerEnabled = checked
                        }
                        CheckBox {
                            text: qsTr("Check spelling as you type by default")
                            checked: settings.checkerEnabledByDefault
                            onToggled: settings.checkerEnabledByDefault = checked
                        }
                        CheckBox {
                            text: qsTr("Skip words in capitals")
                            checked: settings.skipUppercase
                            onToggled: settings.skipUppercase = checked
                        }
                        CheckBox {
                            text: qsTr("Skip run-together words")
                            checked: settings.skipRunTogether
                            onToggled: settings.skipRunTogether = checked
                        }
                    }
                }

                GroupBox {
                    title: qsTr("Ignored words")
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    TextArea {
                        anchors.fill: parent
                        placeholderText: qsTr("One word per line")
                        text: settings.currentIgnoreList.join("\n")
                        onEditingFinished: settings.currentIgnoreList = text.split("\n").map(w => w.trim()).filter(w => w.length > 0)
                    }
                }

                GroupBox {
                    id: personalBox
                    title: qsTr("Personal words")
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    // The words of the default language; every change is stored at once.
                    property var words: settings.personalWords
                    ColumnLayout {
                        anchors.fill: parent
                        RowLayout {
                            ComboBox {
                                // The values of PersonalWordsModel.Kind: personal, excluded.
                                model: [qsTr("Accepted words"), qsTr("Excluded words")]
                                onActivated: personalBox.words.kind = currentIndex
                            }
                            TextField {
                                Layout.fillWidth: true
                                placeholderText: qsTr("Filter")
                                onTextChanged: personalBox.words.filter = text
                            }
                        }
                        ListView {
                            id: personalList
                            Layout.fillWidth: true
                            implicitHeight: 160
                            clip: true
                            model: personalBox.words
                            ScrollBar.vertical: ScrollBar {}
                            delegate: ItemDelegate {
                                width: personalList.width
                                text: model.word
                                Button {
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: qsTr("Remove")
                                    onClicked: personalBox.words.removeWord(model.word)
                                }
                            }
                        }
                        RowLayout {
                            TextField {
                                id: newWord
                                Layout.fillWidth: true
                                placeholderText: qsTr("New word")
                                onAccepted: addButton.clicked()
                            }
                            Button {
                                id: addButton
                                text: qsTr("Add")
                                enabled: newWord.text.trim().length > 0
                                onClicked: {
                                    if (personalBox.words.addWord(newWord.text.trim()))
                                        newWord.clear()
                                }
                            }
                        }
                    }
                    // The highlighting follows: words added or excluded change what is underlined.
                    Connections {
                        target: personalBox.words
                        function onCountChanged() { highlighter.rehighlight() }
                    }
                }

                Button {
                    Layout.alignment: Qt.AlignRight
                    Layout.margins: 12
                    text: qsTr("Save")
                    enabled: settings.modified
                    onClicked: {
                        settings.save()
                        highlighter.setCurrentLanguage(settings.defaultLanguage)
                        highlighter.rehighlight()
                    }
                }
            }
        }
    }

    Component {
        id: suggestionItem
        MenuItem {
            property string replacement
            text: replacement
            font.bold: true
            onTriggered: highlighter.replaceWord(replacement, spellMenu.position)
        }
    }

    Menu {
        id: spellMenu
        property int position: 0
        property int suggestionCount: 0

        // Asks the highlighter about the word at position (which also moves the cursor
        // there) and rebuilds the suggestion entries above the fixed ones.
        function openAt(documentPosition, x, y) {
            position = documentPosition
            while (suggestionCount > 0) {
                const item = itemAt(0)
                removeItem(item)
                item.destroy()
                --suggestionCount
            }
            const suggestions = highlighter.suggestions(documentPosition)
            for (let i = 0; i < suggestions.length; ++i) {
                insertItem(i, suggestionItem.createObject(null, { replacement: suggestions[i] }))
                ++suggestionCount
            }
            popup(textArea, x, y)
        }

        MenuItem {
            text: qsTr("No suggestions")
            enabled: false
            visible: highlighter.wordIsMisspelled && spellMenu.suggestionCount === 0
            height: visible ? implicitHeight : 0
        }
        MenuSeparator {
            visible: highlighter.wordIsMisspelled
            height: visible ? implicitHeight : 0
        }
        MenuItem {
            text: qsTr("Ignore")
            visible: highlighter.wordIsMisspelled
            height: visible ? implicitHeight : 0
            onTriggered: highlighter.ignoreWord(highlighter.wordUnderMouse)
        }
        MenuItem {
            text: qsTr("Add to Dictionary")
            visible: highlighter.wordIsMisspelled
            height: visible ? implicitHeight : 0
            onTriggered: highlighter.addWordToDictionary(highlighter.wordUnderMouse)
        }
        MenuSeparator {
            visible: highlighter.wordIsMisspelled
            height: visible ? implicitHeight : 0
        }
        // The text area's own entries, as an edit's standard context menu has them.
        MenuItem {
            text: qsTr("Undo")
            enabled: textArea.canUndo
            onTriggered: textArea.undo()
        }
        MenuItem {
            text: qsTr("Redo")
            enabled: textArea.canRedo
            onTriggered: textArea.redo()
        }
        MenuSeparator {
        }
        MenuItem {
            text: qsTr("Cut")
            enabled: textArea.selectedText.length > 0
            onTriggered: textArea.cut()
        }
        MenuItem {
            text: qsTr("Copy")
            enabled: textArea.selectedText.length > 0
            onTriggered: textArea.copy()
        }
        MenuItem {
            text: qsTr("Paste")
            enabled: textArea.canPaste
            onTriggered: textArea.paste()
        }
        MenuItem {
            text: qsTr("Delete")
            enabled: textArea.selectedText.length > 0
            onTriggered: textArea.remove(textArea.selectionStart, textArea.selectionEnd)
        }
        MenuSeparator {
        }
        MenuItem {
            text: qsTr("Select All")
            enabled: textArea.length > 0
            onTriggered: textArea.selectAll()
        }
    }
}
