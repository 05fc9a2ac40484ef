<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>main</name>
    <message>
        <source>Orthel QML Editor</source>
        <translation>Éditeur QML Orthel</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Check spelling</source>
        <translation>Vérifier l’orthographe</translation>
    </message>
    <message>
        <source>No dictionary is installed for the default language.</source>
        <translation>Aucun dictionnaire n’est installé pour la langue par défaut.</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Dictionnaire</translation>
    </message>
    <message>
        <source>Default language:</source>
        <translation>Langue par défaut :</translation>
    </message>
    <message>
        <source>No dictionary chosen</source>
        <translation>Aucun dictionnaire choisi</translation>
    </message>
    <message>
        <source>Preferred languages</source>
        <translation>Langues préférées</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Detect the language of each sentence</source>
        <translation>Détecter la langue de chaque phrase</translation>
    </message>
    <message>
        <source>Enable background spell checking</source>
        <translation>Activer la vérification orthographique en arrière-plan</translation>
    </message>
    <message>
        <source>Check spelling as you type by default</source>
        <translation>Vérifier pendant la saisie par défaut</translation>
    </message>
    <message>
        <source>Skip words in capitals</source>
        <translation>Ignorer les mots en majuscules</translation>
    </message>
    <message>
        <source>Skip run-together words</source>
        <translation>Ignorer les mots accolés</translation>
    </message>
    <message>
        <source>Personal words</source>
        <translation>Mots personnels</translation>
    </message>
    <message>
        <source>Accepted words</source>
        <translation>Mots acceptés</translation>
    </message>
    <message>
        <source>Excluded words</source>
        <translation>Mots exclus</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>New word</source>
        <translation>Nouveau mot</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Ignored words</source>
        <translation>Mots ignorés</translation>
    </message>
    <message>
        <source>One word per line</source>
        <translation>Un mot par ligne</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>No suggestions</source>
        <translation>Aucune suggestion</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Ajouter au dictionnaire</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Check against all of my languages</source>
        <translation>Vérifier avec toutes mes langues</translation>
    </message>
</context>
</TS>
