<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen …</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>Check Spelling as &amp;You Type</source>
        <translation>Rechtschreibprüfung während der &amp;Eingabe</translation>
    </message>
    <message>
        <source>Check &amp;Spelling...</source>
        <translation>&amp;Rechtschreibung prüfen …</translation>
    </message>
    <message>
        <source>Spell Checking Se&amp;ttings...</source>
        <translation>Ein&amp;stellungen der Rechtschreibprüfung …</translation>
    </message>
    <message>
        <source>Orthel Editor</source>
        <translation>Orthel-Editor</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Cannot read %1:
%2</source>
        <translation>%1 kann nicht gelesen werden:
%2</translation>
    </message>
    <message>
        <source>%1 - Orthel Editor</source>
        <translation>%1 – Orthel-Editor</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>No dictionary</source>
        <translation>Kein Wörterbuch</translation>
    </message>
</context>
</TS>
