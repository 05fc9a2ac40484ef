<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Check Spelling as &amp;You Type</source>
        <translation>Vérifier pendant la &amp;saisie</translation>
    </message>
    <message>
        <source>Check &amp;Spelling...</source>
        <translation>&amp;Vérifier l’orthographe…</translation>
    </message>
    <message>
        <source>Spell Checking Se&amp;ttings...</source>
        <translation>&amp;Paramètres de l’orthographe…</translation>
    </message>
    <message>
        <source>Orthel Editor</source>
        <translation>Éditeur Orthel</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Cannot read %1:
%2</source>
        <translation>Impossible de lire %1 :
%2</translation>
    </message>
    <message>
        <source>%1 - Orthel Editor</source>
        <translation>%1 – Éditeur Orthel</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>No dictionary</source>
        <translation>Aucun dictionnaire</translation>
    </message>
</context>
</TS>
