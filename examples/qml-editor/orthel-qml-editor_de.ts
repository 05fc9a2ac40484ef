<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>main</name>
    <message>
        <source>Orthel QML Editor</source>
        <translation>Orthel-QML-Editor</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Check spelling</source>
        <translation>Rechtschreibung prüfen</translation>
    </message>
    <message>
        <source>No dictionary is installed for the default language.</source>
        <translation>Für die Standardsprache ist kein Wörterbuch installiert.</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Wörterbuch</translation>
    </message>
    <message>
        <source>Default language:</source>
        <translation>Standardsprache:</translation>
    </message>
    <message>
        <source>No dictionary chosen</source>
        <translation>Kein Wörterbuch gewählt</translation>
    </message>
    <message>
        <source>Preferred languages</source>
        <translation>Bevorzugte Sprachen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Detect the language of each sentence</source>
        <translation>Die Sprache jedes Satzes erkennen</translation>
    </message>
    <message>
        <source>Enable background spell checking</source>
        <translation>Rechtschreibprüfung im Hintergrund aktivieren</translation>
    </message>
    <message>
        <source>Check spelling as you type by default</source>
        <translation>Standardmäßig während der Eingabe prüfen</translation>
    </message>
    <message>
        <source>Skip words in capitals</source>
        <translation>Wörter in Großbuchstaben überspringen</translation>
    </message>
    <message>
        <source>Skip run-together words</source>
        <translation>Zusammengeschriebene Wörter überspringen</translation>
    </message>
    <message>
        <source>Personal words</source>
        <translation>Eigene Wörter</translation>
    </message>
    <message>
        <source>Accepted words</source>
        <translation>Akzeptierte Wörter</translation>
    </message>
    <message>
        <source>Excluded words</source>
        <translation>Ausgeschlossene Wörter</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>New word</source>
        <translation>Neues Wort</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Ignored words</source>
        <translation>Ignorierte Wörter</translation>
    </message>
    <message>
        <source>One word per line</source>
        <translation>Ein Wort pro Zeile</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>No suggestions</source>
        <translation>Keine Vorschläge</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Zum Wörterbuch hinzufügen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Check against all of my languages</source>
        <translation>Mit allen meinen Sprachen prüfen</translation>
    </message>
</context>
</TS>
