// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Controls
import org.nuvo.orthel

ApplicationWindow {
    width: 640
    height: 400
    visible: true
    // The language of the sentence at the caret.
    title: highlighter.languageAtCursor

    TextArea {
        id: area
        anchors.fill: parent
        text: "This sentense has a mistake."

        SpellcheckHighlighter {
            id: highlighter
            document: area.textDocument
            cursorPosition: area.cursorPosition
            selectionStart: area.selectionStart
            selectionEnd: area.selectionEnd
            onChangeCursorPosition: (start, end) => area.select(start, end)
        }

        // A right click on a misspelled word offers its suggestions. suggestions()
        // moves the cursor there and tells whether the word is misspelled.
        TapHandler {
            acceptedButtons: Qt.RightButton
            onTapped: (eventPoint) => {
                const position = area.positionAt(eventPoint.position.x, eventPoint.position.y)
                menu.suggestions = highlighter.suggestions(position)
                if (highlighter.wordIsMisspelled) {
                    menu.position = position
                    menu.popup()
                }
            }
        }
    }

    Menu {
        id: menu
        property var suggestions: []
        property int position: -1
        Repeater {
            model: menu.suggestions
            MenuItem {
                text: modelData
                onTriggered: highlighter.replaceWord(modelData, menu.position)
            }
        }
        MenuSeparator {}
        MenuItem {
            text: qsTr("Ignore")
            onTriggered: highlighter.ignoreWord(highlighter.wordUnderMouse)
        }
        MenuItem {
            text: qsTr("Add to Dictionary")
            onTriggered: highlighter.addWordToDictionary(highlighter.wordUnderMouse)
        }
    }

    // The configuration shared by every application of the user.
    Settings {
        id: settings
    }
}
